#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/scene/Component.h"
#include "engine/core/tween/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "game/configs/WeaponType.h"

namespace Morvane::View {

/// A glowing box under a grid cell that lights up while a dice stands on the cell. Its colour is
/// written to the renderer's own material, so boxes sharing an asset never light each other.
class LightBoxView : public engine::Component {
  public:
    struct ColorEntry {
        WeaponType Type = WeaponType::Unknown;
        engine::Color EnabledColor = engine::Color::white();
        engine::Color DisabledColor = engine::Color::black();
    };

    /// Takes the colours of the first entry for `weaponType`; keeps the current ones when none matches.
    void Init(WeaponType weaponType);
    void Show();
    void Hide();
    bool IsShown() const { return _isShown; }
    /// The colour the box shows now; black without a renderer.
    engine::Color CurrentColor() const;

    /// What the template builds around the view.
    struct Parts {
        engine::Ref<engine::MeshRenderer> renderer;
        std::vector<ColorEntry> colors;
        engine::Color enabledColor = engine::Color::white();
        engine::Color disabledColor = engine::Color::black();
        /// Seconds.
        float animationDurationShow = 0.2f;
        float animationDurationHide = 0.2f;
        /// Seconds after which a shown box hides by itself; 0 keeps it lit until Hide.
        float hideDelay = 0;
    };
    /// Takes the parts whole; the template calls it once, as it builds the box.
    void Setup(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine<> ShowRoutine();
    /// Tweens the own material's main colour; filed under this view.
    void TweenColor(engine::Color to, float duration);

    Parts _parts;
    bool _isShown = false;
};

}  // namespace Morvane::View

#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "game/view/dice/DiceFaceLabel.h"

namespace Morvane::Logic {
class DiceEdge;
}

namespace Morvane::View {

/// One face of a dice model: shows its face's number and is the face's target for the top-face probe
/// (a collider on this object).
class DiceEdgeView : public engine::Component {
  public:
    /// Binds `edge` and shows its number; `weaponIcon` (a sprite name) goes to the icon when both exist.
    void Init(std::shared_ptr<Logic::DiceEdge> edge, const std::string& weaponIcon = {});
    const std::shared_ptr<Logic::DiceEdge>& Edge() const { return _edge; }
    /// The text the face shows now.
    const std::string& ShownText() const { return _shownText; }

    // Set by the template.
    /// The face's number, on a child of this object.
    engine::Ref<DiceFaceLabel> _numberText;
    engine::Ref<engine::SpriteRenderer> icon;

  protected:
    void OnDestroy() override { Clear(); }

  private:
    void Clear();
    void ShowNumber(int number);

    std::shared_ptr<Logic::DiceEdge> _edge;
    engine::ScopedSubscription _changeSubscription;
    std::string _shownText;
};

}  // namespace Morvane::View

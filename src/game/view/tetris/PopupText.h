#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Prefab.h"
#include "engine/core/ui/Text.h"
#include "framework/pooling/PoolableObject.h"

namespace Morvane::Tetris::View {

/// A pooled value text that rises from a point of the scene and fades out, then goes back to its pool.
/// Its own object is a plain transform in scene units; the label sits on a world-space canvas below it.
class PopupText : public PoolingSystem::PoolableObject {
  public:
    /// Base behaviour, then stops the tweens left from a previous flight and shows the text opaque.
    void OnSpawn() override;
    PopupText* SetColor(engine::Color color);
    /// Scales by how many times `currentValue` exceeds `baseValue` (at most 4 steps), between minScale
    /// and maxScale. Against a base of 0 or less a
    /// positive value takes the top step and any other value minScale.
    PopupText* SetSizeByValue(int baseValue, int currentValue);
    /// Places the text at the world point `position`, raises it flyHeight over flyDuration seconds and
    /// fades it out over the last two seconds; then it returns to its pool at minScale.
    void Show(const std::string& text, engine::Vector3 position);

    /// A popup with its label on a world-space canvas `unitsPerScene` canvas units to the scene unit.
    static engine::Prefab<PopupText> Template(float fontSize = 64, float unitsPerScene = 100);

    // Set by the template.
    /// Rise in the parent's units.
    float flyHeight = 5;
    /// Seconds of the rise.
    float flyDuration = 3;
    float minScale = 0.7f;
    float maxScale = 1.5f;
    engine::Ref<engine::Text> _text;

    /// Seconds before the fade starts, and its length.
    static constexpr float FADE_DELAY = 1;
    static constexpr float FADE_DURATION = 2;

  protected:
    void OnDestroy() override;

  private:
    void StopTweens();
};

}  // namespace Morvane::Tetris::View

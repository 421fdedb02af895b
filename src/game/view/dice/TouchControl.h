#pragma once

#include "engine/core/math/Vector.h"
#include "framework/ui/TouchComponent.h"

namespace Morvane::View {

/// Taps on the grid's cells. Sits on a full-screen transparent image behind the screens, so a press
/// on a screen's button never reaches it; a press released within TAP_DISTANCE of where it began
/// (in fractions of the screen) is a tap, and the cell under it is clicked. Mouse and fingers alike.
class TouchControl : public tamsel::TouchComponent {
  public:
    static constexpr float TAP_DISTANCE = 0.02f;
    /// Farthest cell a tap reaches from the camera, in world units.
    static constexpr float RAY_LENGTH = 300.0f;

    /// Raises OnClick of the cell under the screen point (pixels, origin bottom-left); false when the
    /// ray meets no cell.
    bool Click(engine::Vector2 screenPosition);

    // Set by the template.
    int _layerMask = 0;

  protected:
    void OnTouchedBegan(const engine::PointerEventData& eventData) override;
    void OnTouchedEnded(const engine::PointerEventData& eventData) override;

  private:
    engine::Vector2 _startPos;
};

}  // namespace Morvane::View

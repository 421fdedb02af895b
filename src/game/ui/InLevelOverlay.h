#pragma once

#include "engine/core/scene/Component.h"

namespace Morvane::UI {

/// Keeps an overlay on its own canvas (the Tetris purchase button) to the in-level screen: it shows
/// and takes taps only while that screen is the one shown, so it never shows through another screen,
/// nor is pressed before the level starts. Works through a canvas group on its object.
class InLevelOverlay : public engine::Component {
  public:
    /// Whether the overlay shows now.
    static bool InLevelScreenAlone();

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    void Apply(bool visible);
};

}  // namespace Morvane::UI

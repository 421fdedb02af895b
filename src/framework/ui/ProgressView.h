#pragma once

#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/Image.h"

namespace tamsel {

/// Shows a fraction 0..1 as the fill of an image, optionally tweened.
class ProgressView : public engine::Component {
  public:
    /// Clamps to 0..1 (not a number counts as 0). With an animation duration the fill tweens from
    /// where it is, replacing a tween still running; otherwise it is set at once.
    void SetProgress(float value);

    // Set by the scene builder.
    engine::Ref<engine::Image> _progressImage;
    /// Seconds; 0 or less sets the fill at once.
    float _animationDuration = 0;
};

}  // namespace tamsel

/*
 * Cleans the requested fraction, then writes it to the image's fill directly or through a tween.
 * Without an image the call does nothing.
 */
#include "framework/ui/ProgressView.h"

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/tween/Tweens.h"

namespace tamsel {

void ProgressView::SetProgress(float value) {
    engine::Image* image = _progressImage.Get();
    if (!image) return;
    value = std::isnan(value) ? 0 : engine::Mathf::Clamp01(value);
    if (_animationDuration > 0) {
        // The image is the tween's target, so killing by image ends the previous tween before two
        // can write the same fill.
        engine::Tweens::Kill(image);
        engine::Tweens::Float([image] { return image->FillAmount(); },
                              [image](float v) { image->SetFillAmount(v); }, value, _animationDuration)
            .SetTarget(image);
    } else {
        image->SetFillAmount(value);
    }
}

}  // namespace tamsel

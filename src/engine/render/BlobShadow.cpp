/*
 * Turns an object's height above its surface into a shadow strength falling linearly.
 */
#include "engine/render/BlobShadow.h"

#include <algorithm>

namespace engine {

float BlobShadow::Fade(float y) const {
    if (FadeHeight <= 0) return 1;
    float above = y - Drop - SurfaceHeight(y);
    return std::clamp(1 - above / FadeHeight, 0.0f, 1.0f);
}

}  // namespace engine

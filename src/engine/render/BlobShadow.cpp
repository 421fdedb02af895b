#include "engine/render/BlobShadow.h"

#include <algorithm>

#include "engine/core/scene/Transform.h"

namespace engine {

float BlobShadow::SurfaceHeight() const {
    return Surface ? *Surface : GetTransform()->Position().y - Drop;
}

float BlobShadow::Fade() const {
    if (FadeHeight <= 0) return 1;
    float above = GetTransform()->Position().y - Drop - SurfaceHeight();
    return std::clamp(1 - above / FadeHeight, 0.0f, 1.0f);
}

}  // namespace engine

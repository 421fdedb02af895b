#include "game/view/MaterialAnimator.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Morvane {

void MaterialAnimator::Update() {
    const float step = engine::Time::DeltaTime() * offsetSpeed;
    for (const auto& material : materials) {
        if (!material) continue;
        // The offset is kept in [0, 1): a texture repeats every unit, and an unbounded offset would
        // lose precision after a long session.
        float y = material->MainTextureOffset().y - step;
        y -= std::floor(y);
        if (y >= 1) y = 0;
        material->SetMainTextureOffset({0, y});
    }
}

}  // namespace Morvane

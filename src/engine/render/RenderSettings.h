#pragma once

#include "engine/core/math/Color.h"

namespace engine {

/// Scene-wide lighting. Engine::Reset restores the defaults.
class RenderSettings {
  public:
    static constexpr Color DEFAULT_AMBIENT{0.3f, 0.3f, 0.33f, 1};

    static Color AmbientLight();
    static void SetAmbientLight(Color c);
};

}  // namespace engine

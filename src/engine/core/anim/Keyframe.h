#pragma once

namespace engine {

/// One key of an AnimationCurve. Tangents are slopes in value units per time unit.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

}  // namespace engine

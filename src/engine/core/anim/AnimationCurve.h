#pragma once

#include <string>
#include <vector>

#include "engine/core/anim/Keyframe.h"
#include "engine/core/json/Json.h"

namespace engine {

/// A value over time through keys: cubic Hermite between neighbouring keys (the left key's out
/// tangent, the right key's in tangent), the first or last value outside them. Keys are kept in time
/// order; two keys at the same time make a jump there. Without keys it evaluates to 0.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1) starting and ending flat.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// `value` from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float t) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    /// Inserts at its place in time, after keys at the same time.
    void AddKey(Keyframe key);

  private:
    std::vector<Keyframe> _keys;
};

/// Reads {"keys": [[time, value, inTangent, outTangent], ...]}: at least one key, finite numbers,
/// times never decreasing. Bad input gives an empty curve and one line per fault in *problems
/// ("keys[2]: expected 4 numbers").
AnimationCurve FromJson(const ordered_json& value, JsonProblems* problems = nullptr);
/// The form FromJson reads.
ordered_json ToJson(const AnimationCurve& curve);

}  // namespace engine

/*
 * Evaluates keyed curves and converts them to and from JSON. Curves get their keys in time order
 * either from the sorting constructor or from ordered insertion, and Evaluate relies on that order
 * for its binary search. FromJson checks each entry before it builds a curve, so the caller gets
 * either the whole curve or an empty one.
 */
#include "engine/core/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

bool Earlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys that share a time keep their given order, which decides the values on either
    // side of a jump.
    std::stable_sort(_keys.begin(), _keys.end(), Earlier);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero; the slope is then 0 and the two keys form a jump.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    _keys.insert(std::upper_bound(_keys.begin(), _keys.end(), key, Earlier), key);
}

float AnimationCurve::Evaluate(float t) const {
    if (_keys.empty()) return 0;
    // Written so that a NaN time reads the first value.
    if (!(t > _keys.front().time)) return _keys.front().value;
    // Also guarantees that the search below finds a later key and does not return end().
    if (t >= _keys.back().time) return _keys.back().value;
    // The right key is the first later than t, so the segment always has a length.
    auto right = std::upper_bound(_keys.begin(), _keys.end(), Keyframe{t, 0, 0, 0}, Earlier);
    const Keyframe& a = *(right - 1);
    const Keyframe& b = *right;
    const float dt = b.time - a.time;
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // Hermite weights for s in 0..1; at s = 0.5 they are 0.5, 0.125, 0.5 and -0.125. Tangents are
    // slopes per time unit, so the sum multiplies them by dt to fit s.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

AnimationCurve FromJson(const ordered_json& value, JsonProblems* problems) {
    auto refuse = [problems](std::string line) {
        if (problems) problems->push_back(std::move(line));
        return AnimationCurve();
    };
    if (!value.is_object())
        return refuse("expected an object with \"keys\", got " + std::string(Json::TypeName(value)));
    auto it = value.find("keys");
    if (it == value.end()) return refuse("keys: missing");
    if (!it->is_array()) return refuse("keys: expected array, got " + std::string(Json::TypeName(*it)));
    if (it->empty()) return refuse("keys: at least one key is needed");
    std::vector<Keyframe> keys;
    JsonProblems found;
    for (size_t i = 0; i < it->size(); ++i) {
        const ordered_json& k = (*it)[i];
        const std::string where = "keys[" + std::to_string(i) + "]";
        bool numbers = k.is_array() && k.size() == 4 &&
                       std::all_of(k.begin(), k.end(), [](const ordered_json& n) { return n.is_number(); });
        if (!numbers) {
            found.push_back(where + ": expected 4 numbers [time, value, inTangent, outTangent]");
            continue;
        }
        // Read wide: a double beyond float's range must not be narrowed.
        float n[4];
        bool inRange = true;
        for (int j = 0; j < 4; ++j) {
            const double d = k[j].get<double>();
            inRange = inRange && std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
            n[j] = inRange ? static_cast<float>(d) : 0.0f;
        }
        if (!inRange) {
            found.push_back(where + ": numbers out of range");
            continue;
        }
        Keyframe key{n[0], n[1], n[2], n[3]};
        // Equal times pass, since they make a jump. The comparison is with the last accepted key,
        // so a refused entry does not cause a second complaint about its neighbour.
        if (!keys.empty() && key.time < keys.back().time) {
            found.push_back(where + ": time " + std::to_string(key.time) + " is before the previous key's");
            continue;
        }
        keys.push_back(key);
    }
    // Faults are gathered over the whole array before giving up, so one read reports them
    // together.
    if (!found.empty()) {
        if (problems) problems->insert(problems->end(), found.begin(), found.end());
        return AnimationCurve();
    }
    return AnimationCurve(std::move(keys));
}

ordered_json ToJson(const AnimationCurve& curve) {
    ordered_json keys = ordered_json::array();
    for (const Keyframe& k : curve.Keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return ordered_json{{"keys", keys}};
}

}  // namespace engine

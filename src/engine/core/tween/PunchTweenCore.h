#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/math/Mathf.h"
#include "engine/core/tween/TweenCore.h"

namespace engine::detail {

/// A punch: the value swings out from where it was when the tween started, oscillates `vibrato`
/// times with shrinking amplitude and settles back exactly. `elasticity` (0..1) scales the swings
/// past the start value: 0 never crosses it, 1 swings as far back as forth.
template <class V>
class PunchTweenCore final : public TweenCore {
  public:
    /// `write(original, amount)` writes the original value pushed by `amount` (-1..1) of the punch.
    PunchTweenCore(std::function<V()> read, std::function<void(V, float)> write, float seconds, int vibrato,
                   float elasticity)
        : _read(std::move(read)),
          _write(std::move(write)),
          _vibrato(vibrato < 1 ? 1 : vibrato),
          _elasticity(elasticity < 0 ? 0 : (elasticity > 1 ? 1 : elasticity)) {
        duration = seconds;
        ease = Ease::Linear;
    }

    /// The punch amount at fraction t: sin(2π·vibrato·t)·(1 − t), backward swings scaled by elasticity.
    static float Shape(float t, int vibrato, float elasticity);

  protected:
    void Begin() override { _original = _read(); }
    void Apply(float eased, int) override { _write(_original, Shape(eased, _vibrato, _elasticity)); }

  private:
    std::function<V()> _read;
    std::function<void(V, float)> _write;
    int _vibrato;
    float _elasticity;
    V _original{};
};

template <class V>
float PunchTweenCore<V>::Shape(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    float swing = std::sin(2.0f * Mathf::PI * static_cast<float>(vibrato) * t) * (1.0f - t);
    return swing < 0 ? swing * elasticity : swing;
}

}  // namespace engine::detail

#pragma once

#include <functional>
#include <utility>

#include "engine/core/math/Vector.h"
#include "engine/core/tween/TweenCore.h"

namespace engine::detail {

/// A relative move that adds only its own change of each frame to the current value, so several
/// of them on one value add up instead of overwriting each other.
class BlendTweenCore final : public TweenCore {
  public:
    BlendTweenCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 by,
                   float seconds)
        : _getter(std::move(getter)), _setter(std::move(setter)), _by(by) {
        duration = seconds;
        relative = true;
    }

  protected:
    void Begin() override { _applied = Vector3::zero(); }
    void Apply(float eased, int loop) override {
        const Vector3 offset = _by * (eased + static_cast<float>(loop));
        _setter(_getter() + (offset - _applied));
        _applied = offset;
    }

  private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    Vector3 _by;
    Vector3 _applied;
};

}  // namespace engine::detail

#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/core/tween/TweenCore.h"
#include "engine/core/tween/TweenMath.h"

namespace engine::detail {

/// A tween of one value read through a getter and written through a setter. The start value is the
/// fixed `from` when given, else the getter's value when the tween starts.
template <class V>
class ValueTweenCore final : public TweenCore {
  public:
    ValueTweenCore(std::function<V()> getter, std::function<void(V)> setter, V end, float seconds)
        : _getter(std::move(getter)), _setter(std::move(setter)), _endArg(end) {
        duration = seconds;
    }

    std::optional<V> from;

  protected:
    void Begin() override {
        _start = from ? *from : _getter();
        _end = relative ? Offset(_start, _endArg) : _endArg;
    }
    void Apply(float eased, int loop) override { _setter(Interpolate(_start, _end, eased, loop)); }

  private:
    std::function<V()> _getter;
    std::function<void(V)> _setter;
    V _endArg;
    V _start{};
    V _end{};
};

}  // namespace engine::detail

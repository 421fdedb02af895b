#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/tween/Ease.h"
#include "engine/core/tween/TweenCore.h"

namespace engine {

namespace detail {

/// The id under which a tween of `p` is filed: the address of the whole object, so a tween made
/// through a base pointer and a kill through the derived one (or the reverse) agree.
template <class T>
const void* TweenTargetId(const T* p) {
    if constexpr (std::is_polymorphic_v<T>)
        return p ? dynamic_cast<const void*>(p) : nullptr;
    else
        return static_cast<const void*>(p);
}

template <class T>
LifeHandle TweenTargetLife(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>)
        return p ? p->Life() : nullptr;
    else
        return nullptr;
}

}  // namespace detail

/// Handle to a tween. Copies share the tween; the handle stays valid after the tween ended (every
/// call on an ended or empty handle is a no-op). Settings are meant to be chained right after
/// creation: the delay and the relative flag only matter before the tween starts.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    Tween& SetEase(Ease ease);
    /// A curve of its own, mapping 0..1 to the eased fraction.
    Tween& SetEase(std::function<float(float)> curve);
    /// `loops` plays in total (-1 forever); a Yoyo tween with 2 loops goes there and back.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Seconds before the tween starts and reads its start value.
    Tween& SetDelay(float seconds);
    /// True: the tween runs on unscaled time and keeps playing while the time scale is 0.
    Tween& SetUpdate(bool unscaled);
    /// The end value is an offset from the start value read when the tween starts.
    Tween& SetRelative(bool relative = true);
    /// Files the tween under `target` for Tweens::Kill(target); an engine object also ends the tween
    /// silently once it is destroyed.
    template <class T>
    Tween& SetTarget(const T* target) {
        if (_core) _core->SetTarget(detail::TweenTargetId(target), detail::TweenTargetLife(target));
        return *this;
    }
    /// Adds a callback for the end of the last loop (not called when killed without completing).
    Tween& OnComplete(std::function<void()> callback);
    /// Adds a callback run once when the tween ends: killed (after OnComplete when completing),
    /// killed by target, or finished. Not run when its engine-object target was destroyed first, nor
    /// when Engine::Reset drops every tween.
    Tween& OnKill(std::function<void()> callback);
    /// Adds a callback run after every frame's value is written.
    Tween& OnUpdate(std::function<void()> callback);

    /// Ends the tween; with `complete` it jumps to its end value and calls OnComplete first.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    /// Not yet ended or killed.
    bool IsActive() const { return _core && _core->Active(); }
    /// Active and not paused (also while waiting for its delay).
    bool IsPlaying() const { return IsActive() && !_core->paused; }
    bool IsComplete() const { return _core && _core->Completed(); }
    float Duration() const { return _core ? _core->duration : 0.0f; }
    /// Seconds played after the delay, over all loops.
    float Elapsed() const { return _core ? static_cast<float>(_core->Position()) : 0.0f; }
    explicit operator bool() const { return static_cast<bool>(_core); }

  private:
    std::shared_ptr<detail::TweenCore> _core;
};

}  // namespace engine

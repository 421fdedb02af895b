#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/tween/Ease.h"

namespace engine {

/// How a looping tween begins its next loop: from the start again, backwards, or onwards from where
/// the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

/// The timing, loops and callbacks shared by every tween; subclasses read and write the value.
/// Owned by the TweenManager while it runs and by every handle that points at it.
class TweenCore {
  public:
    virtual ~TweenCore() = default;

    /// Advances by `dt` seconds of the tween's own clock; a no-op once it ended.
    void Advance(float dt);
    /// Ends the tween; with `complete` it first jumps to its end value and calls OnComplete.
    void Kill(bool complete);
    /// Ends the tween without any callback (the engine is being reset).
    void Drop() { _active = false; }
    /// True when the target was tied to an engine object that has been destroyed.
    bool TargetGone() const { return _watchesLife && (!_life || !_life->alive); }
    void SetTarget(const void* id, LifeHandle life);

    float duration = 0;
    float delay = 0;
    int loops = 1;  // total plays; -1 repeats forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::function<float(float)> customEase;  // replaces `ease` when set
    bool unscaled = false;
    bool relative = false;
    bool paused = false;
    const void* target = nullptr;
    std::vector<std::function<void()>> onComplete;
    std::vector<std::function<void()>> onUpdate;
    std::vector<std::function<void()>> onKill;

    bool Active() const { return _active; }
    bool Started() const { return _started; }
    bool Completed() const { return _completed; }
    /// Seconds played since the delay ended, over all loops.
    double Position() const { return _position; }

  protected:
    /// Reads the start value; called once, when the delay has passed.
    virtual void Begin() = 0;
    /// Writes the value for the eased fraction `eased` of loop `loop` (always 0 unless Incremental).
    virtual void Apply(float eased, int loop) = 0;

  private:
    void ApplyAt(int loopIndex, float fraction);
    void Start();
    void Finish();
    void NotifyUpdate();
    /// Marks the tween ended and runs the kill callbacks, unless its target died with them.
    void End();
    void RunKillCallbacks();

    LifeHandle _life;
    bool _watchesLife = false;
    bool _active = true;
    bool _started = false;
    bool _completed = false;
    float _delayPlayed = 0;
    double _position = 0;
};

}  // namespace detail
}  // namespace engine

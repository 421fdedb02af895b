/*
 * Forwards each setting, callback and control call to the shared TweenCore, so every copy of a
 * handle sees the change; an empty handle skips it and still returns itself for chaining.
 */
#include "engine/core/tween/Tween.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (_core) {
        _core->ease = ease;
        // ApplyAt prefers customEase while it is set, so a leftover curve would hide the new ease.
        _core->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (_core) _core->customEase = std::move(curve);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_core) {
        // Zero becomes one play because the core uses loops - 1 as the last loop's index.
        _core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        _core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (_core) _core->delay = seconds > 0 ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (_core) _core->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (_core) _core->relative = relative;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_core) _core->onComplete.push_back(std::move(callback));
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (_core) _core->onKill.push_back(std::move(callback));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (_core) _core->onUpdate.push_back(std::move(callback));
    return *this;
}

void Tween::Kill(bool complete) {
    if (_core) _core->Kill(complete);
}

void Tween::Pause() {
    // Advance returns before counting time while paused, so a pending delay stops too.
    if (_core) _core->paused = true;
}

void Tween::Play() {
    if (_core) _core->paused = false;
}

}  // namespace engine

#include "engine/core/tween/TweenCore.h"

#include <cmath>

namespace engine::detail {

void TweenCore::SetTarget(const void* id, LifeHandle life) {
    target = id;
    _watchesLife = static_cast<bool>(life);
    _life = std::move(life);
}

void TweenCore::Start() {
    _started = true;
    Begin();
}

void TweenCore::ApplyAt(int loopIndex, float fraction) {
    float local = fraction;
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) local = 1.0f - fraction;
    const float eased = customEase ? customEase(local) : EvaluateEase(ease, local);
    Apply(eased, loopType == LoopType::Incremental ? loopIndex : 0);
}

void TweenCore::Finish() {
    _active = false;
    _completed = true;
    // Copied: a callback may kill this tween or start new ones on the same target.
    auto callbacks = onComplete;
    for (auto& cb : callbacks)
        if (cb) cb();
    RunKillCallbacks();
}

void TweenCore::End() {
    _active = false;
    // Callbacks of a dead target's tween may hold pointers into it.
    if (!TargetGone()) RunKillCallbacks();
}

void TweenCore::RunKillCallbacks() {
    if (onKill.empty()) return;
    // Moved out: each runs once even if it kills other tweens or this one again.
    auto callbacks = std::move(onKill);
    onKill.clear();
    for (auto& cb : callbacks)
        if (cb) cb();
}

void TweenCore::Advance(float dt) {
    if (!_active) return;
    if (TargetGone()) {
        Drop();
        return;
    }
    if (paused) return;
    if (!_started) {
        _delayPlayed += dt;
        if (_delayPlayed < delay) return;
        dt = _delayPlayed - delay;
        Start();
        if (!_active) return;
    }
    _position += dt;

    const bool finite = loops >= 0;
    if (duration <= 0 || (finite && _position >= static_cast<double>(duration) * loops)) {
        ApplyAt(finite ? loops - 1 : 0, 1.0f);
        NotifyUpdate();
        if (finite && _active) Finish();
        return;
    }
    const double loopsPlayed = std::floor(_position / duration);
    const auto fraction = static_cast<float>((_position - loopsPlayed * duration) / duration);
    ApplyAt(static_cast<int>(loopsPlayed), fraction);
    NotifyUpdate();
}

void TweenCore::NotifyUpdate() {
    if (onUpdate.empty()) return;
    auto callbacks = onUpdate;
    for (auto& cb : callbacks)
        if (cb) cb();
}

void TweenCore::Kill(bool complete) {
    if (!_active) return;
    if (!complete || TargetGone()) {
        End();
        return;
    }
    if (!_started) Start();
    if (!_active) return;
    if (loops >= 0) {
        ApplyAt(loops - 1, 1.0f);
    } else {
        // A tween that never ends completes the loop it is in.
        const int current = duration > 0 ? static_cast<int>(std::floor(_position / duration)) : 0;
        ApplyAt(current, 1.0f);
    }
    Finish();
}

}  // namespace engine::detail

/*
 * Steps the enabled animators each frame and drives them through their states. OnEnable and
 * OnDisable maintain the shared _running list, which StepAll walks in the animator phase; the slot
 * sleeps once that list is empty and OnEnable wakes it. Within a step, Advance first looks for a
 * transition, then adds time, writes the pose and reports clip ends.
 */
#include "engine/core/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/scene/Transform.h"

namespace engine {

void Animator::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    _slot.Install(
        Phase::Animators, [] { StepAll(); }, PhaseOrder::ANIMATORS);
    // The list holds plain pointers and owns nothing, so clearing it destroys no animator.
    Engine::AddResetHandler([] { _running.clear(); });
}

void Animator::StepAll() {
    if (_running.empty()) {  // the handler sleeps until one is enabled
        _slot.Sleep();
        return;
    }
    // A snapshot: clip callbacks may enable, disable or destroy animators.
    std::vector<std::pair<Animator*, LifeHandle>> snapshot;
    snapshot.reserve(_running.size());
    for (Animator* a : _running) snapshot.emplace_back(a, a->Life());
    for (auto& [animator, life] : snapshot) {
        // An earlier callback in this walk may have destroyed or disabled this animator. The life
        // test comes first because the pointer may already dangle.
        if (!life->alive || !animator->IsActiveAndEnabled()) continue;
        animator->Advance(animator->Mode == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                                     : Time::DeltaTime());
    }
}

Animator::~Animator() {
    std::erase(_running, this);
}

void Animator::OnEnable() {
    // A second entry would advance the animator twice a frame.
    if (std::find(_running.begin(), _running.end(), this) == _running.end()) _running.push_back(this);
    _slot.Wake();
}

void Animator::OnDisable() {
    std::erase(_running, this);
}

Animator::State& Animator::AddState(std::string name, float duration, ClipFunction clip, bool loop) {
    State s;
    s.Name = std::move(name);
    s.Duration = duration < 0 ? 0 : duration;
    s.Loop = loop;
    s.Clip = std::move(clip);
    _states.push_back(std::move(s));
    // A deque keeps its elements in place on push_back, so references handed out earlier stay
    // valid.
    return _states.back();
}

void Animator::AddTransition(Transition transition) {
    _transitions.push_back(std::move(transition));
}

void Animator::AddTransition(std::string from, std::string to, std::string trigger) {
    Transition t;
    t.From = std::move(from);
    t.To = std::move(to);
    t.Trigger = std::move(trigger);
    AddTransition(std::move(t));
}

void Animator::AddBoolTransition(std::string from, std::string to, std::string name, bool value) {
    Transition t;
    t.From = std::move(from);
    t.To = std::move(to);
    t.Bool = std::move(name);
    t.BoolValue = value;
    AddTransition(std::move(t));
}

void Animator::AddEndTransition(std::string from, std::string to) {
    Transition t;
    t.From = std::move(from);
    t.To = std::move(to);
    t.AtEnd = true;
    AddTransition(std::move(t));
}

int Animator::IndexOf(const std::string& name) const {
    // With duplicate names the first state added wins.
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].Name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(const std::string& name) const {
    return IndexOf(name) >= 0;
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return _current >= 0 ? _states[_current].Name : none;
}

float Animator::NormalizedTime() const {
    if (_current < 0) return 0;
    const float d = _states[_current].Duration;
    // A duration of 2 at time 3 gives 1.5. A zero-length state has no ratio, so it reads 0 when
    // just entered and 1 once time has passed or its end was reported.
    return d > 0 ? _time / d : (_time > 0 || _endsReported > 0 ? 1.0f : 0.0f);
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const int index = IndexOf(state);
    if (index < 0) {
        Debug::LogWarning("Animator on '" + GetGameObject()->Name() + "' has no state '" + state + "'");
        return;
    }
    Enter(index, normalizedTime);
    WriteClip();
}

void Animator::SetTrigger(const std::string& name) {
    _triggers.insert(name);
}
void Animator::ResetTrigger(const std::string& name) {
    _triggers.erase(name);
}
void Animator::SetBool(const std::string& name, bool value) {
    _bools[name] = value;
}
bool Animator::GetBool(const std::string& name) const {
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

void Animator::Enter(int state, float normalizedTime) {
    _current = state;
    _time = std::max(0.0f, normalizedTime) * _states[state].Duration;
    _endsReported = 0;
}

// Tries transitions in the order they were added and takes the first whose conditions hold, so
// that order is their priority.
bool Animator::TryTransition() {
    const std::string& current = CurrentStateName();
    for (const Transition& t : _transitions) {
        if (!t.From.empty() && t.From != current) continue;
        if (!t.Trigger.empty() && !IsTriggerSet(t.Trigger)) continue;
        // A bool that was never set reads as false, so a transition waiting for false can fire
        // without any SetBool.
        if (!t.Bool.empty() && GetBool(t.Bool) != t.BoolValue) continue;
        if (t.AtEnd && (_current < 0 || NormalizedTime() < 1.0f)) continue;
        const int target = IndexOf(t.To);
        if (target < 0) continue;
        // A bool-only transition into the state already playing would restart it every frame.
        if (target == _current && t.Trigger.empty()) continue;
        // Consumed only when the transition is taken; a trigger whose transition failed another
        // condition stays set for a later frame.
        if (!t.Trigger.empty()) _triggers.erase(t.Trigger);
        Enter(target, 0);
        return true;
    }
    return false;
}

void Animator::WriteClip() {
    if (_current < 0) return;
    const State& s = _states[_current];
    if (!s.Clip) return;
    float nt = NormalizedTime();
    float t = s.Loop ? nt - std::floor(nt) : std::min(nt, 1.0f);
    // A looping clip gets the fraction of its time, so 2.25 gives 0.25. An exact 2.0 would give 0,
    // the start pose, and is written as 1 instead.
    if (s.Loop && nt >= 1.0f && t == 0.0f) t = 1.0f;
    s.Clip(*GetGameObject(), t);
}

void Animator::Advance(float dt) {
    if (_states.empty()) return;
    if (_current < 0) Enter(0, 0);
    // Runs before time is added, so a state entered here already moves by dt this frame, and an
    // end reached below is seen by AtEnd transitions on the next one.
    TryTransition();
    _time += dt * Speed;
    WriteClip();

    const State& s = _states[_current];
    const float nt = NormalizedTime();
    const int ends = s.Loop ? static_cast<int>(std::floor(nt)) : (nt >= 1.0f ? 1 : 0);
    if (ends <= _endsReported) return;
    // Recorded before the callbacks: OnEnd may call Play, which resets the count for the new
    // state, and a later write would overwrite that.
    _endsReported = ends;
    // Callbacks may deactivate or destroy this object; copy what they need first.
    const std::string name = s.Name;
    auto onEnd = s.OnEnd;
    auto life = Life();
    if (onEnd) onEnd();
    // OnClipEnd is a member, so it must not be touched if OnEnd destroyed this animator.
    if (life->alive) OnClipEnd.Raise(name);
}

Animator::ClipFunction Animator::ScaleClip(Vector3 from, Vector3 to, Ease ease) {
    return [from, to, ease](GameObject& object, float t) {
        // Unclamped, so an ease value outside 0..1 carries past the end points instead of being
        // cut off.
        object.GetTransform()->SetLocalScale(Vector3::LerpUnclamped(from, to, EvaluateEase(ease, t)));
    };
}

Animator::ClipFunction Animator::LocalPositionClip(Vector3 from, Vector3 to, Ease ease) {
    return [from, to, ease](GameObject& object, float t) {
        object.GetTransform()->SetLocalPosition(Vector3::LerpUnclamped(from, to, EvaluateEase(ease, t)));
    };
}

// Clips run in list order, so when two write the same property the later one wins; empty ones are
// skipped.
Animator::ClipFunction Animator::Combine(std::vector<ClipFunction> clips) {
    return [clips = std::move(clips)](GameObject& object, float t) {
        for (auto& c : clips)
            if (c) c(object, t);
    };
}

}  // namespace engine

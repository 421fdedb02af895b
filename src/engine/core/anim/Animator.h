#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Ease.h"

namespace engine {

/// A small state machine that plays clips on its object. Each state has a duration and a clip (a
/// function of the normalised time 0..1); transitions fire on triggers, bools and clip ends. Runs
/// once a frame in the animator phase, after LateUpdate: it takes at most one transition, advances
/// the current state and writes its clip.
class Animator : public Component {
  public:
    /// Writes the object's pose for normalised time `t` (0..1) of a state.
    using ClipFunction = std::function<void(GameObject& object, float t)>;
    enum class UpdateMode { Normal, UnscaledTime };

    struct State {
        std::string Name;
        float Duration = 1;  // seconds; 0 jumps straight to the end
        bool Loop = false;
        ClipFunction Clip;
        /// Called each time the clip reaches its end (every cycle for a looping state).
        std::function<void()> OnEnd;
    };

    /// Taken when every condition given holds: the trigger is set (and is then consumed), the bool
    /// has the value, and (with AtEnd) the current clip has ended. An empty From means any state.
    struct Transition {
        std::string From;
        std::string To;
        std::string Trigger;
        std::string Bool;
        bool BoolValue = true;
        bool AtEnd = false;
    };

    /// The first state added is the one the animator starts in.
    State& AddState(std::string name, float duration, ClipFunction clip = nullptr, bool loop = false);
    void AddTransition(Transition transition);
    /// Shorthand: trigger `trigger` moves from `from` (empty: any state) to `to`.
    void AddTransition(std::string from, std::string to, std::string trigger);
    /// Shorthand: moves from `from` to `to` while the bool `name` has `value`.
    void AddBoolTransition(std::string from, std::string to, std::string name, bool value);
    /// Shorthand: moves from `from` to `to` once its clip has ended.
    void AddEndTransition(std::string from, std::string to);
    bool HasState(const std::string& name) const;

    /// Enters `state` now at `normalizedTime` and writes its clip; unknown names are reported and ignored.
    void Play(const std::string& state, float normalizedTime = 0);
    /// Stays set until a transition consumes it or ResetTrigger.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return _triggers.count(name) > 0; }
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    /// Empty before the first frame or Play.
    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& name) const { return _current >= 0 && CurrentStateName() == name; }
    /// Time in the current state divided by its duration; keeps growing past 1 once a clip has ended.
    float NormalizedTime() const;

    UpdateMode Mode = UpdateMode::Normal;
    float Speed = 1;
    /// Raised with the state's name whenever a clip reaches its end.
    Event<std::string> OnClipEnd;

    static ClipFunction ScaleClip(Vector3 from, Vector3 to, Ease ease = Ease::Linear);
    static ClipFunction LocalPositionClip(Vector3 from, Vector3 to, Ease ease = Ease::Linear);
    /// Opacity of the object's component T, which has SetAlpha(float) (a canvas group).
    template <class T>
    static ClipFunction AlphaClip(float from, float to, Ease ease = Ease::Linear) {
        return [from, to, ease](GameObject& object, float t) {
            if (auto* target = object.GetComponent<T>())
                target->SetAlpha(from + (to - from) * EvaluateEase(ease, t));
        };
    }
    /// Several clips written together.
    static ClipFunction Combine(std::vector<ClipFunction> clips);

    ~Animator() override;

    /// Adds the frame and reset handlers; later calls do nothing (see InstallCoreModules).
    static void Install();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static void StepAll();
    void Advance(float dt);
    void Enter(int state, float normalizedTime);
    bool TryTransition();
    void WriteClip();
    int IndexOf(const std::string& name) const;

    std::deque<State> _states;  // AddState hands out references
    std::vector<Transition> _transitions;
    std::set<std::string> _triggers;
    std::map<std::string, bool> _bools;
    int _current = -1;
    float _time = 0;
    int _endsReported = 0;  // clip ends already reported in the current state

    static inline std::vector<Animator*> _running;
    static inline PhaseSlot _slot;
};

}  // namespace engine

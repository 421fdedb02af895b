#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;
class Scene;

/// Frame phases in the order Step runs them.
enum class Phase {
    Input,
    Physics,
    PhysicsMessages,
    Start,
    Update,
    Routines,
    Tweens,
    LateUpdate,
    Animators,
    /// Writes what the frame's rules and views changed to storage; drawing comes after Step.
    Save,
    Count
};

/// Order of the handlers inside a phase (lower runs first), for every module in one place. Input
/// first takes the fed events, then the UI routes the pointers, and only then the world sees the
/// presses the UI did not take; a handler that asks EventSystem about this frame's pointers runs
/// after UI_EVENTS.
namespace PhaseOrder {
// Phase::Input
constexpr int INPUT_STATE = -1000;
constexpr int UI_EVENTS = 0;
constexpr int POINTER_PICKING = 100;
// Phase::Physics and Phase::PhysicsMessages
constexpr int PHYSICS_STEP = 0;
constexpr int PHYSICS_MESSAGES = 0;
// Phase::Tweens, Phase::Animators
constexpr int TWEENS = 0;
constexpr int ANIMATORS = 0;
// Phase::Save
constexpr int SAVE_FLUSH = 0;
}  // namespace PhaseOrder

/// A module's handler in its phase that sleeps while the module has nothing to do. The module calls
/// Wake wherever work arrives (one compare once awake) and Sleep from its handler when it finds
/// none left; Install adds the handler awake if work arrived before it.
class PhaseSlot {
  public:
    void Install(Phase phase, std::function<void()> fn, int order);
    void Wake() {
        if (!_awake) [[unlikely]]
            Set(true);
    }
    void Sleep() {
        if (_awake) Set(false);
    }

  private:
    void Set(bool awake);

    Phase _phase = Phase::Count;
    uint64_t _id = 0;  // 0 until installed
    bool _awake = false;
};

/// The object world and the frame loop. One per process; tests call Reset between cases.
class Engine {
  public:
    /// Runs one frame of `unscaledDt` seconds: input, physics, messages, Start, Update, routines,
    /// tweens, LateUpdate, animators, saving, then deferred destruction.
    static void Step(float unscaledDt);
    /// Destroys every object and scene and clears time, routines and every registered module state.
    static void Reset();

    /// Adds a module's work to a phase, at its place in PhaseOrder; returns its id for
    /// RemovePhaseHandler. Modules add theirs from their Install call, which the program's start
    /// makes once. One added while its phase runs first runs in the next frame. One added inactive
    /// keeps its place but is not called until SetPhaseHandlerActive wakes it.
    static uint64_t AddPhaseHandler(Phase phase, std::function<void()> fn, int order = 0, bool active = true);
    /// One removed while its phase runs is not called again, from that run on.
    static void RemovePhaseHandler(Phase phase, uint64_t id);
    /// An idle module puts its handler to sleep and wakes it when work arrives, so a frame without
    /// its work pays no call: a phase whose handlers all sleep costs one compare. One woken while its
    /// phase runs is called in this run if its place is still to come, else from the next frame.
    static void SetPhaseHandlerActive(Phase phase, uint64_t id, bool active);
    /// Called by Reset, for modules that keep static state.
    static void AddResetHandler(std::function<void()> fn);

    /// Components created inside a construction scope get Awake/OnEnable when the outermost scope
    /// ends, so builders can wire fields first (as loading a scene or a template does).
    class ConstructionScope {
      public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };

    static size_t ObjectCount();
    static size_t RoutineCount();
    /// Components the per-frame Update and LateUpdate loops visit: those enabled on active objects.
    static size_t UpdatedComponentCount();
    static bool InFrame();
    /// True while the Update loop runs and has yet to reach the place of `c` in its list (ordered by
    /// creation): had `c` been listed, it would still update this frame. One enabled now joins the
    /// list only from the next loop on.
    static bool UpdatesLaterThisFrame(const Component* c);

  private:
    friend class GameObject;
    friend class Component;
    friend class Object;
    friend class Transform;
    friend class SceneManager;

    static GameObject* Store(std::unique_ptr<GameObject> go);
    static void RegisterComponent(Component* c);
    static void Awaken(Component* c);
    /// Called whenever OnEnable is delivered: a component not yet started gets Start next pass.
    static void QueueStart(Component* c);
    static void MarkForDestroy(Object* obj);
    static void DestroyNow(GameObject* go);
    static void DestroyComponentNow(Component* c);
    static void DestroyPending();
    static Coroutine StartRoutine(Component* host, Routine<> routine);
    static void StopRoutines(Component* host);
    static void StepRoutines();
    static void RunStarts();
    static void RunUpdates(bool late);
    static void Unregister(Component* c);
    /// Adds a component whose OnEnable was delivered to the per-frame loops, or takes it out.
    static void Listen(Component* c);
    static void Unlisten(Component* c);
    static void Free(GameObject* go);
    static void CompactComponents();
};

}  // namespace engine

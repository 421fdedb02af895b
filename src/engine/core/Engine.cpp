/*
 * Runs the frame loop and owns the game objects, from waking their components to freeing them. A
 * component is registered, awakened, listed for the per-frame loops when enabled, started at the
 * next start pass and from then on updated in creation order. Step fixes the order inside a frame,
 * with phase handlers, routines and the two update loops in turn and destruction at the end. One
 * shared State holds the lists, and callbacks may change them while they are walked, so additions
 * wait in queues, departures leave holes or marks, and life handles tell whether a queued pointer
 * is still good.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"

namespace engine {

namespace {

struct PhaseHandler {
    int order;
    uint64_t id;
    std::function<void()> fn;
    bool active = true;
    bool removed = false;
};

// A phase's handlers, in their order. While the phase runs its list stays as it is, so no handler
// moves under the one being called: additions wait in `added` and removals are marked, and both are
// settled when the run ends.
struct PhaseList {
    std::vector<PhaseHandler> handlers;
    std::vector<PhaseHandler> added;
    int running = 0;  // runs in progress: a handler may step a frame of its own
    int awake = 0;    // handlers, settled or added, neither removed nor asleep
    bool removals = false;
};

// An entry in a queue that may outlive its object. Test Alive() before touching `obj`, which may
// dangle otherwise.
struct Tracked {
    Object* obj;
    LifeHandle life;
    bool Alive() const { return life && life->alive; }
};

// Components that joined the per-frame loops since they last ran: pushed on every enable, so the
// push is a store and the rare growth is a call of its own.
class JoinQueue {
  public:
    size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    Component** begin() { return _slots.data(); }
    Component** end() { return _slots.data() + _count; }
    Component*& operator[](size_t i) { return _slots[i]; }
    Component*& back() { return _slots[_count - 1]; }
    void push_back(Component* c) {
        if (_count == _slots.size()) [[unlikely]]
            Grow();
        _slots[_count++] = c;
    }
    void pop_back() { --_count; }
    void clear() { _count = 0; }

  private:
    // Grows to 64 slots at first, then doubles: 64, 128, 256. Clearing the queue resets only the
    // count, so the storage is reused by later frames.
    [[gnu::noinline]] void Grow() { _slots.resize(std::max<size_t>(64, _slots.size() * 2)); }

    std::vector<Component*> _slots;  // every slot is storage; the first `_count` are queued
    size_t _count = 0;
};

struct State {
    std::vector<std::unique_ptr<GameObject>> objects;
    // The components the per-frame loops visit: those with OnEnable delivered, in creation order,
    // null where one left. Those that joined since the last loop wait in `joining`.
    std::vector<Component*> components;
    // The number of null entries in `components`; it must rise with each entry that is nulled,
    // since sizes are worked out from it.
    size_t holes = 0;
    JoinQueue joining;
    uint64_t creationSeq = 0;
    std::vector<Tracked> pendingStart;
    std::vector<Tracked> deferredAwake;
    int constructionDepth = 0;
    std::vector<Tracked> pendingDestroy;
    std::vector<std::shared_ptr<detail::Runner>> routines;
    PhaseList phases[static_cast<int>(Phase::Count)];
    std::vector<std::function<void()>> resetHandlers;
    uint64_t handlerSeq = 0;
    bool inFrame = false;
    uint64_t updating = 0;  // creation order of the one the Update loop is visiting; 0 outside it
};

#if defined(__cpp_lib_constexpr_vector)
// Built before any code runs (nothing to construct), so other files' start-up code may use it and
// the hot paths need no first-use check.
constinit State g_state;

State& S() {
    return g_state;
}
#else
// A standard library whose containers cannot be built at compile time: made on first use.
State& S() {
    static State s;
    return s;
}
#endif

// No exception crosses the frame loop: a failing callback is logged and the frame goes on.
template <class F>
void Guarded(const char* what, const Object* obj, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + (obj ? " of \"" + obj->Name() + "\"" : std::string()) +
                        " threw: " + e.what());
    } catch (...) {
        Debug::LogError(std::string(what) + " threw an unknown exception");
    }
}

// Call only while no run of this phase is in progress, because it moves the handlers. The stable
// sort keeps equal orders in the order of registration: A(0), B(10) and a new C(0) become A, C, B.
void Settle(PhaseList& list) {
    if (list.removals) {
        std::erase_if(list.handlers, [](const PhaseHandler& h) { return h.removed; });
        list.removals = false;
    }
    for (auto& h : list.added) list.handlers.push_back(std::move(h));
    list.added.clear();
    std::stable_sort(list.handlers.begin(), list.handlers.end(),
                     [](const PhaseHandler& a, const PhaseHandler& b) { return a.order < b.order; });
}

[[gnu::noinline]] void RunHandlers(PhaseList& list) {
    ++list.running;
    // The flags are tested just before each call, so a handler removed or put to sleep by an
    // earlier one in the same run is skipped.
    for (auto& h : list.handlers)
        if (h.active && !h.removed) Guarded("engine phase handler", nullptr, h.fn);
    // Only the outermost run settles. An inner one finds the count still above zero and leaves the
    // list to the loop around it.
    if (--list.running == 0 && (list.removals || !list.added.empty())) Settle(list);
}

// Most phases have no handler awake: they cost one compare.
inline void RunPhase(Phase phase) {
    PhaseList& list = S().phases[static_cast<int>(phase)];
    if (list.awake != 0) RunHandlers(list);
}

// Looks in both lists, since a handler may be changed in the same run that added it. The pointer
// holds only until either list is altered.
PhaseHandler* FindHandler(PhaseList& list, uint64_t id) {
    for (auto* v : {&list.handlers, &list.added})
        for (auto& h : *v)
            if (h.id == id && !h.removed) return &h;
    return nullptr;
}

}  // namespace

// Merges the joiners into the list by creation order and drops the holes. With creation orders 1,
// null, 5 listed and 7, 3 joining, the joiners sort to 3, 7 and the result is 1, 3, 5, 7. It
// replaces the list, so it must not run while a loop is relying on its positions.
void Engine::CompactComponents() {
    auto& s = S();
    if (s.holes == 0 && s.joining.empty()) return;
    std::vector<Component*> kept;
    kept.reserve(s.components.size() - s.holes + s.joining.size());
    auto byCreation = [](const Component* a, const Component* b) {
        return a->_creationOrder < b->_creationOrder;
    };
    // From here until the last loop the joiners' registry indexes are stale; no callback may run
    // in between, as Unlisten depends on them.
    std::sort(s.joining.begin(), s.joining.end(), byCreation);
    auto next = s.joining.begin();
    for (auto* c : s.components) {
        if (!c) continue;
        for (; next != s.joining.end() && byCreation(*next, c); ++next) kept.push_back(*next);
        kept.push_back(c);
    }
    kept.insert(kept.end(), next, s.joining.end());
    for (auto* c : s.joining) c->_listing = Component::Listing::Listed;
    s.joining.clear();
    s.components = std::move(kept);
    s.holes = 0;
    for (size_t i = 0; i < s.components.size(); ++i) s.components[i]->_registryIndex = i;
}

void Engine::Listen(Component* c) {
    // Being listed twice would mean two updates per frame, so only an unlisted component gets in.
    // Transforms and frameless components stay out of the loops.
    if (c->_isTransform || c->_frameless || c->_listing != Component::Listing::Unlisted) return;
    c->_listing = Component::Listing::Joining;
    // While joining, the index is the place in `joining`, whose order Compact sorts out.
    auto& joining = S().joining;
    c->_registryIndex = joining.size();
    joining.push_back(c);
}

void Engine::Unlisten(Component* c) {
    if (c->_listing == Component::Listing::Unlisted) return;
    auto& s = S();
    const bool joining = c->_listing == Component::Listing::Joining;
    c->_listing = Component::Listing::Unlisted;
    if (joining) {
        size_t i = c->_registryIndex;
        assert(i < s.joining.size() && s.joining[i] == c);
        // The last joiner fills the gap and takes over its index, which costs the same for a queue
        // of any length. The lost order does no harm, as compacting sorts the queue.
        if (i != s.joining.size() - 1) {
            s.joining[i] = s.joining.back();
            s.joining[i]->_registryIndex = i;
        }
        s.joining.pop_back();
        return;
    }
    assert(c->_registryIndex < s.components.size() && s.components[c->_registryIndex] == c);
    // A null is left instead of erasing the entry: RunUpdates may be walking by index, and a shift
    // would make it skip a component.
    s.components[c->_registryIndex] = nullptr;
    ++s.holes;
}

void Engine::Unregister(Component* c) {
    Unlisten(c);
}

// Swaps the last object into the gap and pops, which destroys `go`; the pointer is dead
// afterwards. Storage order therefore means nothing.
void Engine::Free(GameObject* go) {
    auto& objs = S().objects;
    size_t i = go->_storageIndex;
    if (i != objs.size() - 1) {
        std::swap(objs[i], objs.back());
        objs[i]->_storageIndex = i;
    }
    objs.pop_back();
}

namespace {
// Lists a parent before its descendants, so walking the result backwards meets children first.
// DestroyNow relies on this.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (auto* child : go->GetTransform()->Children()) CollectSubtree(child->GetGameObject(), out);
}

}  // namespace

Engine::ConstructionScope::ConstructionScope() {
    ++S().constructionDepth;
}

Engine::ConstructionScope::~ConstructionScope() {
    auto& s = S();
    // Scopes nest: only the outermost one, where the depth falls to zero, wakes what was deferred.
    if (--s.constructionDepth > 0) return;
    while (!s.deferredAwake.empty()) {
        // The list is taken out first, so a scope opened inside an Awake fills and drains a list
        // of its own.
        auto list = std::move(s.deferredAwake);
        s.deferredAwake.clear();
        for (auto& t : list) {
            if (!t.Alive()) continue;
            auto* c = static_cast<Component*>(t.obj);
            // One its object's activation woke meanwhile is Awake already.
            if (c->_state == Component::Lifecycle::AwakeDeferred) c->MoveTo(Component::Lifecycle::Created);
            // With the depth at zero this wakes the component now; if its object is inactive, it
            // stays in Created.
            Awaken(c);
        }
    }
}

// A handler added while its phase runs is first called in a later run; otherwise it is sorted in
// at once. Ids start at 1, which leaves 0 free to mean "not installed" in PhaseSlot.
uint64_t Engine::AddPhaseHandler(Phase phase, std::function<void()> fn, int order, bool active) {
    auto& s = S();
    PhaseList& list = s.phases[static_cast<int>(phase)];
    const uint64_t id = ++s.handlerSeq;
    list.added.push_back(PhaseHandler{order, id, std::move(fn), active});
    if (active) ++list.awake;
    if (list.running == 0) Settle(list);
    return id;
}

void Engine::RemovePhaseHandler(Phase phase, uint64_t id) {
    PhaseList& list = S().phases[static_cast<int>(phase)];
    PhaseHandler* h = FindHandler(list, id);
    if (!h) return;
    // The awake count must be lowered before the erase below, which can invalidate `h`.
    if (h->active) --list.awake;
    // One still waiting in `added` can go at once, since no run walks that list. If nothing was
    // erased, `h` lies in the settled list and is still valid.
    if (std::erase_if(list.added, [id](const PhaseHandler& a) { return a.id == id; }) > 0) return;
    h->removed = true;
    list.removals = true;
    if (list.running == 0) Settle(list);
}

void Engine::SetPhaseHandlerActive(Phase phase, uint64_t id, bool active) {
    PhaseList& list = S().phases[static_cast<int>(phase)];
    PhaseHandler* h = FindHandler(list, id);
    // Setting the same state again must not change the count, or RunPhase would misjudge whether
    // the phase has work.
    if (!h || h->active == active) return;
    h->active = active;
    list.awake += active ? 1 : -1;
}

void PhaseSlot::Install(Phase phase, std::function<void()> fn, int order) {
    // The first installation stands; later calls are ignored, even with another phase or function.
    if (_id != 0) return;
    _phase = phase;
    _id = Engine::AddPhaseHandler(phase, std::move(fn), order, _awake);
}

void PhaseSlot::Set(bool awake) {
    // Remembered even before installation, and Install passes it on, so Set and Install may come
    // in either order.
    _awake = awake;
    if (_id != 0) Engine::SetPhaseHandlerActive(_phase, _id, awake);
}

void Engine::AddResetHandler(std::function<void()> fn) {
    S().resetHandlers.push_back(std::move(fn));
}

size_t Engine::ObjectCount() {
    return S().objects.size();
}
size_t Engine::RoutineCount() {
    size_t n = 0;
    // Finished and stopped routines stay in the list until the next StepRoutines ends, so they are
    // left out of the count.
    for (auto& r : S().routines)
        if (!r->finished && !r->stopped) ++n;
    return n;
}
size_t Engine::UpdatedComponentCount() {
    auto& s = S();
    // Listed entries less holes plus joiners: 10 entries with 2 holes and 3 joining give 11.
    return s.components.size() - s.holes + s.joining.size();
}
bool Engine::InFrame() {
    return S().inFrame;
}
bool Engine::UpdatesLaterThisFrame(const Component* c) {
    uint64_t updating = S().updating;
    // The Update loop goes by creation order, so while number 5 is updating, 7 is still ahead, but
    // 3 and 5 are not. Outside that loop the answer is false.
    return updating != 0 && c && c->_creationOrder > updating;
}

GameObject* Engine::Store(std::unique_ptr<GameObject> go) {
    auto& objs = S().objects;
    // The object remembers its slot, which lets Free find it without a search.
    go->_storageIndex = objs.size();
    objs.push_back(std::move(go));
    return objs.back().get();
}

void Engine::RegisterComponent(Component* c) {
    auto& s = S();
    if (dynamic_cast<Transform*>(c)) {
        c->_isTransform = true;
        return;
    }
    // Numbers start at 1, so 0 in `updating` can stand for nobody.
    c->_creationOrder = ++s.creationSeq;
}

void Engine::Awaken(Component* c) {
    auto& s = S();
    // Awake, or destroyed: nothing to do.
    if (c->_state >= Component::Lifecycle::Awake || c->_destroying) return;
    // During construction the component only gets queued, once, as the state change keeps a second
    // call from adding it again.
    if (s.constructionDepth > 0) {
        if (c->_state == Component::Lifecycle::Created) {
            c->MoveTo(Component::Lifecycle::AwakeDeferred);
            s.deferredAwake.push_back({c, c->Life()});
        }
        return;
    }
    if (!c->_gameObject->ActiveInHierarchy()) return;
    // Awake and OnEnable may destroy the component, so its life is held separately and checked
    // before it is used again.
    auto life = c->Life();
    c->MoveTo(Component::Lifecycle::Awake);
    Guarded("Awake", c->_gameObject, [&] { c->Awake(); });
    if (!life->alive || c->_destroying) return;
    // Checked afresh after Awake, which may have disabled the component, deactivated its object or
    // already caused it to be turned on.
    if (c->_enabled && !c->IsOn() && c->_gameObject->ActiveInHierarchy()) {
        c->MoveToOn();
        Listen(c);
        Guarded("OnEnable", c->_gameObject, [&] { c->OnEnable(); });
        if (life->alive) QueueStart(c);
    }
}

void Engine::QueueStart(Component* c) {
    // A component starts at most once, and the queued flag keeps it from waiting twice when it is
    // toggled before the next start pass.
    if (c->_isTransform || c->HasStarted() || c->_startQueued) return;
    c->_startQueued = true;
    S().pendingStart.push_back({c, c->Life()});
}

// Only marks and queues the object; DestroyPending takes it apart later. The mark makes repeated
// requests for it harmless.
void Engine::MarkForDestroy(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->_destroying) return;
        go->_destroying = true;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("a Transform cannot be destroyed; destroy its game object instead");
            return;
        }
        if (c->_destroying) return;
        c->_destroying = true;
    }
    S().pendingDestroy.push_back({obj, obj->Life()});
}

// Tears a whole subtree down at once: deactivation, then OnDestroy for each awake component, then
// detaching, and freeing last. The subtree is complete in memory while the callbacks run, so they
// can still reach their relatives.
void Engine::DestroyNow(GameObject* go) {
    if (!go || go->_tearingDown) return;
    auto life = go->Life();
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    // Marked before any callback runs, so a nested call for an object of this subtree returns at
    // once.
    for (auto* g : subtree) g->_tearingDown = true;
    if (go->ActiveInHierarchy()) go->NotifyActivation(false);
    for (auto* g : subtree) {
        // Walked by index with the size read each time, because OnDestroy may add a component and
        // move the array.
        for (size_t i = 0; i < g->_components.size(); ++i) {
            Component* c = g->_components[i].get();
            StopRoutines(c);
            c->_destroying = true;
            if (c->IsAwake()) {
                c->MoveTo(Component::Lifecycle::Destroyed);
                Guarded("OnDestroy", g, [&] { c->OnDestroy(); });
            }
            Unregister(c);
        }
    }
    if (!life->alive) return;
    Transform* t = go->GetTransform();
    if (Transform* parent = t->Parent()) {
        auto& siblings = parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), t));
        t->_parent = nullptr;
    } else if (go->GetScene()) {
        go->GetScene()->RemoveRoot(t);
    }
    // Children first, so no freed parent is reachable from a live child.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        // A second pass over the components: one that was listed during the callbacks must leave
        // the loops before its memory goes.
        for (auto& c : (*it)->_components) Unregister(c.get());
        Free(*it);
    }
}

void Engine::DestroyComponentNow(Component* c) {
    if (!c || !c->_gameObject) return;
    StopRoutines(c);
    bool wasDestroying = c->_destroying;
    c->_destroying = true;
    // A component that is on hears OnDisable before OnDestroy, and leaves the loops before either.
    if (c->IsOn()) {
        c->MoveToOff();
        Unlisten(c);
        Guarded("OnDisable", c->_gameObject, [&] { c->OnDisable(); });
    }
    if (c->IsAwake()) {
        c->MoveTo(Component::Lifecycle::Destroyed);
        Guarded("OnDestroy", c->_gameObject, [&] { c->OnDestroy(); });
    }
    (void)wasDestroying;
    Unregister(c);
    c->_gameObject->RemoveComponent(c);
}

void Engine::DestroyPending() {
    auto& s = S();
    // Repeats until nothing is queued, so objects marked by an OnDestroy go in the same call.
    while (!s.pendingDestroy.empty()) {
        auto list = std::move(s.pendingDestroy);
        s.pendingDestroy.clear();
        for (auto& t : list) {
            // An entry may have died with its parent earlier in this list.
            if (!t.Alive()) continue;
            if (auto* go = dynamic_cast<GameObject*>(t.obj))
                DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(t.obj))
                DestroyComponentNow(c);
        }
    }
}

Coroutine Engine::StartRoutine(Component* host, Routine<> routine) {
    if (!routine) return {};
    // The host must be active in the hierarchy; otherwise a warning is logged and an empty
    // Coroutine comes back.
    if (!host || host->_destroying || !host->_gameObject || !host->_gameObject->ActiveInHierarchy()) {
        Debug::LogWarning(
            "a routine cannot start on an inactive or destroyed object" +
            (host && host->_gameObject ? " (\"" + host->_gameObject->Name() + "\")" : std::string()));
        return {};
    }
    auto r = std::make_shared<detail::Runner>();
    auto h = routine.Release();
    h.promise().runner = r.get();
    r->top = h;
    r->leaf = h;
    r->host = host;
    r->hostLife = host->Life();
    host->_hasRoutines = true;
    // Listed before its first step, so StopRoutines can find it if that step destroys the host.
    S().routines.push_back(r);
    // The routine runs up to its first wait here, before the caller gets the handle.
    r->Resume();
    return Coroutine(r);
}

void Engine::StopRoutines(Component* host) {
    if (!host->_hasRoutines) return;
    for (auto& r : S().routines)
        if (r->host == host && !r->finished && !r->stopped) r->Stop();
}

void Engine::StepRoutines() {
    auto& s = S();
    // The count is fixed up front: routines started during this pass have had their first step
    // already and are next looked at in a later one.
    size_t n = s.routines.size();
    for (size_t i = 0; i < n; ++i) {
        detail::Runner* r = s.routines[i].get();  // stays put while the list grows
        if (r->finished || r->stopped) continue;
        if (!r->hostLife || !r->hostLife->alive) {
            r->Stop();
            continue;
        }
        if (r->WaitSatisfied()) r->Resume();
    }
    std::erase_if(s.routines, [](auto& r) { return r->finished || r->stopped; });
}

void Engine::RunStarts() {
    auto& s = S();
    if (s.pendingStart.empty()) return;
    auto list = std::move(s.pendingStart);
    s.pendingStart.clear();
    for (auto& t : list) {
        if (!t.Alive()) continue;
        auto* c = static_cast<Component*>(t.obj);
        // Cleared before the checks, so a component skipped here can be queued again by its next
        // OnEnable.
        c->_startQueued = false;
        // One disabled again since it was queued waits for its next OnEnable.
        if (c->_state != Component::Lifecycle::Enabled || c->_destroying || !c->IsActiveAndEnabled())
            continue;
        c->MoveTo(Component::Lifecycle::Running);
        Guarded("Start", c->_gameObject, [&] { c->Start(); });
    }
    // Components enabled during Start are in s.pendingStart and start next frame.
}

void Engine::RunUpdates(bool late) {
    auto& s = S();
    // Nobody walks the list between the loops: those that joined or left are settled here.
    CompactComponents();
    size_t n = s.components.size();
    // The second bound covers a callback that leaves the list shorter, such as one that resets the
    // engine.
    for (size_t i = 0; i < n && i < s.components.size(); ++i) {
        Component* c = s.components[i];
        // Most listed components run: the call stays on the straight path.
        if (!c || c->_state != Component::Lifecycle::Running || !c->IsActiveAndEnabled()) [[unlikely]]
            continue;
        if (late) {
            Guarded("LateUpdate", c->_gameObject, [&] { c->LateUpdate(); });
        } else {
            s.updating = c->_creationOrder;
            Guarded("Update", c->_gameObject, [&] { c->Update(); });
        }
    }
    s.updating = 0;
}

// One frame, in an order the parts depend on. Starts come before updates, so a component enabled
// during Update in frame 10 gets Start and its first Update in frame 11. Objects marked for
// destruction stay until the end, after the last phase.
void Engine::Step(float unscaledDt) {
    auto& s = S();
    s.inFrame = true;
    Time::Advance(unscaledDt);
    RunPhase(Phase::Input);
    RunPhase(Phase::Physics);
    RunPhase(Phase::PhysicsMessages);
    SceneManager::Tick();
    RunStarts();
    RunPhase(Phase::Start);
    RunUpdates(false);
    RunPhase(Phase::Update);
    StepRoutines();
    RunPhase(Phase::Routines);
    RunPhase(Phase::Tweens);
    RunUpdates(true);
    RunPhase(Phase::LateUpdate);
    RunPhase(Phase::Animators);
    RunPhase(Phase::Save);
    DestroyPending();
    CompactComponents();
    s.inFrame = false;
}

// Empties the engine of objects, scenes and routines. Phase and reset handlers stay registered,
// and the creation and handler counters keep counting.
void Engine::Reset() {
    auto& s = S();
    s.inFrame = false;
    s.updating = 0;
    // Routines stop first, so none is still live while its host is torn down.
    for (auto& r : s.routines) r->Stop();
    SceneManager::DestroyAllSceneObjects();
    DestroyPending();
    while (!s.objects.empty()) {
        // Goes up to the root, so whole trees fall at once and the loop ends when storage is
        // empty.
        GameObject* root = s.objects.back()->GetTransform()->Root()->GetGameObject();
        DestroyNow(root);
    }
    SceneManager::ClearScenes();
    // Stops any routine that a teardown callback started meanwhile.
    for (auto& r : s.routines) r->Stop();
    s.routines.clear();
    s.components.clear();
    s.holes = 0;
    s.joining.clear();
    s.pendingStart.clear();
    s.deferredAwake.clear();
    s.pendingDestroy.clear();
    s.constructionDepth = 0;
    Time::Reset();
    Application::ResetQuit();
    Screen::Reset();
    // Last, so the handlers see an engine already emptied; one that throws does not keep the
    // others from running.
    for (auto& fn : s.resetHandlers) Guarded("reset handler", nullptr, fn);
}

}  // namespace engine

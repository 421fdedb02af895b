/*
 * Turns fed pointer and key events into state that stays fixed for a whole frame. The feed calls
 * only append to one queue and wake the frame slot. BeginFrame then clears the last frame's edges
 * and applies the queue in order, and the getters read the result until the next BeginFrame. An
 * event that would hide a release already shown this frame goes back to the queue, together with
 * the later events of the same pointer or key. Everything lives in one static State without a
 * lock, so feeding and reading belong on one thread.
 */
#include "engine/core/input/Input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

namespace {

enum class Kind { Down, Move, Up, Cancel, Key };

// `id` is a pointer id or a key code depending on `kind`. `position` counts only when
// `hasPosition` is set, and `keyDown` only for Kind::Key.
struct Fed {
    Kind kind;
    int id;
    Vector2 position;
    bool hasPosition;
    bool keyDown;
};

// A press and release within one frame leave `down` and `up` both true and `held` false, so a
// quick tap is still seen.
struct KeyState {
    bool held = false, down = false, up = false;
};

struct State {
    std::vector<PointerState> pointers;
    std::unordered_map<int, KeyState> keys;
    std::deque<Fed> queue;
    PhaseSlot frame;  // asleep while nothing is fed, held or pressed
    std::vector<PhaseSlot*> wakeOnInput;
};

State& S() {
    static State s;
    return s;
}

// The result points into the vector, so it holds only until a pointer is added or erased.
PointerState* Find(int id) {
    for (auto& p : S().pointers)
        if (p.id == id) return &p;
    return nullptr;
}

void Queue(Fed f) {
    auto& s = S();
    s.queue.push_back(f);
    s.frame.Wake();
}

// Applies one event; false when it must wait for the next frame (it would undo an edge of this one).
bool Apply(const Fed& f) {
    auto& s = S();
    if (f.kind == Kind::Key) {
        KeyState& k = s.keys[f.id];
        if (f.keyDown) {
            // A press after this frame's release waits. Applied now, it would leave the key held
            // and released at once.
            if (k.up) return false;
            // A repeated down event for a held key makes no second `down` edge.
            if (!k.held) k.down = k.held = true;
        } else if (k.held) {
            k.held = false;
            k.up = true;
        }
        return true;
    }
    PointerState* p = Find(f.id);
    switch (f.kind) {
        case Kind::Down:
            if (p && p->up) return false;
            if (!p) {
                // Both positions start equal, so a new pointer has no movement in its first frame.
                s.pointers.push_back(PointerState{f.id, f.position, f.position});
                p = &s.pointers.back();
            }
            p->position = f.position;
            if (!p->held) p->down = p->held = true;
            return true;
        case Kind::Move:
            if (p && p->up) return false;
            if (!p) {
                // The mouse exists from its first move, without a press. A finger that is not down
                // has nothing to move, so its event is dropped.
                if (f.id == 0) s.pointers.push_back(PointerState{0, f.position, f.position});
                return true;
            }
            p->position = f.position;
            return true;
        case Kind::Up:
        case Kind::Cancel:
            // A release without a press is used up silently, which also keeps a second release
            // from making another edge.
            if (!p || !p->held) return true;
            if (f.hasPosition) p->position = f.position;
            p->held = false;
            p->up = true;
            p->canceled = f.kind == Kind::Cancel;
            return true;
        case Kind::Key:
            break;
    }
    return true;
}

}  // namespace

void Input::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    S().frame.Install(
        Phase::Input, [] { BeginFrame(); }, PhaseOrder::INPUT_STATE);
    Engine::AddResetHandler([] { Reset(); });
}

void Input::WakeOnInput(PhaseSlot& slot) {
    // The slot is kept by address and Reset does not drop it, so it must outlive the frames that
    // follow.
    S().wakeOnInput.push_back(&slot);
}

void Input::FeedPointerDown(int id, Vector2 position) {
    Queue({Kind::Down, id, position, true, false});
}
void Input::FeedPointerMove(int id, Vector2 position) {
    Queue({Kind::Move, id, position, true, false});
}
void Input::FeedPointerUp(int id, Vector2 position) {
    Queue({Kind::Up, id, position, true, false});
}
void Input::FeedPointerUp(int id) {
    Queue({Kind::Up, id, {}, false, false});
}
void Input::FeedPointerCancel(int id) {
    Queue({Kind::Cancel, id, {}, false, false});
}
void Input::FeedKey(KeyCode key, bool down) {
    Queue({Kind::Key, static_cast<int>(key), {}, false, down});
}

void Input::BeginFrame() {
    auto& s = S();
    // Runs before the edges are cleared, since `up` marks the fingers to drop. The mouse stays, so
    // its position remains known between clicks.
    std::erase_if(s.pointers, [](const PointerState& p) { return p.up && p.id != 0; });
    for (auto& p : s.pointers) {
        p.down = p.up = p.canceled = false;
        p.previousPosition = p.position;
    }
    for (auto& [code, k] : s.keys) k.down = k.up = false;
    if (s.queue.empty()) {  // most frames: nothing fed
        // Nothing left to clear next frame either: sleep until something is fed.
        if (s.pointers.empty() && s.keys.empty()) s.frame.Sleep();
        return;
    }

    for (PhaseSlot* slot : s.wakeOnInput) slot->Wake();
    std::deque<Fed> later;
    std::set<std::pair<bool, int>> waiting;  // (is key, id) whose events wait for the next frame
    while (!s.queue.empty()) {
        Fed f = s.queue.front();
        s.queue.pop_front();
        auto key = std::make_pair(f.kind == Kind::Key, f.id);
        // Once one event waits, later ones with the same key must wait too, or they would overtake
        // it. Down, up, down, up fed for finger 1 gives one whole tap this frame and the other in
        // the next. The bool in the pair keeps key code 1 apart from pointer 1.
        if (waiting.count(key) || !Apply(f)) {
            waiting.insert(key);
            later.push_back(f);
        }
    }
    // The slot was not put to sleep on this path, so the waiting events are taken up next frame.
    s.queue = std::move(later);
}

void Input::Reset() {
    auto& s = S();
    s.pointers.clear();
    s.keys.clear();
    s.queue.clear();
}

const std::vector<PointerState>& Input::Pointers() {
    return S().pointers;
}

const PointerState* Input::GetPointer(int id) {
    return Find(id);
}

int Input::TouchCount() {
    int n = 0;
    for (auto& p : S().pointers)
        if (p.id != 0) ++n;
    return n;
}

Touch Input::GetTouch(int index) {
    for (auto& p : S().pointers) {
        if (p.id == 0) continue;
        if (index-- > 0) continue;
        // The order decides: a cancel sets `up` as well, so it is tested first, and a tap begun
        // and ended in one frame reports Ended.
        TouchPhase phase = p.canceled                         ? TouchPhase::Canceled
                           : p.up                             ? TouchPhase::Ended
                           : p.down                           ? TouchPhase::Began
                           : p.position != p.previousPosition ? TouchPhase::Moved
                                                              : TouchPhase::Stationary;
        return Touch{p.id, p.position, p.position - p.previousPosition, phase};
    }
    return Touch{};
}

Vector3 Input::MousePosition() {
    const PointerState* p = Find(0);
    return p ? Vector3(p->position) : Vector3::zero();
}

bool Input::GetMouseButton(int button) {
    const PointerState* p = button == 0 ? Find(0) : nullptr;
    return p && p->held;
}
bool Input::GetMouseButtonDown(int button) {
    const PointerState* p = button == 0 ? Find(0) : nullptr;
    return p && p->down;
}
bool Input::GetMouseButtonUp(int button) {
    const PointerState* p = button == 0 ? Find(0) : nullptr;
    return p && p->up;
}

bool Input::GetKey(KeyCode key) {
    // Looks up with find because operator[] would add an entry, and BeginFrame sleeps only while
    // `keys` is empty.
    auto it = S().keys.find(static_cast<int>(key));
    return it != S().keys.end() && it->second.held;
}
bool Input::GetKeyDown(KeyCode key) {
    auto it = S().keys.find(static_cast<int>(key));
    return it != S().keys.end() && it->second.down;
}
bool Input::GetKeyUp(KeyCode key) {
    auto it = S().keys.find(static_cast<int>(key));
    return it != S().keys.end() && it->second.up;
}
bool Input::AnyKey() {
    for (auto& [code, k] : S().keys)
        if (k.held) return true;
    return false;
}

}  // namespace engine

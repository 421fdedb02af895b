/*
 * Turns the input pointers of a frame into UI callbacks. Process lays out the canvases, drops the
 * state of vanished pointers, then raycasts for each remaining pointer and feeds the topmost hit
 * to the press, drag, exit and release steps. Those steps share one PointerEventData per pointer
 * id, kept between frames, which carries the pressed and dragged objects from press to release.
 * Callbacks may destroy objects, so targets needed after one are held as Ref and read again.
 */
#include "engine/core/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/input/Input.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/Graphic.h"
#include "engine/core/ui/IBeginDragHandler.h"
#include "engine/core/ui/ICancelHandler.h"
#include "engine/core/ui/IDragHandler.h"
#include "engine/core/ui/IEndDragHandler.h"
#include "engine/core/ui/IPointerClickHandler.h"
#include "engine/core/ui/IPointerDownHandler.h"
#include "engine/core/ui/IPointerExitHandler.h"
#include "engine/core/ui/IPointerUpHandler.h"
#include "engine/core/ui/PointerEventData.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/RectTransformUtility.h"

namespace engine {

namespace {

constexpr float DEFAULT_DRAG_THRESHOLD = 10;

struct State {
    // Owns the event data by pointer id; an entry lives until its id is missing from the input or
    // Reset runs.
    std::map<int, std::unique_ptr<PointerEventData>> pointers;
    float dragThreshold = DEFAULT_DRAG_THRESHOLD;
    bool installed = false;
    PhaseSlot frame;  // asleep with no canvas and no pointer, seen now or before
};

State& S() {
    static State s;
    return s;
}

template <class I>
bool HasHandler(GameObject* go) {
    for (auto& c : go->Components())
        if (dynamic_cast<I*>(c.get()) && !c->IsDestroying() && c->IsActiveAndEnabled()) return true;
    return false;
}

/// Calls `fn` on every active receiver of interface I on `go`; a receiver destroyed by an earlier
/// one is skipped.
template <class I, class F>
void Execute(GameObject* go, F&& fn) {
    if (!go) return;
    // Receivers are gathered before the first call, because a callback may add or remove
    // components and disturb a loop over the live list.
    std::vector<Ref<Component>> receivers;
    for (auto& c : go->Components())
        if (dynamic_cast<I*>(c.get())) receivers.emplace_back(c.get());
    for (auto& r : receivers) {
        Component* c = r.Get();
        if (!c || c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
        try {
            fn(*dynamic_cast<I*>(c));
        } catch (const std::exception& e) {
            // A throwing receiver is logged and the remaining ones still get the event.
            Debug::LogError("UI event receiver on \"" + go->Name() + "\" threw: " + e.what());
        }
    }
}

template <class I>
GameObject* GetEventHandler(GameObject* go) {
    // Climbs from the hit object, so a press on a button's label finds the button. A null start
    // gives null.
    for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent())
        if (HasHandler<I>(t->GetGameObject())) return t->GetGameObject();
    return nullptr;
}

bool IsAncestorOrSelf(Transform* a, Transform* of) {
    for (Transform* t = of; t; t = t->Parent())
        if (t == a) return true;
    return false;
}

/// Sends exits from the object the pointer was over up to (not including) the first ancestor that
/// also contains `now`.
void HandleExit(PointerEventData& data, GameObject* now) {
    GameObject* old = data.pointerEnter.Get();
    if (old == now) return;
    // Stored before the exits are sent, so callbacks already see the new object. If the old one
    // has been destroyed, there is nobody left to tell and only this update happens.
    data.pointerEnter = now;
    if (!old) return;
    Ref<GameObject> nowRef(now);
    // Moving from Canvas/A/Icon to Canvas/B/Label sends exits to Icon and A and stops at Canvas,
    // which contains both. With `now` null or destroyed on the way, the exits go on up to the
    // root.
    for (Transform* t = old->GetTransform(); t;) {
        GameObject* nowLive = nowRef.Get();
        if (nowLive && IsAncestorOrSelf(t, nowLive->GetTransform())) break;
        // Taken before the callbacks, which may destroy or reparent this object.
        Ref<Transform> parent(t->Parent());
        Execute<IPointerExitHandler>(t->GetGameObject(),
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        t = parent.Get();
    }
}

void ProcessPress(PointerEventData& data, GameObject* hit) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.pressPosition = data.position;
    HandleExit(data, hit);
    GameObject* pressed = GetEventHandler<IPointerDownHandler>(hit);
    Ref<GameObject> pressedRef(pressed);
    // The drag target is looked up before OnPointerDown runs, so it follows the hierarchy as it
    // was when pressed; the Ref turns null if the callback destroys it.
    GameObject* drag = GetEventHandler<IDragHandler>(hit);
    Ref<GameObject> dragRef(drag);
    if (pressed)
        Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    else
        pressedRef = GetEventHandler<IPointerClickHandler>(hit);
    // Set only after OnPointerDown has returned; a receiver reading these fields during that call
    // does not yet see the new press. Without a down receiver the nearest click receiver counts as
    // pressed, so click-only objects still work.
    data.pointerPress = pressedRef;
    data.rawPointerPress = hit;
    data.pointerDrag = dragRef;
}

void ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    // A pointer that did not move this frame sends no drag events, even in the middle of a drag.
    if (!drag || data.delta.sqrMagnitude() <= 0) return;
    float threshold = S().dragThreshold;
    // Compares squared lengths to avoid a square root: with threshold 10, a travel of (6, 8) gives
    // 36 + 64 = 100 and starts the drag. OnDrag then follows in the same frame.
    if (!data.dragging && (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag target other than the pressed object, such as a list around a button, takes the press
    // over: the button gets its pointer up now and no click later. An object that is both keeps
    // the press and can still be clicked on release.
    if (GameObject* press = data.pointerPress.Get(); press && press != data.pointerDrag.Get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EndPress(PointerEventData& data, GameObject* hit, bool canceled) {
    // Local copies keep the targets of this release fixed even if a callback changes the event
    // data.
    Ref<GameObject> press = data.pointerPress;
    Ref<GameObject> drag = data.pointerDrag;
    bool dragging = data.dragging;
    if (canceled) {
        BaseEventData& base = data;
        Execute<ICancelHandler>(press.Get(), [&](ICancelHandler& h) { h.OnCancel(base); });
        // An object that is both pressed and dragged gets a single cancel.
        if (drag.Get() != press.Get())
            Execute<ICancelHandler>(drag.Get(), [&](ICancelHandler& h) { h.OnCancel(base); });
    }
    Execute<IPointerUpHandler>(press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The release must resolve to the pressed object through its click receiver: pressing a button
    // and releasing over its label counts, releasing over a neighbour does not. Checked after
    // pointer up, whose callback may have destroyed the object.
    if (!canceled && press.Get() && press.Get() == GetEventHandler<IPointerClickHandler>(hit) &&
        data.eligibleForClick)
        Execute<IPointerClickHandler>(press.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (dragging && drag.Get())
        Execute<IEndDragHandler>(drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared last, so the callbacks above can still read the press and drag state.
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
}

// Key that orders canvases as the hierarchy does: scene, then sibling indices from the root down.
std::vector<int> HierarchyPath(Transform* t) {
    std::vector<int> path;
    for (; t; t = t->Parent()) path.push_back(t->GetSiblingIndex());
    // Collected from the leaf up and then turned round: sibling index 2 under a root with index 1
    // gives {1, 2}.
    std::reverse(path.begin(), path.end());
    return path;
}

struct Candidate {
    RaycastResult result;
    int canvasRank;
};

// Walks the subtree parent first. `depth` is a reference, so numbering runs on through the whole
// root canvas, while `sortingOrder` is a copy, so a nested canvas changes it only for its own
// subtree. An inactive object hides its children too.
void Collect(Transform* t, int sortingOrder, int canvasRank, int& depth, Vector2 point, Camera* camera,
             std::vector<Candidate>& out) {
    GameObject* go = t->GetGameObject();
    if (!go->ActiveSelf()) return;
    if (auto* canvas = go->GetComponent<Canvas>(); canvas && canvas->Enabled() && !canvas->IsRootCanvas())
        sortingOrder = canvas->EffectiveSortingOrder();
    for (auto* g : go->GetComponents<Graphic>()) {
        // Counted before the filters, so graphics that cannot be hit still take up a depth.
        int d = depth++;
        if (!g->Enabled() || !g->RaycastTarget()) continue;
        auto* rt = go->GetRectTransform();
        if (!rt || !CanvasGroup::IsBlockingRaycasts(t)) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(rt, point, camera)) continue;
        out.push_back({RaycastResult{go, g, sortingOrder, d}, canvasRank});
    }
    for (auto* child : t->Children()) Collect(child, sortingOrder, canvasRank, depth, point, camera, out);
}

}  // namespace

void EventSystem::Install() {
    auto& s = S();
    if (s.installed) return;
    // Set once and left alone by Reset, so the handlers are not registered twice.
    s.installed = true;
    s.frame.Install(
        Phase::Input, [] { Process(); }, PhaseOrder::UI_EVENTS);
    Input::WakeOnInput(s.frame);
    Engine::AddResetHandler([] { Reset(); });
}

void EventSystem::Wake() {
    S().frame.Wake();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
    std::vector<Canvas*> roots;
    for (auto* c : Canvas::ActiveCanvases())
        if (c->IsActiveAndEnabled() && c->IsRootCanvas() && c->GetRectTransform()) roots.push_back(c);
    // The pair compares sorting order first, then the path element by element, which begins with
    // the scene handle. At equal order, {1, 0} comes before {1, 0, 2} and that before {1, 1}.
    std::vector<std::pair<std::pair<int, std::vector<int>>, Canvas*>> ordered;
    for (auto* c : roots) {
        Scene* scene = c->GetGameObject()->GetScene();
        std::vector<int> path = HierarchyPath(c->GetTransform());
        path.insert(path.begin(), scene ? scene->Handle() : 0);
        ordered.push_back({{c->SortingOrder(), std::move(path)}, c});
    }
    std::sort(ordered.begin(), ordered.end(), [](auto& a, auto& b) { return a.first < b.first; });

    std::vector<Candidate> hits;
    for (size_t rank = 0; rank < ordered.size(); ++rank) {
        Canvas* c = ordered[rank].second;
        c->UpdateLayout();
        int depth = 0;
        Collect(c->GetTransform(), c->SortingOrder(), int(rank), depth, screenPosition, c->EventCamera(),
                hits);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
        if (a.result.sortingOrder != b.result.sortingOrder)
            return a.result.sortingOrder > b.result.sortingOrder;
        // Depth restarts at 0 for each root canvas, so it may only decide between hits of the same
        // rank.
        if (a.canvasRank != b.canvasRank) return a.canvasRank > b.canvasRank;
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(h.result);
    return out;
}

void EventSystem::Process() {
    auto& s = S();
    // No canvas to lay out and no pointer, seen now or before: most frames of scenes without a UI. A
    // canvas enabled or input fed wakes the handler.
    if (Canvas::ActiveCanvases().empty() && s.pointers.empty() && Input::Pointers().empty()) {
        s.frame.Sleep();
        return;
    }
    Canvas::ForceUpdateCanvases();
    // A copy, so the loop does not depend on the input's list staying unchanged during callbacks.
    std::vector<PointerState> pointers = Input::Pointers();
    // Vanished pointers are forgotten without any event, and pointers from GetPointerEventData to
    // their data become invalid.
    std::erase_if(s.pointers, [&](auto& kv) {
        return std::none_of(pointers.begin(), pointers.end(), [&](auto& p) { return p.id == kv.first; });
    });
    for (const PointerState& p : pointers) {
        auto& slot = s.pointers[p.id];
        bool fresh = !slot;
        if (fresh) slot = std::make_unique<PointerEventData>();
        PointerEventData& data = *slot;
        data.ResetUsed();
        data.pointerId = p.id;
        // A new or newly pressed pointer has no meaningful previous position; a zero delta keeps a
        // touch landing elsewhere from looking like a jump.
        data.delta = fresh || p.down ? Vector2{} : p.position - data.position;
        data.position = p.position;
        // Done per pointer, so a later pointer sees the changes that callbacks of an earlier one
        // made.
        auto hits = RaycastAll(p.position);
        GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
        data.pointerCurrentRaycast = hit;

        // Down and up can arrive in the same frame; the press then runs first and the release
        // below can still produce a click.
        if (p.down) ProcessPress(data, hit);
        if (!p.up) {
            HandleExit(data, hit);
            if (!p.down) ProcessDrag(data);
        } else {
            if (!p.down) HandleExit(data, hit);
            EndPress(data, hit, p.canceled);
            if (p.id != 0) HandleExit(data, nullptr);  // a lifted finger is over nothing
        }
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it != S().pointers.end() && it->second->pointerCurrentRaycast.Get() != nullptr;
}

// The result is owned by the pointer table; look it up again each frame instead of keeping it.
const PointerEventData* EventSystem::GetPointerEventData(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it == S().pointers.end() ? nullptr : it->second.get();
}

float EventSystem::DragThreshold() {
    return S().dragThreshold;
}
void EventSystem::SetDragThreshold(float pixels) {
    // Negative values become 0, with which the first movement starts a drag.
    S().dragThreshold = pixels < 0 ? 0 : pixels;
}

void EventSystem::Reset() {
    // Drops presses and drags in progress without sending cancel, pointer up or exit.
    S().pointers.clear();
    S().dragThreshold = DEFAULT_DRAG_THRESHOLD;
}

}  // namespace engine

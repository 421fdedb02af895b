/*
 * Filters pointer notifications down to one followed pointer and passes them to the virtual
 * OnTouched operations, which raise the public events. A press starts following when no pointer is
 * followed, drags count only for that pointer, and its release stops following. `_touchType`
 * decides whether the touch ends at the release or at the end of the drag. The conversion helpers
 * share a canvas and camera that are looked up once and then kept.
 */
#include "framework/ui/TouchComponent.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/RectTransformUtility.h"

namespace tamsel {

engine::Canvas* TouchComponent::ParentCanvas() {
    // A flag rather than a null check, so a missing canvas is not searched for on every call. A
    // canvas added above later is therefore not noticed.
    if (!_parentCanvasSearched) {
        _parentCanvasSearched = true;
        _parentCanvas = GetComponentInParent<engine::Canvas>();
    }
    return _parentCanvas.Get();
}

engine::Camera* TouchComponent::Camera() {
    if (!_isInitCamera) {
        _isInitCamera = true;
        engine::Canvas* canvas = ParentCanvas();
        // In other render modes the camera stays null, and the conversions then work without one.
        if (canvas && canvas->GetRenderMode() == engine::RenderMode::ScreenSpaceCamera)
            _camera = canvas->WorldCamera();
    }
    return _camera.Get();
}

// Marks the camera as settled, so the canvas lookup cannot replace it; passing null also sticks.
void TouchComponent::InitCamera(engine::Camera* camera) {
    _camera = camera;
    _isInitCamera = true;
}

void TouchComponent::OnPointerDown(engine::PointerEventData& eventData) {
    if (!_interactable) return;
    // Every press is recorded, but a second finger raises no began call while the first is
    // followed.
    _touches.push_back(eventData);
    if (_touchPointerId == INVALID_POINTER_ID) {
        _touchPointerId = eventData.pointerId;
        OnTouchedBegan(eventData);
    }
}

void TouchComponent::OnDrag(engine::PointerEventData& eventData) {
    if (_interactable && eventData.pointerId == _touchPointerId) OnTouchedMoved(eventData);
}

void TouchComponent::OnPointerUp(engine::PointerEventData& eventData) {
    if (!_interactable) return;
    std::erase_if(_touches,
                  [&](const engine::PointerEventData& t) { return t.pointerId == eventData.pointerId; });
    if (eventData.pointerId != _touchPointerId) return;
    // The ended call comes before the id is cleared, so a handler can still read TouchPointerId.
    // Another finger still down is not taken over; following resumes with the next press.
    if (_touchType == TouchType::POINTER_UP) OnTouchedEnded(eventData);
    _touchPointerId = INVALID_POINTER_ID;
}

void TouchComponent::OnBeginDrag(engine::PointerEventData&) {}

void TouchComponent::OnEndDrag(engine::PointerEventData& eventData) {
    // The release came first and stopped following; with END_DRAG the touch ends only now.
    if (_touchPointerId == INVALID_POINTER_ID && _touchType == TouchType::END_DRAG) OnTouchedEnded(eventData);
}

// Reports any pointer that leaves, not just the followed one, and does not stop following: later
// drags of that pointer still arrive.
void TouchComponent::OnPointerExit(engine::PointerEventData& eventData) {
    if (_interactable) OnTouchedExit(eventData);
}

void TouchComponent::OnCancel(engine::BaseEventData& eventData) {
    if (_interactable) OnTouchedCancel(eventData);
}

// Forgets the touch without an ended call, so a listener that tracks began and ended must handle
// disabling itself.
void TouchComponent::OnDisable() {
    _touchPointerId = INVALID_POINTER_ID;
    _touches.clear();
}

// An override replaces the raise, here and in the four operations below; call the base version to
// keep the event going out.
void TouchComponent::OnTouchedBegan(const engine::PointerEventData& eventData) {
    if (OnTouchedBeganEvent.HasSubscribers()) OnTouchedBeganEvent.Raise(eventData, GetTransform());
}
void TouchComponent::OnTouchedMoved(const engine::PointerEventData& eventData) {
    if (OnTouchedMovedEvent.HasSubscribers()) OnTouchedMovedEvent.Raise(eventData, GetTransform());
}
void TouchComponent::OnTouchedEnded(const engine::PointerEventData& eventData) {
    if (OnTouchedEndedEvent.HasSubscribers()) OnTouchedEndedEvent.Raise(eventData, GetTransform());
}
void TouchComponent::OnTouchedCancel(const engine::BaseEventData& eventData) {
    if (OnTouchedCancelEvent.HasSubscribers()) OnTouchedCancelEvent.Raise(eventData, GetTransform());
}
void TouchComponent::OnTouchedExit(const engine::PointerEventData& eventData) {
    if (OnTouchedExitEvent.HasSubscribers()) OnTouchedExitEvent.Raise(eventData, GetTransform());
}

engine::Vector2 TouchComponent::ConvertPosToTransform(engine::Vector2 pos, engine::Transform* parent) {
    auto* rt = dynamic_cast<engine::RectTransform*>(parent ? parent : GetTransform());
    engine::Vector2 local;
    if (!rt || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, pos, Camera(), local))
        return {};
    return local;
}

engine::Vector2 TouchComponent::ConvertTo2DWorldPosition(engine::Vector2 pos) {
    engine::Camera* cam = Camera();
    if (!cam) return pos;
    engine::Vector3 w = cam->ScreenToWorldPoint({pos.x, pos.y, 0});
    return {w.x, w.y};
}

engine::Vector3 TouchComponent::ConvertToWorldPoint(engine::Vector2 pos) {
    // The screen's y goes into z, so (100, 200) becomes (100, 0, 200).
    engine::Vector3 screen{pos.x, 0, pos.y};
    engine::Camera* cam = Camera();
    return cam ? cam->ScreenToWorldPoint(screen) : screen;
}

engine::Vector2 TouchComponent::ScreenKoef(engine::Vector2 pos) const {
    float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    // A screen dimension of 0 gives 0 instead of a division by zero. On 1000 x 500 the point (250,
    // 500) gives (0.25, 1); points off the screen are not clamped and fall outside 0..1.
    return {w > 0 ? pos.x / w : 0, h > 0 ? pos.y / h : 0};
}

}  // namespace tamsel

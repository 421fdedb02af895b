/*
 * Turns pointer events into a pressed state, a tint and clicks. A press arms its pointer id, and a
 * click is raised only for an armed id; release and exit clear the pressed look but leave the id
 * armed for the click that may follow.
 */
#include "engine/core/ui/Button.h"

#include <algorithm>

#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/CanvasGroup.h"

namespace engine {

void Button::Awake() {
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Button::SetInteractable(bool v) {
    _interactable = v;
    if (!v) {
        _pressed = false;
        _armed.clear();
    }
    ApplyTint();
}

bool Button::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(GetTransform());
}

void Button::OnPointerDown(PointerEventData& eventData) {
    // Drops an old entry first, so an id is listed at most once and a refused press also disarms
    // it.
    std::erase(_armed, eventData.pointerId);
    if (!IsInteractable()) return;
    _armed.push_back(eventData.pointerId);
    _pressed = true;
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Button::OnPointerExit(PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    // Disarms even when the click is refused, so one press gives at most one click.
    bool armed = std::erase(_armed, eventData.pointerId) > 0;
    if (armed && IsInteractable()) OnClick.Raise();
}

// Repeated each frame because a canvas group above can change the result of IsInteractable without
// a call to this button.
void Button::Update() {
    ApplyTint();
}

void Button::OnDisable() {
    _pressed = false;
    _armed.clear();
    // ApplyTint would choose DisabledColor here once the button counts as inactive.
    if (_transition == Transition::ColorTint)
        if (Graphic* g = _targetGraphic.Get()) g->SetTint(NormalColor);
}

void Button::ApplyTint() {
    Graphic* g = _targetGraphic.Get();
    if (!g || _transition != Transition::ColorTint) return;
    g->SetTint(!IsInteractable() ? DisabledColor : _pressed ? PressedColor : NormalColor);
}

}  // namespace engine

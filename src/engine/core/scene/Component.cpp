/*
 * Switches a component on and off and forwards its coroutine requests to Engine. SetEnabled moves
 * the lifecycle state before it delivers the matching callback.
 */
#include "engine/core/scene/Component.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/scene/GameObject.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Only the flag changes here; no callback is due while the component is not awake or its
    // object is inactive.
    if (!IsAwake() || !_gameObject || !_gameObject->ActiveInHierarchy()) return;
    if (enabled && !IsOn()) {
        MoveToOn();
        Engine::Listen(this);
        // Cleared during this OnEnable, which comes from the switch and not from an object's
        // activation, then restored for an activation that may still be under way.
        const Component* enabling = std::exchange(_enablingWithObject, nullptr);
        OnEnable();
        _enablingWithObject = enabling;
        Engine::QueueStart(this);
    } else if (!enabled && IsOn()) {
        MoveToOff();
        Engine::Unlisten(this);
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroying && _gameObject && _gameObject->ActiveInHierarchy();
}

Coroutine Component::StartCoroutine(Routine<> routine) {
    return Engine::StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& c) {
    auto r = c.Lock();
    // A handle to another component's routine, or one that no longer locks, is ignored.
    if (r && r->host == this) r->Stop();
}

void Component::StopAllCoroutines() {
    Engine::StopRoutines(this);
}

}  // namespace engine

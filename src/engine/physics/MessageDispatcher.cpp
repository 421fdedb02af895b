/*
 * Delivers physics and mouse messages to the components of one object. Each public method wraps
 * its handler call in a lambda and passes it to one shared routine, which checks before every call
 * that the message still makes sense, because an earlier handler may have destroyed or deactivated
 * something.
 */
#include "engine/physics/MessageDispatcher.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/scene/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

template <class F>
void MessageDispatcher::Deliver(GameObject* target, const Ref<Collider>* other, F&& call) {
    if (!target || target->IsDestroying() || !target->ActiveInHierarchy()) return;
    Ref<GameObject> object(target);
    // A list of Refs taken up front: handlers may add or remove components, which could invalidate
    // an iteration over the live list. Components added meanwhile do not get this message.
    std::vector<Ref<Component>> receivers;
    receivers.reserve(target->Components().size());
    for (auto& c : target->Components())
        if (!c->IsDestroying()) receivers.emplace_back(c.get());
    for (auto& r : receivers) {
        Component* c = r.Get();
        if (!object || !object->ActiveInHierarchy()) return;
        // A target or other collider that is gone ends the delivery, whereas a dead component is
        // merely skipped. Mouse messages pass null for `other` and have no such collider to check.
        if (other && !PhysicsWorld::IsLive(*other)) return;
        if (!c || c->IsDestroying()) continue;
        // An exception is logged here, so one failing handler does not keep the message from the
        // remaining components.
        try {
            call(c);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("a physics message handler threw: ") + e.what());
        } catch (...) {
            Debug::LogError("a physics message threw an unknown exception");
        }
    }
}

void MessageDispatcher::TriggerEnter(GameObject* target, const Ref<Collider>& other) {
    Deliver(target, &other, [&other](Component* c) { c->OnTriggerEnter(other.Get()); });
}
void MessageDispatcher::TriggerExit(GameObject* target, const Ref<Collider>& other) {
    Deliver(target, &other, [&other](Component* c) { c->OnTriggerExit(other.Get()); });
}
void MessageDispatcher::CollisionEnter(GameObject* target, const Ref<Collider>& other,
                                       const Collision& collision) {
    Deliver(target, &other, [&collision](Component* c) { c->OnCollisionEnter(collision); });
}
void MessageDispatcher::MouseDown(GameObject* target) {
    Deliver(target, nullptr, [](Component* c) { c->OnMouseDown(); });
}
void MessageDispatcher::MouseUp(GameObject* target) {
    Deliver(target, nullptr, [](Component* c) { c->OnMouseUp(); });
}

}  // namespace engine

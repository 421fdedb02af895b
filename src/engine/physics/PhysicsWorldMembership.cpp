// Components coming and going: colliders and bodies registered when enabled and dropped when
// removed, and the queues that hand their changes to the next flush (colliders to attach, bodies to
// rebuild).

#include <cassert>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldState.h"

namespace engine {

using namespace bullet;

void PhysicsWorld::Add(Collider* c) {
    auto& s = S();
    assert(s.installed && "PhysicsWorld::Install was not called at the program's start");
    if (c->_registered) return;
    c->_registered = true;
    c->_worldIndex = s.colliders.size();
    s.colliders.push_back(c);
    if (!s.presence.empty()) LogPresence(c, true);
    MarkPending(c);
}

void PhysicsWorld::Remove(Collider* c) {
    if (!c->_registered && !c->_parked) return;
    Detach(c);
    if (c->_registered) {
        c->_registered = false;
        Unpend(c);
        SwapOut(S().colliders, c->_worldIndex, &Collider::_worldIndex);
        LogPresence(c, false);
    }
    c->_shape.reset();
}

void PhysicsWorld::MaterialChanged(Collider* c) {
    if (c->_object) ApplyMaterial(c->_object.get(), c->_material);
    Rigidbody* b = c->_body;
    if (b && b->_btBody && !b->_solids.empty() && b->_solids[0] == c)
        ApplyMaterial(b->_btBody.get(), c->_material);
}

void PhysicsWorld::Add(Rigidbody* b, bool withObject) {
    auto& s = S();
    assert(s.installed && "PhysicsWorld::Install was not called at the program's start");
    if (b->_registered) return;
    b->_registered = true;
    b->_worldIndex = s.bodies.size();
    s.bodies.push_back(b);
    // Queued directly: a parked body comes back through BuildBody without counting as changed.
    if (!b->_dirty) QueueRebuild(b);
    // Colliders below may move from a parent body or from the static world to this one; when the
    // object itself just turned active, each of them registers (and is queued) on its own enable.
    if (!withObject)
        for (auto* c : b->GetComponentsInChildren<Collider>()) MarkPending(c);
}

void PhysicsWorld::Remove(Rigidbody* b) {
    if (b->Parked()) {
        TakeOutOfWorld(b);
        b->MoveTo(BodyState::Out);
        ForgetBody(b);
        b->_solids.clear();
        b->_btBody.reset();
        b->_ownShape.reset();
    }
    // A parked body enabled again is registered while it waits: that goes too.
    if (!b->_registered) return;
    KeepVelocities(b);
    TakeOutOfWorld(b);
    b->_registered = false;
    Undirty(b);
    SwapOut(S().bodies, b->_worldIndex, &Rigidbody::_worldIndex);
    // Its colliders fall back to a parent body or become static.
    if (b->_attached > 0)
        for (auto* c : S().colliders)
            if (c->_body == b) {
                Detach(c);
                MarkPending(c);
            }
    ForgetBody(b);
    b->_solids.clear();
    b->_btBody.reset();
    b->_ownShape.reset();
}

void PhysicsWorld::MarkDirty(Rigidbody* b) {
    if (b->Parked()) b->_parkStale = true;
    if (b->_dirty || !b->_registered) return;
    QueueRebuild(b);
}

}  // namespace engine

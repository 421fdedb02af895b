// Parking: a collider or body whose object went inactive (a pooled object returned) keeps its Bullet
// objects and shape, so that its return costs no rebuild. A collider waits outside the world. A body
// stays in the world as it was until the next flush (parked in place), so one handed out again
// before then never leaves; the flush then hides it in the world (out of the simulation, of every
// pair and query) or, for a loose body, takes it out. Its return checks that the parked objects
// still fit, and builds anew when they do not.

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldState.h"

namespace engine {

using namespace bullet;

void PhysicsWorld::Park(Collider* c) {
    if (!c->_registered) return;
    Rigidbody* b = c->_body;
    // Still parked: enabled again and disabled before the world took it back, so its parked
    // objects are as they were and wait on (Attach checks them when it does come back).
    GameObject* go = c->GetGameObject();
    bool keep = (!c->_pending || c->_parked) && !go->ActiveInHierarchy() &&
                (!b || b->GetGameObject() == go || !b->GetGameObject()->ActiveInHierarchy());
    if (!keep) {
        Remove(c);
        return;
    }
    auto& s = S();
    c->_registered = false;
    SwapOut(s.colliders, c->_worldIndex, &Collider::_worldIndex);
    if (c->_parked) {
        Unpend(c);
        LogPresence(c, false);
        return;
    }
    if (c->_object) {
        BtWorld().removeCollisionObject(c->_object.get());
        SwapOut(s.standalone, c->_standaloneIndex, &Collider::_standaloneIndex);
    }
    c->_parked = true;
    c->_parkStale = false;
    c->_parkedIndex = s.parked.size();
    s.parked.push_back(c);
    LogPresence(c, false);
}

void PhysicsWorld::Park(Rigidbody* b) {
    if (!b->_registered) return;
    // Still parked (see Park(Collider*)): only the registration goes.
    bool keep = !b->GetGameObject()->ActiveInHierarchy() && (b->Parked() || (!b->_dirty && b->_btBody));
    if (!keep) {
        Remove(b);
        return;
    }
    auto& s = S();
    if (b->_state == BodyState::Simulated) {
        b->MoveTo(BodyState::ParkedInPlace);
        b->_parkedIndex = s.parkedInPlace.size();
        s.parkedInPlace.push_back(b);
        b->_parkStale = false;
    } else if (b->_state == BodyState::Out) {
        b->MoveTo(BodyState::ParkedOutside);
        b->_parkStale = false;
    }
    b->_registered = false;
    Undirty(b);
    SwapOut(s.bodies, b->_worldIndex, &Rigidbody::_worldIndex);
    // A returning body starts at rest unless given a velocity while away.
    b->_velocity = b->_angularVelocity = b->_pendingForce = b->_pendingTorque = Vector3::zero();
}

void PhysicsWorld::LeaveParkedList(Rigidbody* b) {
    auto& s = S();
    if (b->_state == BodyState::ParkedInPlace)
        SwapOut(s.parkedInPlace, b->_parkedIndex, &Rigidbody::_parkedIndex);
    else if (b->_state == BodyState::ParkedHidden)
        SwapOut(s.parkedHidden, b->_parkedIndex, &Rigidbody::_parkedIndex);
}

void PhysicsWorld::SettleParked() {
    auto& inPlace = S().parkedInPlace;
    for (auto* b : inPlace) SettleParked(b);
    inPlace.clear();
}

void PhysicsWorld::SettleParked(Rigidbody* b) {
    btRigidBody* rb = b->_btBody.get();
    // A loose body leaves in constant time, and one kept would stay on the list rays and moving
    // objects walk.
    if (LayeredBroadphase::IsLoose(rb->getBroadphaseHandle())) {
        BtWorld().removeRigidBody(rb);
        b->MoveTo(BodyState::ParkedOutside);
        return;
    }
    // Out of the simulation (its motion is set afresh on return) and out of every pair and query.
    rb->forceActivationState(DISABLE_SIMULATION);
    btBroadphaseProxy* proxy = rb->getBroadphaseHandle();
    proxy->m_collisionFilterGroup = 0;
    proxy->m_collisionFilterMask = 0;
    auto& w = *S().w;
    w.broadphase.Hide(proxy, &w.dispatcher);
    b->MoveTo(BodyState::ParkedHidden);
    b->_parkedIndex = S().parkedHidden.size();
    S().parkedHidden.push_back(b);
}

void PhysicsWorld::ForgetBody(Rigidbody* b) {
    if (b->_attached == 0) return;
    for (auto* c : S().parked)
        if (c->_body == b) {
            SetBody(c, nullptr);
            c->_parkStale = true;
        }
}

bool PhysicsWorld::Restore(Collider* c) {
    if (c->_parkStale || !c->_shape) return false;
    Rigidbody* b = FindBody(c);
    if (b != c->_body || (b && !b->Parked())) return false;
    const bool solid = b && !c->_isTrigger;
    if (solid != (b && std::find(b->_solids.begin(), b->_solids.end(), c) != b->_solids.end())) return false;
    if (!solid && !c->_object) return false;
    if (Vector3 scale = c->GetTransform()->LossyScale(); !(scale == c->_shapeScale) && !Reshape(c, scale))
        return false;
    auto& s = S();
    SwapOut(s.parked, c->_parkedIndex, &Collider::_parkedIndex);
    c->_parked = false;
    c->_syncedVersion = c->GetTransform()->Version();
    if (solid) return true;  // back with its body
    btCollisionObject* obj = c->_object.get();
    obj->setWorldTransform(ColliderPose(c));
    if (!c->_isTrigger) obj->setActivationState(ISLAND_SLEEPING);
    int layer = c->GetGameObject()->Layer();
    BtWorld().addCollisionObject(obj, GroupOf(layer), CollisionMask(layer));
    c->_standaloneIndex = s.standalone.size();
    s.standalone.push_back(c);
    return true;
}

bool PhysicsWorld::CanRestore(const Rigidbody* b) {
    if (b->_parkStale || !b->_btBody) return false;
    for (auto* c : b->_solids)
        if (c->_parked || !c->_registered) return false;
    // The compound holds each solid where it stood relative to the body when it was built.
    if (b->_ownShape && b->_ownShape->isCompound()) {
        auto* compound = static_cast<const btCompoundShape*>(b->_ownShape.get());
        if (compound->getNumChildShapes() != static_cast<int>(b->_solids.size())) return false;
        btTransform inverse = BodyPose(b->GetTransform()).inverse();
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            btTransform now = inverse * ColliderPose(b->_solids[i]);
            const btTransform& then = compound->getChildTransform(i);
            if (compound->getChildShape(i) != b->_solids[i]->_shape.get() ||
                (now.getOrigin() - then.getOrigin()).length2() > 1e-8f ||
                std::fabs(now.getRotation().dot(then.getRotation())) < 1 - 1e-6f)
                return false;
        }
    } else if (b->_solids.size() == 1 && b->_btBody->getCollisionShape() != b->_solids[0]->_shape.get()) {
        return false;
    }
    return true;
}

void PhysicsWorld::Restore(Rigidbody* b) {
    Transform* t = b->GetTransform();
    btRigidBody* rb = b->_btBody.get();
    int layer = b->GetGameObject()->Layer();
    // Back before the flush: it never went out of its pairs, unless its collision layers changed.
    bool stayed = false;
    if (b->_state == BodyState::ParkedInPlace) {
        LeaveParkedList(b);
        const btBroadphaseProxy* proxy = rb->getBroadphaseHandle();
        stayed = proxy->m_collisionFilterGroup == GroupOf(layer) &&
                 proxy->m_collisionFilterMask == CollisionMask(layer);
        if (!stayed) SettleParked(b);
    }
    const bool hidden = b->_state == BodyState::ParkedHidden;
    btTransform pose = BodyPose(t);
    const bool moved = stayed && !(pose == rb->getWorldTransform());
    rb->setWorldTransform(pose);
    rb->setInterpolationWorldTransform(pose);
    rb->clearForces();
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    rb->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    rb->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    if (stayed || hidden) {
        // Woken where it waited: as the world would set it up on adding it.
        auto& w = *S().w;
        rb->forceActivationState(b->_isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        rb->setDeactivationTime(0);
        if (!b->_isKinematic && b->_useGravity && !(rb->getGravity() == w.world.getGravity()))
            rb->setGravity(w.world.getGravity());
    }
    if (stayed) {
        // Moved meanwhile: as any body set to a new pose.
        if (moved) BtWorld().updateSingleAabb(rb);
    } else if (hidden) {
        LeaveParkedList(b);
        auto& w = *S().w;
        btBroadphaseProxy* proxy = rb->getBroadphaseHandle();
        proxy->m_collisionFilterGroup = GroupOf(layer);
        proxy->m_collisionFilterMask = CollisionMask(layer);
        // The bounds the world gives a body it adds: the shape's at its pose.
        btVector3 aabbMin, aabbMax;
        rb->getCollisionShape()->getAabb(pose, aabbMin, aabbMax);
        w.broadphase.Rejoin(proxy, aabbMin, aabbMax, &w.dispatcher);
    } else {
        BtWorld().addRigidBody(rb, GroupOf(layer), CollisionMask(layer));
    }
    b->MoveTo(BodyState::Simulated);
    if (!b->_useGravity) rb->setGravity(btVector3(0, 0, 0));
    if (!b->_isKinematic) {
        if (!(b->_velocity == Vector3::zero())) rb->setLinearVelocity(Bt(b->_velocity));
        if (!(b->_angularVelocity == Vector3::zero())) rb->setAngularVelocity(Bt(b->_angularVelocity));
        if (!(b->_pendingForce == Vector3::zero())) rb->applyCentralForce(Bt(b->_pendingForce));
        if (!(b->_pendingTorque == Vector3::zero())) rb->applyTorque(Bt(b->_pendingTorque));
        rb->activate(true);
    }
    b->_pendingForce = b->_pendingTorque = Vector3::zero();
    b->_syncedVersion = t->Version();
}

}  // namespace engine

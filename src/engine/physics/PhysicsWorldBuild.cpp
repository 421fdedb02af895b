// The Bullet objects built for the components: a collider attached to its body or standing in the
// static world on its own, a body's shape (its one solid's, a compound of several, or empty) and
// settings, a shape swapped for a rescaled one, and the objects taken apart again.

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldState.h"

namespace engine {

using namespace bullet;

void PhysicsWorld::SetBody(Collider* c, Rigidbody* b) {
    if (c->_body) --c->_body->_attached;
    c->_body = b;
    if (b) ++b->_attached;
}

void PhysicsWorld::TakeOutOfWorld(Rigidbody* b) {
    switch (b->_state) {
        case BodyState::Simulated:
            BtWorld().removeRigidBody(b->_btBody.get());
            b->MoveTo(BodyState::Out);
            break;
        case BodyState::ParkedInPlace:
        case BodyState::ParkedHidden:
            LeaveParkedList(b);
            BtWorld().removeRigidBody(b->_btBody.get());
            b->MoveTo(BodyState::ParkedOutside);
            break;
        case BodyState::Out:
        case BodyState::ParkedOutside:
            break;
    }
}

void PhysicsWorld::Detach(Collider* c) {
    if (c->_parked) {
        SwapOut(S().parked, c->_parkedIndex, &Collider::_parkedIndex);
        c->_parked = false;
        c->_object.reset();  // outside the world already
    } else if (c->_object) {
        BtWorld().removeCollisionObject(c->_object.get());
        c->_object.reset();
        SwapOut(S().standalone, c->_standaloneIndex, &Collider::_standaloneIndex);
    }
    if (Rigidbody* b = c->_body) {
        if (auto it = std::find(b->_solids.begin(), b->_solids.end(), c); it != b->_solids.end()) {
            b->_solids.erase(it);
            b->_parkStale = true;
            // The body may hold this collider's shape: out of the world until rebuilt.
            KeepVelocities(b);
            TakeOutOfWorld(b);
            MarkDirty(b);
        }
        SetBody(c, nullptr);
    }
}

void PhysicsWorld::AddObjectToWorld(Collider* c) {
    auto obj = std::make_unique<btCollisionObject>();
    ++S().built;
    obj->setCollisionShape(c->_shape.get());
    obj->setWorldTransform(ColliderPose(c));
    obj->setUserPointer(c);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c->_isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj->setCollisionFlags(flags);
    ApplyMaterial(obj.get(), c->_material);
    obj->setUserIndex(c->_body ? ATTACHED_TRIGGER : STATIC_COLLIDER);
    // Only static solids stand alone, so such an object is never dynamic.
    obj->setUserIndex2(c->InstanceId());
    obj->setUserIndex3(c->_isTrigger ? TAG_TRIGGER : 0);
    // Static solids rest like Bullet's static bodies; triggers keep testing sleeping bodies.
    if (!c->_isTrigger) obj->setActivationState(ISLAND_SLEEPING);
    int layer = c->GetGameObject()->Layer();
    BtWorld().addCollisionObject(obj.get(), GroupOf(layer), CollisionMask(layer));
    c->_object = std::move(obj);
    c->_standaloneIndex = S().standalone.size();
    S().standalone.push_back(c);
    c->_syncedVersion = c->GetTransform()->Version();
}

void PhysicsWorld::Attach(Collider* c) {
    if (c->_parked && Restore(c)) return;
    Detach(c);
    Vector3 scale = c->GetTransform()->LossyScale();
    if (!c->_shape || !(scale == c->_shapeScale)) {
        c->_shape = c->MakeShape(scale);
        c->_shapeScale = scale;
        ++S().built;
    }
    SetBody(c, FindBody(c));
    if (c->_body && !c->_isTrigger) {
        c->_body->_solids.push_back(c);
        c->_body->_parkStale = true;
        KeepVelocities(c->_body);
        TakeOutOfWorld(c->_body);
        MarkDirty(c->_body);
        c->_syncedVersion = c->GetTransform()->Version();
    } else {
        AddObjectToWorld(c);
    }
}

void PhysicsWorld::BuildBody(Rigidbody* b) {
    auto& world = BtWorld();
    if (b->Parked()) {
        if (CanRestore(b)) {
            Restore(b);
            return;
        }
        // Built anew; solids still parked leave the body and attach anew when they return.
        TakeOutOfWorld(b);
        b->MoveTo(BodyState::Out);
        std::erase_if(b->_solids, [](Collider* c) {
            if (!c->_parked) return false;
            SetBody(c, nullptr);
            c->_parkStale = true;
            return true;
        });
    }
    TakeOutOfWorld(b);
    Transform* t = b->GetTransform();
    btCollisionShape* shape;
    std::unique_ptr<btCollisionShape> own;
    if (b->_solids.size() == 1 && b->_solids[0]->GetGameObject() == b->GetGameObject() &&
        b->_solids[0]->Center() == Vector3::zero()) {
        shape = b->_solids[0]->_shape.get();
    } else if (b->_solids.empty()) {
        own = std::make_unique<btEmptyShape>();
        shape = own.get();
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b->_solids.size()));
        btTransform inverse = BodyPose(t).inverse();
        for (auto* c : b->_solids) compound->addChildShape(inverse * ColliderPose(c), c->_shape.get());
        shape = compound.get();
        own = std::move(compound);
    }
    float mass = b->_isKinematic ? 0.0f : b->_mass;
    btVector3 inertia(0, 0, 0);
    if (!b->_isKinematic) {
        if (b->_solids.empty())
            inertia = btVector3(1, 1, 1) * (mass / 6.0f);
        else
            shape->calculateLocalInertia(mass, inertia);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = BodyPose(t);
    auto body = std::make_unique<Body>(info);
    ++S().built;
    body->setUserPointer(b);
    body->setUserIndex(BODY);
    ApplyMaterial(body.get(), b->_solids.empty() ? PhysicsMaterial{} : b->_solids[0]->_material);
    // Every change to the solids or to kinematic rebuilds the body, so the tags stay true.
    body->setUserIndex2(b->_solids.size() == 1 ? b->_solids[0]->InstanceId() : 0);
    body->setUserIndex3(b->_isKinematic ? 0 : TAG_DYNAMIC);
    int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b->_isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(flags);
    if (!b->_useGravity) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (b->_isKinematic) body->setActivationState(DISABLE_DEACTIVATION);
    b->_btBody = std::move(body);
    b->_ownShape = std::move(own);
    b->ApplyDamping();
    int layer = b->GetGameObject()->Layer();
    world.addRigidBody(b->_btBody.get(), GroupOf(layer), CollisionMask(layer));
    b->MoveTo(BodyState::Simulated);
    btRigidBody* rb = b->_btBody.get();
    if (!b->_useGravity) rb->setGravity(btVector3(0, 0, 0));
    if (!b->_isKinematic) {
        rb->setLinearVelocity(Bt(b->_velocity));
        rb->setAngularVelocity(Bt(b->_angularVelocity));
        if (!(b->_pendingForce == Vector3::zero())) rb->applyCentralForce(Bt(b->_pendingForce));
        if (!(b->_pendingTorque == Vector3::zero())) rb->applyTorque(Bt(b->_pendingTorque));
    }
    b->_pendingForce = b->_pendingTorque = Vector3::zero();
    b->_syncedVersion = t->Version();
}

bool PhysicsWorld::Reshape(Collider* c, Vector3 scale) {
    btCollisionObject* holder = c->_object.get();
    Rigidbody* b = c->_body;
    if (!holder) {
        // A solid whose body uses its shape directly; a compound child needs the compound rebuilt.
        if (!b || !b->_btBody || b->_solids.size() != 1 || b->_btBody->getCollisionShape() != c->_shape.get())
            return false;
        holder = b->_btBody.get();
    }
    auto shape = c->MakeShape(scale);
    // Pair algorithms are chosen by shape type: only a shape of the same type may take the old one's place.
    if (!c->_shape || shape->getShapeType() != c->_shape->getShapeType()) return false;
    // A body parked in place leaves the world now: it comes back as one parked across a step, with
    // bounds worked out afresh for its new shape.
    if (!c->_object && b->_state == BodyState::ParkedInPlace) {
        LeaveParkedList(b);
        SettleParked(b);
    }
    holder->setCollisionShape(shape.get());
    if (!c->_object && !b->_isKinematic) {
        btRigidBody* rb = b->_btBody.get();
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(b->_mass, inertia);
        rb->setMassProps(b->_mass, inertia);
        rb->updateInertiaTensor();
    }
    ++S().built;
    c->_shape = std::move(shape);
    c->_shapeScale = scale;
    return true;
}

}  // namespace engine

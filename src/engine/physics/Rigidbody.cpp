/*
 * Reads and drives a body whether or not its Bullet body is in the world. Pose goes through the
 * transform, while velocities and forces go to Bullet when the body is current and otherwise wait
 * in fields. Enabling, disabling and destroying are handed to PhysicsWorld; changes of mass,
 * gravity or kinematic mode mark the body dirty for a rebuild. Those setters copy live velocities
 * into the fields before marking, because afterwards the getters read the fields.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/scene/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
btVector3 Bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 V(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Bullet damps by (1 - d)^dt; this keeps the loss per step of `dt` seconds at drag × dt.
float Damping(float drag, float dt) {
    // The cap keeps the base of the power above zero when drag × dt reaches 1. With drag 2 and a
    // 0.02 s step, 0.04 is lost per step, so the result is 1 - 0.96^50, about 0.87.
    float perStep = std::clamp(drag * dt, 0.0f, 0.999f);
    return 1.0f - std::pow(1.0f - perStep, 1.0f / dt);
}
}  // namespace

Rigidbody::Rigidbody() : Component(TYPE_TAG, true) {}

Rigidbody::~Rigidbody() {
    PhysicsWorld::Remove(this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Add(this, EnablingWithObject());
}
void Rigidbody::OnDisable() {
    PhysicsWorld::Park(this);
}
void Rigidbody::OnDestroy() {
    PhysicsWorld::Remove(this);
}

// The transform carries the body's pose after each step and any move made since.
Vector3 Rigidbody::Position() const {
    return GetTransform()->Position();
}

void Rigidbody::SetPosition(Vector3 position) {
    GetTransform()->SetPosition(position);
}

Quaternion Rigidbody::Rotation() const {
    return GetTransform()->Rotation();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    GetTransform()->SetRotation(rotation);
}

Vector3 Rigidbody::Velocity() const {
    // A dirty body answers from the field, which is what outlives the rebuild; a kinematic one
    // reports zero.
    if (Current() && !_isKinematic) return V(_btBody->getLinearVelocity());
    return _isKinematic ? Vector3::zero() : _velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    // Stored whatever the state, so a body outside the world or awaiting a rebuild keeps it. A
    // zero velocity is passed on without waking a sleeping body.
    _velocity = velocity;
    if (Live() && !_isKinematic) {
        _btBody->setLinearVelocity(Bt(velocity));
        if (!(velocity == Vector3::zero())) _btBody->activate(true);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    if (Current() && !_isKinematic) return V(_btBody->getAngularVelocity());
    return _isKinematic ? Vector3::zero() : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    _angularVelocity = angularVelocity;
    if (Live() && !_isKinematic) {
        _btBody->setAngularVelocity(Bt(angularVelocity));
        if (!(angularVelocity == Vector3::zero())) _btBody->activate(true);
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (_isKinematic) return;
    switch (mode) {
        case ForceMode::Acceleration:
            // Cancels the later division by mass: acceleration 3 on mass 2 becomes force 6, then
            // takes the Force path.
            force = force * _mass;
            [[fallthrough]];
        case ForceMode::Force:
            if (Current()) {
                _btBody->applyCentralForce(Bt(force));
                _btBody->activate(true);
            } else {
                // Summed here, because a force given to a Bullet body about to be replaced would
                // go with it.
                _pendingForce += force;
            }
            break;
        case ForceMode::Impulse:
            // An impulse of 10 on mass 2 adds 5 to the velocity; the getter and setter also cover
            // a body that is not current.
            SetVelocity(Velocity() + force / _mass);
            break;
        case ForceMode::VelocityChange:
            SetVelocity(Velocity() + force);
            break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (_isKinematic) return;
    switch (mode) {
        case ForceMode::Acceleration:
            torque = torque * _mass;
            [[fallthrough]];
        case ForceMode::Force:
            if (Current()) {
                _btBody->applyTorque(Bt(torque));
                _btBody->activate(true);
            } else {
                _pendingTorque += torque;
            }
            break;
        case ForceMode::Impulse:
            if (Current()) {
                _btBody->applyTorqueImpulse(Bt(torque));
                _btBody->activate(true);
            } else {
                _angularVelocity += torque / _mass;
            }
            break;
        case ForceMode::VelocityChange:
            SetAngularVelocity(AngularVelocity() + torque);
            break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    if (Live() && !_isKinematic) {
        // Read before the flag flips and the body turns dirty, while Velocity() can still ask
        // Bullet.
        _velocity = Velocity();
        _angularVelocity = AngularVelocity();
    }
    if (kinematic) _velocity = _angularVelocity = Vector3::zero();
    _isKinematic = kinematic;
    PhysicsWorld::MarkDirty(this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (_useGravity == useGravity) return;
    if (Live()) {
        _velocity = Velocity();
        _angularVelocity = AngularVelocity();
    }
    _useGravity = useGravity;
    PhysicsWorld::MarkDirty(this);
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps the divisions by mass in AddForce and AddTorque away from zero.
    mass = std::max(mass, 1e-4f);
    if (_mass == mass) return;
    if (Live()) {
        _velocity = Velocity();
        _angularVelocity = AngularVelocity();
    }
    _mass = mass;
    PhysicsWorld::MarkDirty(this);
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    ApplyDamping();
}

void Rigidbody::ApplyDamping() {
    // With no Bullet body the drag just stays in its field. Damping depends on the step length, so
    // the step used is recorded.
    if (!_btBody) return;
    _dampingStep = Time::FixedDeltaTime();
    _btBody->setDamping(Damping(_drag, _dampingStep), Damping(_angularDrag, _dampingStep));
}

bool Rigidbody::IsSleeping() const {
    return Live() && !_isKinematic && !_btBody->isActive();
}

void Rigidbody::Sleep() {
    if (!Live() || _isKinematic) return;
    // Motion is cleared first, so the body does not resume its old speed when woken.
    _btBody->setLinearVelocity(btVector3(0, 0, 0));
    _btBody->setAngularVelocity(btVector3(0, 0, 0));
    _btBody->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (Live()) _btBody->activate(true);
}

}  // namespace engine

/*
 * Carries changes of a collider's settings and lifecycle to the physics world. Setters ignore an
 * unchanged value; otherwise a registered collider is marked pending, and a parked one is flagged
 * for its return. Enabling adds the collider, disabling parks it and destroying removes it.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldState.h"  // MarkPending is inline there

namespace engine {

Collider::Collider() : Component(TYPE_TAG, true) {}

// May follow a removal in OnDestroy, so Remove has to accept a collider that is already out.
Collider::~Collider() {
    PhysicsWorld::Remove(this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    if (_registered) PhysicsWorld::MarkPending(this);
    if (_parked) _parkStale = true;
}

void Collider::SetCenter(Vector3 center) {
    if (_center == center) return;
    _center = center;
    if (_registered) PhysicsWorld::MarkPending(this);
    if (_parked) _parkStale = true;
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    PhysicsMaterial m{std::max(0.0f, material.friction), std::clamp(material.restitution, 0.0f, 1.0f)};
    if (!(m.friction >= 0)) m.friction = _material.friction;  // NaN
    // NaN passes through the clamp, and the previous restitution then stays.
    if (!(m.restitution >= 0)) m.restitution = _material.restitution;
    if (m == _material) return;
    _material = m;
    PhysicsWorld::MaterialChanged(this);
}

void Collider::SetMargin(float margin) {
    // The negated test catches NaN too. With every negative stored as -1, going from -1 to -3
    // rebuilds nothing.
    if (!(margin >= 0)) margin = -1;
    if (_margin == margin) return;
    _margin = margin;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (_registered || _parked) _shapeScale = Vector3(-1, -1, -1);  // forces a new shape
    if (_registered) PhysicsWorld::MarkPending(this);
}

void Collider::OnEnable() {
    PhysicsWorld::Add(this);
}

void Collider::OnDisable() {
    PhysicsWorld::Park(this);
}

void Collider::OnDestroy() {
    PhysicsWorld::Remove(this);
}

}  // namespace engine

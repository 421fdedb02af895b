#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() : Component(TYPE_TAG) {}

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

/*
 * Builds the Bullet sphere for a collider and reports radius changes.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    if (_radius == radius) return;
    _radius = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 scale) const {
    // Signs are dropped: radius 0.5 at scale (1, -3, 2) gives 1.5.
    float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return std::make_unique<btSphereShape>(std::max(1e-4f, std::abs(_radius) * s));
}

}  // namespace engine

#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    if (_size == size) return;
    _size = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale) const {
    constexpr float MIN_HALF = 1e-4f;
    btVector3 half(std::max(MIN_HALF, std::abs(_size.x * scale.x) * 0.5f),
                   std::max(MIN_HALF, std::abs(_size.y * scale.y) * 0.5f),
                   std::max(MIN_HALF, std::abs(_size.z * scale.z) * 0.5f));
    auto shape = std::make_unique<btBoxShape>(half);
    // The margin lies inside the box; small debris needs a smaller one to keep its size.
    float smallest = std::min({half.x(), half.y(), half.z()});
    shape->setMargin(Margin() >= 0 ? std::min(Margin(), smallest) : std::min(0.04f, smallest * 0.25f));
    return shape;
}

}  // namespace engine

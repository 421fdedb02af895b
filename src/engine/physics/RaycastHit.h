#pragma once

#include "engine/core/math/Vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// One ray hit. The pointers are valid until the objects are destroyed.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    /// The body the collider belongs to, or null for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The rigid body's transform when there is one, else the collider's.
    Transform* transform = nullptr;
};

}  // namespace engine

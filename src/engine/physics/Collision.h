#pragma once

#include "engine/core/math/Vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

/// A new contact as seen by one side: everything names the other side.
struct Collision {
    Collider* collider = nullptr;
    /// The other collider's body, or null for a static collider.
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
    GameObject* gameObject = nullptr;
    /// A world point of the contact.
    Vector3 point;
    /// Velocity of the other side relative to this one at the contact, just before it was resolved.
    Vector3 relativeVelocity;
};

}  // namespace engine

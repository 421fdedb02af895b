#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "engine/physics/PhysicsMaterial.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;

/// A collision shape on its object. Without a Rigidbody on the object or a parent it is static;
/// a solid collider under a body becomes part of the body's shape. A trigger has no contact
/// response and reports OnTriggerEnter/OnTriggerExit instead. The object's world scale scales the
/// shape. Moving a collider relative to its body, or re-parenting it under another body, takes
/// effect when it is next enabled.
class Collider : public Component {
  public:
    static constexpr uint8_t TYPE_TAG = 2;  // Component::TypeTag, shared by every collider class

    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    /// Offset of the shape in the object's local space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    /// Friction and restitution; a body made of several solids takes its first solid's.
    const PhysicsMaterial& Material() const { return _material; }
    /// Takes effect at once; friction below 0 counts as 0, restitution is kept within 0 to 1.
    void SetMaterial(const PhysicsMaterial& material);
    /// Bullet's collision margin in world units; negative (the default) leaves it to the shape.
    float Margin() const { return _margin; }
    void SetMargin(float margin);
    /// The body this collider belongs to, or null while it is static or disabled.
    Rigidbody* AttachedRigidbody() const { return _body; }

  protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// A new shape for the given world scale, centred on the origin.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const = 0;
    /// Subclasses call it when a dimension changes.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;

    bool _isTrigger = false;
    Vector3 _center;
    PhysicsMaterial _material;
    float _margin = -1;

    bool _registered = false;  // enabled and known to the world
    bool _pending = false;     // attachment to be worked out before the next step or query
    size_t _pendingIndex = 0;  // place in the pending queue while `_pending`
    size_t _worldIndex = 0;
    Rigidbody* _body = nullptr;
    std::unique_ptr<btCollisionShape> _shape;
    Vector3 _shapeScale;
    /// Its own collision object: a static collider, or a trigger (attached or not).
    std::unique_ptr<btCollisionObject> _object;
    size_t _standaloneIndex = 0;  // place among the colliders that have `_object`
    // Parked: its object went inactive; the Bullet objects wait outside the world for its return.
    bool _parked = false;
    bool _parkStale = false;  // changed while parked: built anew on return
    size_t _parkedIndex = 0;
    size_t _presenceIndex = 0;  // place of its last entry in the world's log of comings and goings
    uint64_t _syncedVersion = 0;
};

}  // namespace engine

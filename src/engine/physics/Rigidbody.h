#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"

class btRigidBody;
class btCollisionShape;

namespace engine {

class Collider;

enum class ForceMode {
    Force,          // newtons, over the next physics step
    Acceleration,   // like Force, ignoring mass
    Impulse,        // newton-seconds, at once
    VelocityChange  // like Impulse, ignoring mass
};

/// A simulated body made of the solid colliders on its object and its children (down to the next
/// body). A dynamic body writes its pose back to its transform after each physics step; a
/// kinematic one follows its transform and pushes dynamic bodies out of its way. The centre of
/// mass is the object's origin. Velocities are world units per second, angular ones radians per
/// second.
class Rigidbody : public Component {
  public:
    static constexpr uint8_t TYPE_TAG = 1;  // Component::TypeTag

    Rigidbody();
    ~Rigidbody() override;

    Vector3 Position() const;
    /// Teleports the body and its transform.
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);
    float Speed() const { return Velocity().magnitude(); }

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// Torque in the body's own axes.
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    /// Kilograms; at least 1e-4.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// Linear damping per second: 0 keeps the velocity, larger values slow the body down.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;

    /// Where the Bullet body stands. The three parked states are a body whose object went inactive,
    /// its Bullet body kept for its return; they differ in where it waits.
    enum class BodyState : uint8_t {
        Out,            // not in Bullet's world: not built yet, waiting for a rebuild, or dropped
        Simulated,      // in Bullet's world and stepped
        ParkedInPlace,  // parked since the last flush, left in the world as it was: a return before it costs
                        // nothing
        ParkedHidden,   // parked across a flush, kept in the world: not simulated, in no pair and no query
        ParkedOutside,  // parked across a flush, or changed while parked, out of the world
    };
    static constexpr bool CanMove(BodyState from, BodyState to);
    /// The one place the state changes; a move the table does not allow fails in debug builds.
    void MoveTo(BodyState next) {
        assert(CanMove(_state, next));
        _state = next;
    }
    bool Parked() const { return _state >= BodyState::ParkedInPlace; }
    bool Live() const { return _state == BodyState::Simulated; }
    /// Live and not waiting for a rebuild: a body marked dirty is replaced before the next step,
    /// so what it should carry over is kept in the fields, not in the Bullet body.
    bool Current() const { return Live() && !_dirty; }
    void ApplyDamping();

    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    // Kept while the body is not in the world (before its first step, or being rebuilt).
    Vector3 _velocity;
    Vector3 _angularVelocity;
    Vector3 _pendingForce;
    Vector3 _pendingTorque;
    // Velocities at the start of the current step.
    Vector3 _stepVelocity;
    Vector3 _stepAngularVelocity;

    BodyState _state = BodyState::Out;
    // Enabled and known to the world. Apart from the state: a parked body enabled again is registered
    // at once but stays where it waits until the next flush takes it back.
    bool _registered = false;
    // In the rebuild queue (at `_dirtyIndex`): shape or settings to rebuild before the next step or
    // query. Apart from the state: a body is queued wherever its Bullet body stands.
    bool _dirty = false;
    size_t _dirtyIndex = 0;
    // Settings or solids changed while parked, or since it was parked: built anew on return. Only read
    // while parked; a change marks it whatever the state.
    bool _parkStale = false;
    /// Colliders that name this body, in the world or parked: with none, nothing needs telling when
    /// it goes.
    size_t _attached = 0;
    size_t _worldIndex = 0;
    size_t _parkedIndex = 0;  // place in the world's list of bodies parked in place, or of hidden ones
    std::unique_ptr<btRigidBody> _btBody;
    /// A compound or empty shape; null when the body uses its single collider's shape directly.
    std::unique_ptr<btCollisionShape> _ownShape;
    /// Solid colliders in the order of the compound's children.
    std::vector<Collider*> _solids;
    uint64_t _syncedVersion = 0;
    float _dampingStep = 0;  // the fixed step the Bullet body's damping was worked out for
};

constexpr bool Rigidbody::CanMove(BodyState from, BodyState to) {
    using enum BodyState;
    switch (from) {
        case Out:
            return to == Simulated || to == ParkedOutside;
        case Simulated:
            return to == Out || to == ParkedInPlace;
        case ParkedInPlace:
            return to == Simulated || to == ParkedHidden || to == ParkedOutside;
        case ParkedHidden:
            return to == Simulated || to == ParkedOutside;
        case ParkedOutside:
            return to == Simulated || to == Out;
    }
    return false;
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

class btCollisionObject;

namespace engine {

class Collider;
class GameObject;

/// The Bullet world behind the components: registration, transform sync, the fixed step, contact
/// tracking and the message queue. Internal to the physics layer. Its work is spread over files by
/// concern: PhysicsWorld.cpp (the world and its step), PhysicsWorldMembership.cpp (components coming
/// and going), PhysicsWorldBuild.cpp (Bullet objects built for them), PhysicsWorldParking.cpp
/// (components kept for their return), PhysicsWorldContacts.cpp (contacts and messages) and
/// PhysicsWorldQueries.cpp (rays and overlaps), sharing PhysicsWorldState.h.
class PhysicsWorld {
  public:
    /// Adds the step, message and reset handlers; later calls do nothing (see InstallPhysicsModules).
    static void Install();

    static void Add(Collider* c);
    static void Remove(Collider* c);
    static void MarkPending(Collider* c);
    /// Hands a collider's new friction and restitution to its Bullet object or body.
    static void MaterialChanged(Collider* c);
    /// `withObject`: enabled by its object turning active, so no collider below was registered yet.
    static void Add(Rigidbody* b, bool withObject = false);
    static void Remove(Rigidbody* b);
    static void MarkDirty(Rigidbody* b);
    /// Takes a component out of the world when it is disabled. One whose object went inactive (with
    /// its body's object, for a collider) keeps its Bullet objects for its return; otherwise Remove.
    static void Park(Collider* c);
    static void Park(Rigidbody* b);
    /// Bullet bodies, collision objects and shapes made so far (a diagnostic for tests and benchmarks).
    static size_t BuiltCount();

    /// Rebuilds what changed and pushes moved transforms into the world.
    static void Flush();
    /// Hands back memory kept from the busiest moment so far; run when a scene is unloaded.
    static void ReleaseMemory();
    /// Up to MAX_STEPS_PER_FRAME fixed steps for this frame's scaled time.
    static void StepFrame();
    static void DeliverMessages();

    static std::vector<RaycastHit> Cast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                        bool nearestOnly);
    static std::vector<Collider*> Overlap(Vector3 center, float radius, int layerMask);
    static void SetLayerCollision(int a, int b, bool collide);
    static int CollisionMask(int layer);

    /// Alive, enabled and in the world.
    static bool IsLive(const Ref<Collider>& c);

  private:
    using BodyState = Rigidbody::BodyState;

    static void OnLayerChanged(GameObject* go);
    static void StepOnce(float dt);
    static void TrackContacts();
    static void WriteBack();
    static void SyncPoses();
    static void Reset();

    // ---- membership ----
    /// Takes a collider out of the queue of those to attach, or a body out of the rebuild queue.
    static void Unpend(Collider* c);
    static void QueueRebuild(Rigidbody* b);
    static void Undirty(Rigidbody* b);
    /// Notes that `c` left the world or came back, for the contact update.
    static void LogPresence(Collider* c, bool present);

    // ---- building ----
    static void Attach(Collider* c);
    /// Takes `c`'s Bullet objects out of the world (or off the parked list) and `c` out of its body,
    /// which is rebuilt; the shape stays.
    static void Detach(Collider* c);
    static void AddObjectToWorld(Collider* c);
    static void BuildBody(Rigidbody* b);
    /// Takes a body's Bullet body out of Bullet's world, from wherever it stands; a parked body stays
    /// parked, outside.
    static void TakeOutOfWorld(Rigidbody* b);
    static void KeepVelocities(Rigidbody* b);
    /// Gives `c` a shape for `scale` in place of its old one, keeping its collision object or body and
    /// their contacts; false when that takes a rebuild (a compound child, another shape type).
    static bool Reshape(Collider* c, Vector3 scale);
    /// Links `c` to `b` (or to none), keeping each body's count of the colliders that name it.
    static void SetBody(Collider* c, Rigidbody* b);

    // ---- parking ----
    /// Takes the bodies parked since the last flush out of every step: a loose one out of the world,
    /// any other hidden in it, filtered out of pairs and queries, its pairs gone.
    static void SettleParked();
    static void SettleParked(Rigidbody* b);
    /// Takes a parked body off the list of its state.
    static void LeaveParkedList(Rigidbody* b);
    /// Back into the world with the parked objects; false when they no longer fit.
    static bool Restore(Collider* c);
    static bool CanRestore(const Rigidbody* b);
    static void Restore(Rigidbody* b);
    /// Parked colliders that name `b` as their body forget it.
    static void ForgetBody(Rigidbody* b);

    /// The collider a contact or hit names; `childIndex` picks a compound body's child.
    static Collider* ColliderOf(const btCollisionObject* o, int childIndex);
};

}  // namespace engine

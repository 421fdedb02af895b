#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

/// The Bullet world behind the components: registration, transform sync, the fixed step, contact
/// tracking and the message queue. Internal to the physics layer.
class PhysicsWorld {
  public:
    /// Registers the frame and reset hooks once per process.
    static void EnsureInstalled();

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
    static void ProcessPointer();

    static std::vector<RaycastHit> Cast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                        bool nearestOnly);
    static std::vector<Collider*> Overlap(Vector3 center, float radius, int layerMask);
    static void SetLayerCollision(int a, int b, bool collide);
    static int CollisionMask(int layer);

    /// Alive, enabled and in the world.
    static bool IsLive(const Ref<Collider>& c);

  private:
    static void OnLayerChanged(GameObject* go);
    static void StepOnce(float dt);
    static void TrackContacts();
    static void WriteBack();
    static void Attach(Collider* c);
    static void Detach(Collider* c);
    static void BuildBody(Rigidbody* b);
    static void RemoveBodyFromWorld(Rigidbody* b);
    /// Parks a body: it leaves the simulation at the next flush, so one taken back before then (a
    /// pool handing out what was just returned) never leaves at all.
    static void Doze(Rigidbody* b);
    static void CancelDoze(Rigidbody* b);
    /// Takes the bodies parked since the last flush out of every step: a loose one out of the world,
    /// any other asleep in it, filtered out of pairs and queries, its pairs gone.
    static void SettleDozing();
    static void SettleDoze(Rigidbody* b);
    static void LeaveDormant(Rigidbody* b);
    static void AddObjectToWorld(Collider* c);
    static void SyncPoses();
    /// Back into the world with the parked objects; false when they no longer fit.
    static bool Restore(Collider* c);
    static bool CanRestore(const Rigidbody* b);
    /// Gives `c` a shape for `scale` in place of its old one, keeping its collision object or body and
    /// their contacts; false when that takes a rebuild (a compound child, another shape type).
    static bool Reshape(Collider* c, Vector3 scale);
    static void Restore(Rigidbody* b);
    /// Forgets a parked collider's Bullet objects and its place in its body.
    static void DropParked(Collider* c);
    /// Parked colliders that name `b` as their body forget it.
    static void ForgetBody(Rigidbody* b);
    /// Links `c` to `b` (or to none), keeping each body's count of the colliders that name it.
    static void SetBody(Collider* c, Rigidbody* b);
    static void Reset();
    /// Takes a collider out of the queue of those to attach, or a body out of the rebuild queue.
    static void Unpend(Collider* c);
    static void Undirty(Rigidbody* b);
    /// Notes that `c` left the world or came back, for the contact update.
    static void LogPresence(Collider* c, bool present);
    /// The collider a contact or hit names; `childIndex` picks a compound body's child.
    static Collider* ColliderOf(const btCollisionObject* o, int childIndex);
};

}  // namespace engine

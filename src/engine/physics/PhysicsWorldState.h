#pragma once

// The physics world's state and the Bullet glue that its files (PhysicsWorld*.cpp) share: the
// Bullet world, the lists of components by where they stand, the contact and message records, and
// the small helpers of their hot paths. Internal to the physics layer.

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayeredBroadphase.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::bullet {

// What a Bullet object stands for (its user index); its user pointer is the component.
enum Kind : int { STATIC_COLLIDER = 1, BODY = 2, ATTACHED_TRIGGER = 3 };

// Contacts farther apart than this are only predicted, not touching.
constexpr float CONTACT_SLOP = 1e-3f;

// Contact tags on every collision object: user index 2 holds the id of the one collider the object
// stands for (0 when a compound body needs the contact point to tell), user index 3 these flags.
enum ContactTag : int { TAG_TRIGGER = 1, TAG_DYNAMIC = 2 };

inline btVector3 Bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 V(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion Bt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion Q(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

inline void ApplyMaterial(btCollisionObject* o, const PhysicsMaterial& m) {
    o->setFriction(m.friction);
    o->setRestitution(m.restitution);
}

inline btTransform BodyPose(const Transform* t) {
    return btTransform(Bt(t->Rotation()), Bt(t->Position()));
}

inline btTransform ColliderPose(const Collider* c) {
    const Transform* t = c->GetTransform();
    return btTransform(Bt(t->Rotation()), Bt(t->TransformPoint(c->Center())));
}

inline int GroupOf(int layer) {
    return static_cast<int>(1u << (layer & 31));
}

// One touching collider pair, `a` holding the lower id. Found from the tags alone, the colliders
// stay null until the pair turns out to be new; `manifold` and `point` are valid only in the step
// that found the pair.
struct Contact {
    uint64_t key;
    Collider* a;
    Collider* b;
    const btPersistentManifold* manifold;
    int point;
    bool trigger;
    bool swapped;  // `a` is the manifold's second object
};

struct Message {
    enum Type { TriggerEnter, TriggerExit, CollisionEnter } type;
    Ref<Collider> self;
    Ref<Collider> other;
    Collision collision;
};

struct Filter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// Every body the world holds: it remembers its place among the world's moving bodies.
struct Body : btRigidBody {
    using btRigidBody::btRigidBody;
    int movingIndex = -1;
};

// Bullet finds a leaving body among the moving ones by a linear search; this world keeps each one's
// place, so removal takes constant time. The list keeps Bullet's own order (the last one takes the
// leaver's place), so stepping sees the same bodies in the same order.
struct DynamicsWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void addRigidBody(btRigidBody* body) override {
        btDiscreteDynamicsWorld::addRigidBody(body);
        NoteAdded(body);
    }
    void addRigidBody(btRigidBody* body, int group, int mask) override {
        btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
        NoteAdded(body);
    }
    void removeRigidBody(btRigidBody* body) override;

  private:
    void NoteAdded(btRigidBody* body) {
        int n = m_nonStaticRigidBodies.size();
        static_cast<Body*>(body)->movingIndex = n > 0 && m_nonStaticRigidBodies[n - 1] == body ? n - 1 : -1;
    }
};

// The solver's pools are scratch, filled afresh on every step, and they keep the size of the busiest step
// so far. Emptied when a scene is unloaded, a level full of debris does not set the memory of the ones
// after it.
struct Solver : btSequentialImpulseConstraintSolver {
    void ReleasePools() {
        m_tmpSolverBodyPool.clear();
        m_tmpSolverContactConstraintPool.clear();
        m_tmpSolverNonContactConstraintPool.clear();
        m_tmpSolverContactFrictionConstraintPool.clear();
        m_tmpSolverContactRollingFrictionConstraintPool.clear();
        m_orderTmpConstraintPool.clear();
        m_orderNonContactConstraintPool.clear();
        m_orderFrictionConstraintPool.clear();
        m_tmpConstraintSizesPool.clear();
    }
};

struct World {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    LayeredBroadphase broadphase;
    Solver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    Filter filter;
    World() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Moved static objects update their bounds themselves.
        world.setForceUpdateAllAabbs(false);
    }
};

struct State {
    std::unique_ptr<World> w;
    bool installed = false;
    PhaseSlot delivery;  // asleep while no message waits
    std::vector<Collider*> colliders;
    std::vector<Collider*> standalone;  // colliders with their own collision object
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> pending;
    std::vector<Rigidbody*> dirty;
    // Holes left in `pending` and `dirty`: a queue of nothing but holes is emptied, so components
    // that come and go between steps leave it no longer.
    size_t pendingHoles = 0;
    size_t dirtyHoles = 0;
    // Something joined the queue since Flush last took it (it may have left again).
    bool pendingQueued = false;
    bool dirtyQueued = false;
    std::vector<Collider*> parked;
    // Bodies by parked state, each at its `_parkedIndex`.
    std::vector<Rigidbody*> parkedInPlace;
    std::vector<Rigidbody*> parkedHidden;
    size_t built = 0;
    std::vector<Contact> previous;
    std::vector<Contact> current;
    /// Colliders leaving (false) and coming back (true) since the last contact update, in order; a
    /// return is only logged while some leaving is.
    std::vector<std::pair<int, bool>> presence;
    std::vector<int> gone;  // scratch: ids whose last logged move was leaving
    // Scratch for Flush, keeping its capacity from one frame to the next.
    std::vector<Collider*> pendingWork;
    std::vector<Rigidbody*> dirtyWork;
    std::vector<Message> messages;
    float accumulator = 0;
    Vector3 appliedGravity{0, -9.81f, 0};
    bool aabbsStale = false;
    unsigned matrix[Layers::COUNT];
    Subscription sceneUnloaded;
    State() { std::fill(std::begin(matrix), std::end(matrix), ~0u); }
};

// Takes the entry at `i` out of `list` in constant time: the last entry moves into its place and
// learns its new index.
template <class T>
void SwapOut(std::vector<T*>& list, size_t i, size_t T::*index) {
    if (i != list.size() - 1) {
        list[i] = list.back();
        list[i]->*index = i;
    }
    list.pop_back();
}

// Never freed: components may outlive static destruction at process exit. Made on first use, by the
// one thread that runs the engine; the check is inline, since nearly every call of the world asks.
extern State* state;
State& MakeState();
btDiscreteDynamicsWorld& MakeWorld();

inline State& S() {
    return state ? *state : MakeState();
}

inline btDiscreteDynamicsWorld& BtWorld() {
    auto& s = S();
    return s.w ? s.w->world : MakeWorld();
}

// The collider a standalone collision object stands for; null for a body.
inline const Collider* OwnerCollider(const btCollisionObject* o) {
    int kind = o->getUserIndex();
    return kind == STATIC_COLLIDER || kind == ATTACHED_TRIGGER
               ? static_cast<const Collider*>(o->getUserPointer())
               : nullptr;
}

// The nearest enabled body at or above the collider's object.
inline Rigidbody* FindBody(Collider* c) {
    for (Transform* t = c->GetTransform(); t; t = t->Parent())
        for (auto& comp : t->GetGameObject()->Components())
            if (comp->TypeTag() == Rigidbody::TYPE_TAG) {
                auto* b = static_cast<Rigidbody*>(comp.get());
                if (!b->IsDestroying() && b->IsActiveAndEnabled()) return b;
            }
    return nullptr;
}

}  // namespace engine::bullet

namespace engine {

// Small steps of the hot paths, shared by the world's files so that each inlines them.

inline void PhysicsWorld::MarkPending(Collider* c) {
    if (c->_pending || !c->_registered) return;
    auto& s = bullet::S();
    c->_pending = true;
    c->_pendingIndex = s.pending.size();
    s.pending.push_back(c);
    s.pendingQueued = true;
}

inline void PhysicsWorld::Unpend(Collider* c) {
    if (!c->_pending) return;
    auto& s = bullet::S();
    c->_pending = false;
    s.pending[c->_pendingIndex] = nullptr;  // Flush skips the hole; the queue keeps its order
    if (++s.pendingHoles == s.pending.size()) {
        s.pending.clear();
        s.pendingHoles = 0;
    }
}

inline void PhysicsWorld::QueueRebuild(Rigidbody* b) {
    auto& s = bullet::S();
    b->_dirty = true;
    b->_dirtyIndex = s.dirty.size();
    s.dirty.push_back(b);
    s.dirtyQueued = true;
}

inline void PhysicsWorld::Undirty(Rigidbody* b) {
    if (!b->_dirty) return;
    auto& s = bullet::S();
    b->_dirty = false;
    s.dirty[b->_dirtyIndex] = nullptr;
    if (++s.dirtyHoles == s.dirty.size()) {
        s.dirty.clear();
        s.dirtyHoles = 0;
    }
}

// Only a collider's last move since the contact update counts, so one that comes and goes again
// keeps its one entry up to date.
inline void PhysicsWorld::LogPresence(Collider* c, bool present) {
    auto& presence = bullet::S().presence;
    const int id = c->InstanceId();
    if (size_t i = c->_presenceIndex; i < presence.size() && presence[i].first == id) {
        presence[i].second = present;
        return;
    }
    c->_presenceIndex = presence.size();
    presence.emplace_back(id, present);
}

// The velocities a body carries over a rebuild or a removal live in its fields meanwhile.
inline void PhysicsWorld::KeepVelocities(Rigidbody* b) {
    if (!b->Live()) return;
    b->_velocity = b->Velocity();
    b->_angularVelocity = b->AngularVelocity();
}

}  // namespace engine

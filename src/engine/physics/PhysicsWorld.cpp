#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/input/Input.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/LayeredBroadphase.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MessageDispatcher.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// What a Bullet object stands for (its user index); its user pointer is the component.
enum Kind : int { STATIC_COLLIDER = 1, BODY = 2, ATTACHED_TRIGGER = 3 };

// Contacts farther apart than this are only predicted, not touching.
constexpr float CONTACT_SLOP = 1e-3f;

// Contact tags on every collision object: user index 2 holds the id of the one collider the object
// stands for (0 when a compound body needs the contact point to tell), user index 3 these flags.
enum ContactTag : int { TAG_TRIGGER = 1, TAG_DYNAMIC = 2 };

btVector3 Bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 V(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion Bt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion Q(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

void ApplyMaterial(btCollisionObject* o, const PhysicsMaterial& m) {
    o->setFriction(m.friction);
    o->setRestitution(m.restitution);
}

btTransform BodyPose(const Transform* t) {
    return btTransform(Bt(t->Rotation()), Bt(t->Position()));
}

btTransform ColliderPose(const Collider* c) {
    const Transform* t = c->GetTransform();
    return btTransform(Bt(t->Rotation()), Bt(t->TransformPoint(c->Center())));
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
    void removeRigidBody(btRigidBody* body) override {
        auto* b = static_cast<Body*>(body);
        int i = b->movingIndex;
        if (i >= 0 && i < m_nonStaticRigidBodies.size() && m_nonStaticRigidBodies[i] == body) {
            int last = m_nonStaticRigidBodies.size() - 1;
            if (i != last) {
                m_nonStaticRigidBodies.swap(i, last);
                static_cast<Body*>(m_nonStaticRigidBodies[i])->movingIndex = i;
            }
            m_nonStaticRigidBodies.pop_back();
        } else {
            m_nonStaticRigidBodies.remove(body);
        }
        b->movingIndex = -1;
        btCollisionWorld::removeCollisionObject(body);
    }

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
    std::vector<Rigidbody*> dormant;  // parked bodies still in Bullet's world, each at `_dormantIndex`
    std::vector<Rigidbody*> dozing;   // parked since the last flush, each at `_dozingIndex`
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
    /// The object each pointer pressed, by pointer id, until its release.
    std::vector<std::pair<int, Ref<GameObject>>> pressed;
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
// one thread that runs the engine; the check is inline, since nearly every call of this file asks.
State* state = nullptr;

[[gnu::noinline]] State& MakeState() {
    state = new State();
    return *state;
}

inline State& S() {
    return state ? *state : MakeState();
}

[[gnu::noinline]] btDiscreteDynamicsWorld& MakeWorld() {
    auto& s = S();
    s.w = std::make_unique<World>();
    s.w->world.setGravity(Bt(Physics::Gravity));
    s.appliedGravity = Physics::Gravity;
    return s.w->world;
}

inline btDiscreteDynamicsWorld& BtWorld() {
    auto& s = S();
    return s.w ? s.w->world : MakeWorld();
}

const Collider* OwnerCollider(const btCollisionObject* o) {
    int kind = o->getUserIndex();
    return kind == STATIC_COLLIDER || kind == ATTACHED_TRIGGER
               ? static_cast<const Collider*>(o->getUserPointer())
               : nullptr;
}

bool Filter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    int k0 = o0->getUserIndex(), k1 = o1->getUserIndex();
    if (k0 == STATIC_COLLIDER && k1 == STATIC_COLLIDER) return false;
    // A body never touches its own triggers.
    auto bodyOf = [](const btCollisionObject* o, int kind) -> const void* {
        if (kind == BODY) return o->getUserPointer();
        if (kind == ATTACHED_TRIGGER) return OwnerCollider(o)->AttachedRigidbody();
        return nullptr;
    };
    const void* b0 = bodyOf(o0, k0);
    return !b0 || b0 != bodyOf(o1, k1);
}

int GroupOf(int layer) {
    return static_cast<int>(1u << (layer & 31));
}

Rigidbody* FindBody(Collider* c) {
    for (Transform* t = c->GetTransform(); t; t = t->Parent())
        for (auto& comp : t->GetGameObject()->Components())
            if (comp->TypeTag() == Rigidbody::TYPE_TAG) {
                auto* b = static_cast<Rigidbody*>(comp.get());
                if (!b->IsDestroying() && b->IsActiveAndEnabled()) return b;
            }
    return nullptr;
}

}  // namespace

void PhysicsWorld::EnsureInstalled() {
    auto& s = S();
    if (s.installed) return;
    s.installed = true;
    Input::EnsureInstalled();
    Engine::AddPhaseHandler(
        Phase::Input, [] { ProcessPointer(); }, PhaseOrder::WORLD_POINTER);
    Engine::AddPhaseHandler(
        Phase::Physics, [] { StepFrame(); }, PhaseOrder::PHYSICS_STEP);
    Engine::AddPhaseHandler(
        Phase::PhysicsMessages, [] { DeliverMessages(); }, PhaseOrder::PHYSICS_MESSAGES);
    Engine::AddResetHandler([] { Reset(); });
    s.sceneUnloaded = SceneManager::sceneUnloaded.Subscribe([](Scene*) { ReleaseMemory(); });
    GameObject::OnLayerChanged = &PhysicsWorld::OnLayerChanged;
}

void PhysicsWorld::ReleaseMemory() {
    auto& s = S();
    if (!s.w) return;
    // Bullet's arrays and ours keep the size of the busiest moment so far. A world with nothing in it
    // is dropped whole (the next use builds a fresh one); otherwise the solver's scratch goes.
    if (s.colliders.empty() && s.bodies.empty() && s.parked.empty() && s.w->world.getNumCollisionObjects() == 0) {
        s.w.reset();
        for (auto* list : {&s.colliders, &s.standalone, &s.pending, &s.parked, &s.pendingWork}) list->shrink_to_fit();
        for (auto* list : {&s.bodies, &s.dirty, &s.dirtyWork}) list->shrink_to_fit();
        s.previous.shrink_to_fit();
        s.current.shrink_to_fit();
        s.messages.shrink_to_fit();
        return;
    }
    s.w->solver.ReleasePools();
    s.w->world.getSimulationIslandManager()->getUnionFind().Free();
}

int PhysicsWorld::CollisionMask(int layer) {
    return static_cast<int>(S().matrix[layer & 31]);
}

bool PhysicsWorld::IsLive(const Ref<Collider>& c) {
    Collider* p = c.Get();
    return p && p->_registered && !p->IsDestroying();
}

// ---- registration ----

void PhysicsWorld::Add(Collider* c) {
    EnsureInstalled();
    auto& s = S();
    if (c->_registered) return;
    c->_registered = true;
    c->_worldIndex = s.colliders.size();
    s.colliders.push_back(c);
    if (!s.presence.empty()) LogPresence(c, true);
    MarkPending(c);
}

void PhysicsWorld::Remove(Collider* c) {
    if (c->_parked) {
        DropParked(c);
        c->_shape.reset();
    }
    if (!c->_registered) return;
    auto& s = S();
    Detach(c);
    c->_registered = false;
    Unpend(c);
    size_t i = c->_worldIndex;
    SwapOut(s.colliders, i, &Collider::_worldIndex);
    c->_shape.reset();
    LogPresence(c, false);
}

void PhysicsWorld::Unpend(Collider* c) {
    if (!c->_pending) return;
    auto& s = S();
    c->_pending = false;
    s.pending[c->_pendingIndex] = nullptr;  // Flush skips the hole; the queue keeps its order
    if (++s.pendingHoles == s.pending.size()) {
        s.pending.clear();
        s.pendingHoles = 0;
    }
}

void PhysicsWorld::Undirty(Rigidbody* b) {
    if (!b->_dirty) return;
    auto& s = S();
    b->_dirty = false;
    s.dirty[b->_dirtyIndex] = nullptr;
    if (++s.dirtyHoles == s.dirty.size()) {
        s.dirty.clear();
        s.dirtyHoles = 0;
    }
}

// Only a collider's last move since the contact update counts, so one that comes and goes again
// keeps its one entry up to date.
void PhysicsWorld::LogPresence(Collider* c, bool present) {
    auto& presence = S().presence;
    const int id = c->InstanceId();
    if (size_t i = c->_presenceIndex; i < presence.size() && presence[i].first == id) {
        presence[i].second = present;
        return;
    }
    c->_presenceIndex = presence.size();
    presence.emplace_back(id, present);
}

void PhysicsWorld::MarkPending(Collider* c) {
    if (c->_pending || !c->_registered) return;
    c->_pending = true;
    c->_pendingIndex = S().pending.size();
    S().pending.push_back(c);
    S().pendingQueued = true;
}

void PhysicsWorld::MaterialChanged(Collider* c) {
    if (c->_object) ApplyMaterial(c->_object.get(), c->_material);
    Rigidbody* b = c->_body;
    if (b && b->_btBody && !b->_solids.empty() && b->_solids[0] == c)
        ApplyMaterial(b->_btBody.get(), c->_material);
}

void PhysicsWorld::Add(Rigidbody* b, bool withObject) {
    EnsureInstalled();
    auto& s = S();
    if (b->_registered) return;
    b->_registered = true;
    b->_worldIndex = s.bodies.size();
    s.bodies.push_back(b);
    // Queued directly: a parked body comes back through BuildBody without counting as changed.
    if (!b->_dirty) {
        b->_dirty = true;
        b->_dirtyIndex = s.dirty.size();
        s.dirty.push_back(b);
        s.dirtyQueued = true;
    }
    // Colliders below may move from a parent body or from the static world to this one; when the
    // object itself just turned active, each of them registers (and is queued) on its own enable.
    if (!withObject)
        for (auto* c : b->GetComponentsInChildren<Collider>()) MarkPending(c);
}

void PhysicsWorld::Remove(Rigidbody* b) {
    auto& s = S();
    if (b->_parked) {
        b->_parked = false;
        RemoveBodyFromWorld(b);
        ForgetBody(b);
        b->_solids.clear();
        b->_btBody.reset();
        b->_ownShape.reset();
        return;
    }
    if (!b->_registered) return;
    if (b->Live()) {
        b->_velocity = b->Velocity();
        b->_angularVelocity = b->AngularVelocity();
    }
    RemoveBodyFromWorld(b);
    b->_registered = false;
    Undirty(b);
    size_t i = b->_worldIndex;
    SwapOut(s.bodies, i, &Rigidbody::_worldIndex);
    // Its colliders fall back to a parent body or become static.
    if (b->_attached > 0)
        for (auto* c : s.colliders)
            if (c->_body == b) {
                Detach(c);
                MarkPending(c);
            }
    ForgetBody(b);
    b->_solids.clear();
    b->_btBody.reset();
    b->_ownShape.reset();
}

void PhysicsWorld::MarkDirty(Rigidbody* b) {
    if (b->_parked) b->_parkStale = true;
    if (b->_dirty || !b->_registered) return;
    b->_dirty = true;
    b->_dirtyIndex = S().dirty.size();
    S().dirty.push_back(b);
    S().dirtyQueued = true;
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody* b) {
    if (b->_inWorld || b->_dormant || b->_dozing) {
        BtWorld().removeRigidBody(b->_btBody.get());
        b->_inWorld = false;
    }
    CancelDoze(b);
    LeaveDormant(b);
}

void PhysicsWorld::LeaveDormant(Rigidbody* b) {
    if (!b->_dormant) return;
    SwapOut(S().dormant, b->_dormantIndex, &Rigidbody::_dormantIndex);
    b->_dormant = false;
}

void PhysicsWorld::Doze(Rigidbody* b) {
    if (!b->_inWorld) return;
    auto& s = S();
    b->_inWorld = false;
    b->_dozing = true;
    b->_dozingIndex = s.dozing.size();
    s.dozing.push_back(b);
}

void PhysicsWorld::CancelDoze(Rigidbody* b) {
    if (!b->_dozing) return;
    SwapOut(S().dozing, b->_dozingIndex, &Rigidbody::_dozingIndex);
    b->_dozing = false;
}

void PhysicsWorld::SettleDozing() {
    auto& dozing = S().dozing;
    for (auto* b : dozing) {
        b->_dozing = false;
        SettleDoze(b);
    }
    dozing.clear();
}

void PhysicsWorld::SettleDoze(Rigidbody* b) {
    btRigidBody* rb = b->_btBody.get();
    // A loose body leaves in constant time, and one kept would stay on the list rays and moving
    // objects walk.
    if (LayeredBroadphase::IsLoose(rb->getBroadphaseHandle())) {
        BtWorld().removeRigidBody(rb);
        return;
    }
    // Out of the simulation (its motion is set afresh on return) and out of every pair and query.
    rb->forceActivationState(DISABLE_SIMULATION);
    btBroadphaseProxy* proxy = rb->getBroadphaseHandle();
    proxy->m_collisionFilterGroup = 0;
    proxy->m_collisionFilterMask = 0;
    auto& w = *S().w;
    w.broadphase.Doze(proxy, &w.dispatcher);
    b->_dormant = true;
    b->_dormantIndex = S().dormant.size();
    S().dormant.push_back(b);
}

void PhysicsWorld::Detach(Collider* c) {
    if (c->_object) {
        BtWorld().removeCollisionObject(c->_object.get());
        c->_object.reset();
        auto& standalone = S().standalone;
        size_t i = c->_standaloneIndex;
        SwapOut(standalone, i, &Collider::_standaloneIndex);
    }
    if (Rigidbody* b = c->_body) {
        if (auto it = std::find(b->_solids.begin(), b->_solids.end(), c); it != b->_solids.end()) {
            b->_solids.erase(it);
            b->_parkStale = true;
            // The body may hold this collider's shape: out of the world until rebuilt.
            if (b->Live()) {
                b->_velocity = b->Velocity();
                b->_angularVelocity = b->AngularVelocity();
            }
            RemoveBodyFromWorld(b);
            MarkDirty(b);
        }
        SetBody(c, nullptr);
    }
}

void PhysicsWorld::AddObjectToWorld(Collider* c) {
    auto obj = std::make_unique<btCollisionObject>();
    ++S().built;
    obj->setCollisionShape(c->_shape.get());
    obj->setWorldTransform(ColliderPose(c));
    obj->setUserPointer(c);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c->_isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj->setCollisionFlags(flags);
    ApplyMaterial(obj.get(), c->_material);
    obj->setUserIndex(c->_body ? ATTACHED_TRIGGER : STATIC_COLLIDER);
    // Only static solids stand alone, so such an object is never dynamic.
    obj->setUserIndex2(c->InstanceId());
    obj->setUserIndex3(c->_isTrigger ? TAG_TRIGGER : 0);
    // Static solids rest like Bullet's static bodies; triggers keep testing sleeping bodies.
    if (!c->_isTrigger) obj->setActivationState(ISLAND_SLEEPING);
    int layer = c->GetGameObject()->Layer();
    BtWorld().addCollisionObject(obj.get(), GroupOf(layer), CollisionMask(layer));
    c->_object = std::move(obj);
    c->_standaloneIndex = S().standalone.size();
    S().standalone.push_back(c);
    c->_syncedVersion = c->GetTransform()->Version();
}

void PhysicsWorld::Attach(Collider* c) {
    if (c->_parked) {
        if (Restore(c)) return;
        DropParked(c);
    }
    Detach(c);
    Vector3 scale = c->GetTransform()->LossyScale();
    if (!c->_shape || !(scale == c->_shapeScale)) {
        c->_shape = c->MakeShape(scale);
        c->_shapeScale = scale;
        ++S().built;
    }
    SetBody(c, FindBody(c));
    if (c->_body && !c->_isTrigger) {
        c->_body->_solids.push_back(c);
        c->_body->_parkStale = true;
        if (c->_body->Live()) {
            c->_body->_velocity = c->_body->Velocity();
            c->_body->_angularVelocity = c->_body->AngularVelocity();
        }
        RemoveBodyFromWorld(c->_body);
        MarkDirty(c->_body);
        c->_syncedVersion = c->GetTransform()->Version();
    } else {
        AddObjectToWorld(c);
    }
}

void PhysicsWorld::BuildBody(Rigidbody* b) {
    auto& world = BtWorld();
    if (b->_parked) {
        if (CanRestore(b)) {
            Restore(b);
            return;
        }
        b->_parked = false;
        // Solids still parked leave the body; they attach anew when they return.
        std::erase_if(b->_solids, [](Collider* c) {
            if (!c->_parked) return false;
            SetBody(c, nullptr);
            c->_parkStale = true;
            return true;
        });
    }
    RemoveBodyFromWorld(b);
    Transform* t = b->GetTransform();
    btCollisionShape* shape;
    std::unique_ptr<btCollisionShape> own;
    if (b->_solids.size() == 1 && b->_solids[0]->GetGameObject() == b->GetGameObject() &&
        b->_solids[0]->Center() == Vector3::zero()) {
        shape = b->_solids[0]->_shape.get();
    } else if (b->_solids.empty()) {
        own = std::make_unique<btEmptyShape>();
        shape = own.get();
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b->_solids.size()));
        btTransform inverse = BodyPose(t).inverse();
        for (auto* c : b->_solids) compound->addChildShape(inverse * ColliderPose(c), c->_shape.get());
        shape = compound.get();
        own = std::move(compound);
    }
    float mass = b->_isKinematic ? 0.0f : b->_mass;
    btVector3 inertia(0, 0, 0);
    if (!b->_isKinematic) {
        if (b->_solids.empty())
            inertia = btVector3(1, 1, 1) * (mass / 6.0f);
        else
            shape->calculateLocalInertia(mass, inertia);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = BodyPose(t);
    auto body = std::make_unique<Body>(info);
    ++S().built;
    body->setUserPointer(b);
    body->setUserIndex(BODY);
    ApplyMaterial(body.get(), b->_solids.empty() ? PhysicsMaterial{} : b->_solids[0]->_material);
    // Every change to the solids or to kinematic rebuilds the body, so the tags stay true.
    body->setUserIndex2(b->_solids.size() == 1 ? b->_solids[0]->InstanceId() : 0);
    body->setUserIndex3(b->_isKinematic ? 0 : TAG_DYNAMIC);
    int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b->_isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(flags);
    if (!b->_useGravity) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (b->_isKinematic) body->setActivationState(DISABLE_DEACTIVATION);
    b->_btBody = std::move(body);
    b->_ownShape = std::move(own);
    b->ApplyDamping();
    int layer = b->GetGameObject()->Layer();
    world.addRigidBody(b->_btBody.get(), GroupOf(layer), CollisionMask(layer));
    b->_inWorld = true;
    btRigidBody* rb = b->_btBody.get();
    if (!b->_useGravity) rb->setGravity(btVector3(0, 0, 0));
    if (!b->_isKinematic) {
        rb->setLinearVelocity(Bt(b->_velocity));
        rb->setAngularVelocity(Bt(b->_angularVelocity));
        if (!(b->_pendingForce == Vector3::zero())) rb->applyCentralForce(Bt(b->_pendingForce));
        if (!(b->_pendingTorque == Vector3::zero())) rb->applyTorque(Bt(b->_pendingTorque));
    }
    b->_pendingForce = b->_pendingTorque = Vector3::zero();
    b->_syncedVersion = t->Version();
}

// ---- parking ----

size_t PhysicsWorld::BuiltCount() {
    return S().built;
}

void PhysicsWorld::Park(Collider* c) {
    if (!c->_registered) return;
    Rigidbody* b = c->_body;
    // Still parked: enabled again and disabled before the world took it back, so its parked
    // objects are as they were and wait on (Attach checks them when it does come back).
    GameObject* go = c->GetGameObject();
    bool keep = (!c->_pending || c->_parked) && !go->ActiveInHierarchy() &&
                (!b || b->GetGameObject() == go || !b->GetGameObject()->ActiveInHierarchy());
    if (!keep) {
        Remove(c);
        return;
    }
    auto& s = S();
    c->_registered = false;
    size_t i = c->_worldIndex;
    SwapOut(s.colliders, i, &Collider::_worldIndex);
    if (c->_parked) {
        Unpend(c);
        LogPresence(c, false);
        return;
    }
    if (c->_object) {
        BtWorld().removeCollisionObject(c->_object.get());
        size_t j = c->_standaloneIndex;
        SwapOut(s.standalone, j, &Collider::_standaloneIndex);
    }
    c->_parked = true;
    c->_parkStale = false;
    c->_parkedIndex = s.parked.size();
    s.parked.push_back(c);
    LogPresence(c, false);
}

void PhysicsWorld::Park(Rigidbody* b) {
    if (!b->_registered) return;
    // Still parked (see Park(Collider*)): only the registration goes.
    bool keep = !b->GetGameObject()->ActiveInHierarchy() && (b->_parked || (!b->_dirty && b->_btBody));
    if (!keep) {
        Remove(b);
        return;
    }
    auto& s = S();
    Doze(b);
    b->_registered = false;
    Undirty(b);
    size_t i = b->_worldIndex;
    SwapOut(s.bodies, i, &Rigidbody::_worldIndex);
    if (!b->_parked) {
        b->_parked = true;
        b->_parkStale = false;
    }
    // A returning body starts at rest unless given a velocity while away.
    b->_velocity = b->_angularVelocity = b->_pendingForce = b->_pendingTorque = Vector3::zero();
}

void PhysicsWorld::DropParked(Collider* c) {
    auto& parked = S().parked;
    size_t i = c->_parkedIndex;
    SwapOut(parked, i, &Collider::_parkedIndex);
    c->_parked = false;
    c->_object.reset();  // outside the world already
    if (Rigidbody* b = c->_body) {
        if (auto it = std::find(b->_solids.begin(), b->_solids.end(), c); it != b->_solids.end()) {
            b->_solids.erase(it);
            b->_parkStale = true;
            if (b->Live()) {
                b->_velocity = b->Velocity();
                b->_angularVelocity = b->AngularVelocity();
                RemoveBodyFromWorld(b);
                MarkDirty(b);
            } else if (b->_dormant || b->_dozing) {
                RemoveBodyFromWorld(b);  // it may hold this collider's shape
            }
        }
        SetBody(c, nullptr);
    }
}

void PhysicsWorld::ForgetBody(Rigidbody* b) {
    if (b->_attached == 0) return;
    for (auto* c : S().parked)
        if (c->_body == b) {
            SetBody(c, nullptr);
            c->_parkStale = true;
        }
}

void PhysicsWorld::SetBody(Collider* c, Rigidbody* b) {
    if (c->_body) --c->_body->_attached;
    c->_body = b;
    if (b) ++b->_attached;
}

bool PhysicsWorld::Restore(Collider* c) {
    if (c->_parkStale || !c->_shape) return false;
    Rigidbody* b = FindBody(c);
    if (b != c->_body || (b && !b->_parked)) return false;
    const bool solid = b && !c->_isTrigger;
    if (solid != (b && std::find(b->_solids.begin(), b->_solids.end(), c) != b->_solids.end())) return false;
    if (!solid && !c->_object) return false;
    if (Vector3 scale = c->GetTransform()->LossyScale(); !(scale == c->_shapeScale) && !Reshape(c, scale))
        return false;
    auto& s = S();
    size_t i = c->_parkedIndex;
    SwapOut(s.parked, i, &Collider::_parkedIndex);
    c->_parked = false;
    c->_syncedVersion = c->GetTransform()->Version();
    if (solid) return true;  // back with its body
    btCollisionObject* obj = c->_object.get();
    obj->setWorldTransform(ColliderPose(c));
    if (!c->_isTrigger) obj->setActivationState(ISLAND_SLEEPING);
    int layer = c->GetGameObject()->Layer();
    BtWorld().addCollisionObject(obj, GroupOf(layer), CollisionMask(layer));
    c->_standaloneIndex = s.standalone.size();
    s.standalone.push_back(c);
    return true;
}

bool PhysicsWorld::Reshape(Collider* c, Vector3 scale) {
    btCollisionObject* holder = c->_object.get();
    Rigidbody* b = c->_body;
    if (!holder) {
        // A solid whose body uses its shape directly; a compound child needs the compound rebuilt.
        if (!b || !b->_btBody || b->_solids.size() != 1 || b->_btBody->getCollisionShape() != c->_shape.get())
            return false;
        holder = b->_btBody.get();
    }
    auto shape = c->MakeShape(scale);
    // Pair algorithms are chosen by shape type: only a shape of the same type may take the old one's place.
    if (!c->_shape || shape->getShapeType() != c->_shape->getShapeType()) return false;
    // A parked body still in the world from before leaves it now: it comes back as one parked across
    // a step, with bounds worked out afresh for its new shape.
    if (!c->_object && b->_dozing) {
        CancelDoze(b);
        SettleDoze(b);
    }
    holder->setCollisionShape(shape.get());
    if (!c->_object && !b->_isKinematic) {
        btRigidBody* rb = b->_btBody.get();
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(b->_mass, inertia);
        rb->setMassProps(b->_mass, inertia);
        rb->updateInertiaTensor();
    }
    ++S().built;
    c->_shape = std::move(shape);
    c->_shapeScale = scale;
    return true;
}

bool PhysicsWorld::CanRestore(const Rigidbody* b) {
    if (b->_parkStale || !b->_btBody) return false;
    for (auto* c : b->_solids)
        if (c->_parked || !c->_registered) return false;
    // The compound holds each solid where it stood relative to the body when it was built.
    if (b->_ownShape && b->_ownShape->isCompound()) {
        auto* compound = static_cast<const btCompoundShape*>(b->_ownShape.get());
        if (compound->getNumChildShapes() != static_cast<int>(b->_solids.size())) return false;
        btTransform inverse = BodyPose(b->GetTransform()).inverse();
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            btTransform now = inverse * ColliderPose(b->_solids[i]);
            const btTransform& then = compound->getChildTransform(i);
            if (compound->getChildShape(i) != b->_solids[i]->_shape.get() ||
                (now.getOrigin() - then.getOrigin()).length2() > 1e-8f ||
                std::fabs(now.getRotation().dot(then.getRotation())) < 1 - 1e-6f)
                return false;
        }
    } else if (b->_solids.size() == 1 && b->_btBody->getCollisionShape() != b->_solids[0]->_shape.get()) {
        return false;
    }
    return true;
}

void PhysicsWorld::Restore(Rigidbody* b) {
    b->_parked = false;
    Transform* t = b->GetTransform();
    btRigidBody* rb = b->_btBody.get();
    int layer = b->GetGameObject()->Layer();
    // Back before it left: it never went out of its pairs, unless its collision layers changed.
    bool stayed = false;
    if (b->_dozing) {
        CancelDoze(b);
        const btBroadphaseProxy* proxy = rb->getBroadphaseHandle();
        stayed = proxy->m_collisionFilterGroup == GroupOf(layer) &&
                 proxy->m_collisionFilterMask == CollisionMask(layer);
        if (!stayed) SettleDoze(b);
    }
    btTransform pose = BodyPose(t);
    const bool moved = stayed && !(pose == rb->getWorldTransform());
    rb->setWorldTransform(pose);
    rb->setInterpolationWorldTransform(pose);
    rb->clearForces();
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    rb->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    rb->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    if (stayed || b->_dormant) {
        // Woken where it waited: as the world would set it up on adding it.
        auto& w = *S().w;
        rb->forceActivationState(b->_isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        rb->setDeactivationTime(0);
        if (!b->_isKinematic && b->_useGravity && !(rb->getGravity() == w.world.getGravity()))
            rb->setGravity(w.world.getGravity());
    }
    if (stayed) {
        // Moved meanwhile: as any body set to a new pose.
        if (moved) BtWorld().updateSingleAabb(rb);
    } else if (b->_dormant) {
        LeaveDormant(b);
        auto& w = *S().w;
        btBroadphaseProxy* proxy = rb->getBroadphaseHandle();
        proxy->m_collisionFilterGroup = GroupOf(layer);
        proxy->m_collisionFilterMask = CollisionMask(layer);
        // The bounds the world gives a body it adds: the shape's at its pose.
        btVector3 aabbMin, aabbMax;
        rb->getCollisionShape()->getAabb(pose, aabbMin, aabbMax);
        w.broadphase.Rejoin(proxy, aabbMin, aabbMax, &w.dispatcher);
    } else {
        BtWorld().addRigidBody(rb, GroupOf(layer), CollisionMask(layer));
    }
    b->_inWorld = true;
    if (!b->_useGravity) rb->setGravity(btVector3(0, 0, 0));
    if (!b->_isKinematic) {
        if (!(b->_velocity == Vector3::zero())) rb->setLinearVelocity(Bt(b->_velocity));
        if (!(b->_angularVelocity == Vector3::zero())) rb->setAngularVelocity(Bt(b->_angularVelocity));
        if (!(b->_pendingForce == Vector3::zero())) rb->applyCentralForce(Bt(b->_pendingForce));
        if (!(b->_pendingTorque == Vector3::zero())) rb->applyTorque(Bt(b->_pendingTorque));
        rb->activate(true);
    }
    b->_pendingForce = b->_pendingTorque = Vector3::zero();
    b->_syncedVersion = t->Version();
}

// ---- sync ----

void PhysicsWorld::Flush() {
    auto& s = S();
    if (!s.w && s.colliders.empty() && s.bodies.empty()) return;
    auto& world = BtWorld();
    bool synced = false;
    for (int round = 0; round < 4 && (s.pendingQueued || s.dirtyQueued); ++round) {
        auto& pending = s.pendingWork;
        pending.swap(s.pending);
        s.pendingHoles = 0;
        s.pendingQueued = false;
        for (auto* c : pending)
            if (c) c->_pending = false;
        for (auto* c : pending)
            if (c && c->_registered) Attach(c);
        pending.clear();
        auto& dirty = s.dirtyWork;
        dirty.swap(s.dirty);
        s.dirtyHoles = 0;
        s.dirtyQueued = false;
        for (auto* b : dirty)
            if (b) b->_dirty = false;
        for (auto* b : dirty)
            if (b && b->_registered) BuildBody(b);
        dirty.clear();
        SyncPoses();
        synced = true;
    }
    // A round ends with the poses pushed, and nothing moves after the last one.
    if (!synced) SyncPoses();
    // What was parked and did not come back in the rounds above leaves the world now.
    if (!s.dozing.empty()) SettleDozing();
    if (s.aabbsStale) {
        world.updateAabbs();
        s.aabbsStale = false;
    }
}

void PhysicsWorld::SyncPoses() {
    auto& s = S();
    auto& world = BtWorld();
    // Solids under a body move with it; only standalone objects follow their own transform.
    for (auto* c : s.standalone) {
        Transform* t = c->GetTransform();
        if (t->Version() == c->_syncedVersion) continue;
        c->_syncedVersion = t->Version();
        if (Vector3 scale = t->LossyScale(); !(scale == c->_shapeScale) && !Reshape(c, scale)) {
            MarkPending(c);
            continue;
        }
        c->_object->setWorldTransform(ColliderPose(c));
        world.updateSingleAabb(c->_object.get());
    }
    for (auto* b : s.bodies) {
        if (!b->Live()) continue;
        Transform* t = b->GetTransform();
        if (t->Version() == b->_syncedVersion) continue;
        b->_syncedVersion = t->Version();
        bool rescaled = false;
        for (auto* c : b->_solids)
            if (Vector3 scale = c->GetTransform()->LossyScale();
                !(scale == c->_shapeScale) && !Reshape(c, scale)) {
                MarkPending(c);
                rescaled = true;
            }
        if (rescaled) continue;
        btRigidBody* rb = b->_btBody.get();
        btTransform pose = BodyPose(t);
        rb->setWorldTransform(pose);
        if (!b->_isKinematic) {
            rb->setInterpolationWorldTransform(pose);
            rb->activate(true);
        }
        world.updateSingleAabb(rb);
    }
}

void PhysicsWorld::WriteBack() {
    for (auto* b : S().bodies) {
        if (!b->Live() || b->_isKinematic) continue;
        btRigidBody* rb = b->_btBody.get();
        if (!rb->isActive()) continue;
        const btTransform& pose = rb->getWorldTransform();
        Transform* t = b->GetTransform();
        t->SetPosition(V(pose.getOrigin()));
        t->SetRotation(Q(pose.getRotation()));
        b->_syncedVersion = t->Version();
    }
}

// ---- stepping ----

void PhysicsWorld::StepFrame() {
    auto& s = S();
    s.accumulator += Time::DeltaTime();
    const float step = Time::FixedDeltaTime();
    int steps = 0;
    while (s.accumulator >= step - 1e-6f && steps < Physics::MAX_STEPS_PER_FRAME) {
        s.accumulator = std::max(0.0f, s.accumulator - step);
        StepOnce(step);
        ++steps;
    }
    if (steps == Physics::MAX_STEPS_PER_FRAME) s.accumulator = std::fmod(s.accumulator, step);
}

void PhysicsWorld::StepOnce(float dt) {
    auto& s = S();
    // The step refreshes the bounds of every active object before it looks for pairs.
    s.aabbsStale = false;
    Flush();
    if (!s.w) return;
    if (!(Physics::Gravity == s.appliedGravity)) {
        s.w->world.setGravity(Bt(Physics::Gravity));
        s.appliedGravity = Physics::Gravity;
        for (auto* b : s.bodies)
            if (b->Live() && !b->_useGravity) b->_btBody->setGravity(btVector3(0, 0, 0));
    }
    // Contacts report the velocities the bodies had when they met, before the solver's answer.
    for (auto* b : s.bodies)
        if (b->Live() && !b->_isKinematic) {
            if (b->_dampingStep != dt) b->ApplyDamping();  // the fixed step changed
            b->_stepVelocity = V(b->_btBody->getLinearVelocity());
            b->_stepAngularVelocity = V(b->_btBody->getAngularVelocity());
        }
    s.w->world.stepSimulation(dt, 0, dt);
    s.aabbsStale = true;
    TrackContacts();
    WriteBack();
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) {
    int kind = o->getUserIndex();
    if (kind != BODY) return const_cast<Collider*>(OwnerCollider(o));
    auto* b = static_cast<Rigidbody*>(o->getUserPointer());
    const auto& solids = b->_solids;
    if (solids.empty()) return nullptr;
    if (childIndex < 0 || childIndex >= static_cast<int>(solids.size())) return solids[0];
    return solids[childIndex];
}

namespace {

uint64_t PairKey(int low, int high) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(low)) << 32) | static_cast<uint32_t>(high);
}

// The first point of `m` that counts as touching for a pair of that kind, or -1.
int TouchingPoint(const btPersistentManifold* m, bool trigger) {
    int points = m->getNumContacts();
    if (!trigger) return points > 0 ? 0 : -1;
    // A trigger needs real overlap; solids meet where the solver starts to hold them apart.
    for (int p = 0; p < points; ++p)
        if (m->getContactPoint(p).getDistance() <= CONTACT_SLOP) return p;
    return -1;
}

}  // namespace

void PhysicsWorld::TrackContacts() {
    auto& s = S();
    auto& dispatcher = s.w->dispatcher;
    s.current.clear();
    auto find = [](const btPersistentManifold* m, Contact& out) {
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        int id0 = o0->getUserIndex2(), id1 = o1->getUserIndex2();
        if (id0 > 0 && id1 > 0) {
            // Both objects stand for one collider each: the tags tell the pair without the components.
            if (id0 == id1) return false;
            int tags0 = o0->getUserIndex3(), tags1 = o1->getUserIndex3();
            bool trigger = ((tags0 | tags1) & TAG_TRIGGER) != 0;
            // Collisions need a dynamic body on one side.
            if (!trigger && !((tags0 | tags1) & TAG_DYNAMIC)) return false;
            int point = TouchingPoint(m, trigger);
            if (point < 0) return false;
            bool swapped = id0 > id1;
            uint64_t key = swapped ? PairKey(id1, id0) : PairKey(id0, id1);
            out = {key, nullptr, nullptr, m, point, trigger, swapped};
            return true;
        }
        int points = m->getNumContacts();
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            Collider* c0 = ColliderOf(o0, pt.m_index0);
            Collider* c1 = ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            bool trigger = c0->_isTrigger || c1->_isTrigger;
            if (trigger && pt.getDistance() > CONTACT_SLOP) continue;
            if (!trigger) {
                Rigidbody* b0 = c0->_body;
                Rigidbody* b1 = c1->_body;
                if (!(b0 && !b0->_isKinematic) && !(b1 && !b1->_isKinematic)) continue;
            }
            int low = c0->InstanceId(), high = c1->InstanceId();
            bool swapped = low > high;
            if (swapped) {
                std::swap(c0, c1);
                std::swap(low, high);
            }
            // One point per manifold and collider pair is enough.
            out = {PairKey(low, high), c0, c1, m, p, trigger, swapped};
            return true;
        }
        return false;
    };
    Contact ct{};
    // Most manifolds are empty and all went cold in the solver: fetch ahead to overlap the misses.
    int n = dispatcher.getNumManifolds();
    btPersistentManifold** manifolds = n > 0 ? dispatcher.getInternalManifoldPointer() : nullptr;
    constexpr int AHEAD = 32;
    for (int i = 0; i < n; ++i) {
        if (i + AHEAD < n) {
            // The objects and the point count follow the point cache and may straddle two lines.
            const char* next = reinterpret_cast<const char*>(&manifolds[i + AHEAD]->getContactPoint(0)) +
                               MANIFOLD_CACHE_SIZE * sizeof(btManifoldPoint);
            __builtin_prefetch(next);
            __builtin_prefetch(next + 2 * sizeof(void*) + sizeof(int));
        }
        if (manifolds[i]->getNumContacts() > 0 && find(manifolds[i], ct)) s.current.push_back(ct);
    }
    auto byKey = [](const Contact& x, const Contact& y) { return x.key < y.key; };
    std::sort(s.current.begin(), s.current.end(), byKey);
    s.current.erase(std::unique(s.current.begin(), s.current.end(),
                                [](const Contact& x, const Contact& y) { return x.key == y.key; }),
                    s.current.end());
    if (!s.presence.empty()) {
        // A collider that left the world (and is not back) leaves no exit behind.
        std::stable_sort(s.presence.begin(), s.presence.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        s.gone.clear();
        for (size_t k = 0; k < s.presence.size(); ++k)
            if ((k + 1 == s.presence.size() || s.presence[k + 1].first != s.presence[k].first) &&
                !s.presence[k].second)
                s.gone.push_back(s.presence[k].first);
        s.presence.clear();
        auto gone = [&](int id) { return std::binary_search(s.gone.begin(), s.gone.end(), id); };
        if (!s.gone.empty())
            std::erase_if(s.previous, [&](const Contact& c) {
                return gone(static_cast<int>(c.key >> 32)) ||
                       gone(static_cast<int>(static_cast<uint32_t>(c.key)));
            });
    }
    auto resolve = [](Contact& c) {
        if (c.a) return;
        const btManifoldPoint& pt = c.manifold->getContactPoint(c.point);
        c.a = ColliderOf(c.manifold->getBody0(), pt.m_index0);
        c.b = ColliderOf(c.manifold->getBody1(), pt.m_index1);
        if (c.swapped) std::swap(c.a, c.b);
    };
    auto velocityAt = [](Collider* c, const btVector3& at) {
        Rigidbody* b = c->_body;
        if (!b || !b->Live()) return Vector3::zero();
        btRigidBody* rb = b->_btBody.get();
        if (b->_isKinematic) return V(rb->getVelocityInLocalPoint(at - rb->getCenterOfMassPosition()));
        btVector3 r = at - rb->getCenterOfMassPosition();
        return V(Bt(b->_stepVelocity) + Bt(b->_stepAngularVelocity).cross(r));
    };
    auto enter = [&](Contact& c) {
        resolve(c);
        if (c.trigger) {
            s.messages.push_back({Message::TriggerEnter, c.a, c.b, {}});
            s.messages.push_back({Message::TriggerEnter, c.b, c.a, {}});
            return;
        }
        btVector3 at = c.manifold->getContactPoint(c.point).getPositionWorldOnB();
        Vector3 velocityA = velocityAt(c.a, at), velocityB = velocityAt(c.b, at);
        auto side = [&](Collider* self, Collider* other, Vector3 selfVelocity, Vector3 otherVelocity) {
            Collision col;
            col.collider = other;
            col.rigidbody = other->AttachedRigidbody();
            col.transform = col.rigidbody ? col.rigidbody->GetTransform() : other->GetTransform();
            col.gameObject = other->GetGameObject();
            col.point = V(at);
            col.relativeVelocity = otherVelocity - selfVelocity;
            s.messages.push_back({Message::CollisionEnter, self, other, col});
        };
        side(c.a, c.b, velocityA, velocityB);
        side(c.b, c.a, velocityB, velocityA);
    };
    auto exit = [&](const Contact& c) {
        if (!c.trigger) return;
        s.messages.push_back({Message::TriggerExit, c.a, c.b, {}});
        s.messages.push_back({Message::TriggerExit, c.b, c.a, {}});
    };
    size_t i = 0, j = 0;
    while (i < s.previous.size() || j < s.current.size()) {
        if (j == s.current.size() || (i < s.previous.size() && s.previous[i].key < s.current[j].key)) {
            exit(s.previous[i++]);
        } else if (i == s.previous.size() || s.current[j].key < s.previous[i].key) {
            enter(s.current[j++]);
        } else {
            // The same ids name the same colliders: keep the ones already looked up.
            s.current[j].a = s.previous[i].a;
            s.current[j].b = s.previous[i].b;
            ++i;
            ++j;
        }
    }
    std::swap(s.previous, s.current);
}

void PhysicsWorld::DeliverMessages() {
    auto& s = S();
    if (s.messages.empty()) return;
    auto messages = std::move(s.messages);
    s.messages.clear();
    for (auto& m : messages) {
        if (!IsLive(m.self) || !IsLive(m.other)) continue;
        Collider* self = m.self.Get();
        GameObject* own = self->GetGameObject();
        Rigidbody* body = self->AttachedRigidbody();
        GameObject* bodyObject = body && body->GetGameObject() != own ? body->GetGameObject() : nullptr;
        Ref<GameObject> bodyRef(bodyObject);
        for (GameObject* target : {own, bodyObject}) {
            if (!target || !IsLive(m.self) || !IsLive(m.other)) break;
            if (target == bodyObject && !bodyRef) break;
            switch (m.type) {
                case Message::TriggerEnter:
                    MessageDispatcher::TriggerEnter(target, m.other);
                    break;
                case Message::TriggerExit:
                    MessageDispatcher::TriggerExit(target, m.other);
                    break;
                case Message::CollisionEnter:
                    MessageDispatcher::CollisionEnter(target, m.other, m.collision);
                    break;
            }
        }
    }
}

// ---- queries ----

namespace {

struct AllHits : btCollisionWorld::RayResultCallback {
    struct Raw {
        const btCollisionObject* object;
        int child;
        float fraction;
        btVector3 normal;
    };
    std::vector<Raw> hits;
    // Rays ignore the collision matrix, so a layer that touches nothing is still hit; the layer mask
    // is applied to the results. Only a parked body waiting in the world has no group.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_collisionFilterGroup != 0; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        hits.push_back({r.m_collisionObject, child, static_cast<float>(r.m_hitFraction), normal});
        return m_closestHitFraction;
    }
};

}  // namespace

std::vector<RaycastHit> PhysicsWorld::Cast(Vector3 origin, Vector3 direction, float maxDistance,
                                           int layerMask, bool nearestOnly) {
    std::vector<RaycastHit> out;
    float length = direction.magnitude();
    if (!(length > 1e-12f) || !(maxDistance > 0)) return out;
    Flush();
    auto& s = S();
    if (!s.w) return out;
    Vector3 dir = direction / length;
    float reach = std::min(maxDistance, Physics::MAX_RAY_DISTANCE);
    btVector3 from = Bt(origin), to = Bt(origin + dir * reach);
    AllHits cb;
    cb.m_collisionFilterGroup = -1;
    cb.m_collisionFilterMask = -1;
    s.w->world.rayTest(from, to, cb);
    LayerMask mask(layerMask);
    for (auto& h : cb.hits) {
        Collider* c = ColliderOf(h.object, h.child);
        if (!c || !mask.Contains(c->GetGameObject()->Layer())) continue;
        float distance = h.fraction * reach;
        auto same =
            std::find_if(out.begin(), out.end(), [c](const RaycastHit& o) { return o.collider == c; });
        if (same != out.end() && same->distance <= distance) continue;
        RaycastHit hit;
        hit.point = origin + dir * distance;
        hit.normal = V(h.normal.normalized());
        hit.distance = distance;
        hit.collider = c;
        hit.rigidbody = c->AttachedRigidbody();
        hit.transform = hit.rigidbody ? hit.rigidbody->GetTransform() : c->GetTransform();
        if (same != out.end())
            *same = hit;
        else
            out.push_back(hit);
    }
    std::sort(out.begin(), out.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    if (nearestOnly && out.size() > 1) out.resize(1);
    return out;
}

namespace {

// Colliders of every object touching the query object, found through the child index for compounds.
struct OverlapHits : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* query;
    std::vector<std::pair<const btCollisionObject*, int>> hits;
    explicit OverlapHits(const btCollisionObject* q) : query(q) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = -1;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;
        if (w0->getCollisionObject() == query)
            hits.emplace_back(w1->getCollisionObject(), index1);
        else
            hits.emplace_back(w0->getCollisionObject(), index0);
        return 0;
    }
};

}  // namespace

std::vector<Collider*> PhysicsWorld::Overlap(Vector3 center, float radius, int layerMask) {
    std::vector<Collider*> out;
    if (!(radius >= 0) || !std::isfinite(radius)) return out;
    Flush();
    auto& s = S();
    if (!s.w) return out;
    btSphereShape shape(radius);
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));
    OverlapHits cb(&query);
    s.w->world.contactTest(&query, cb);
    LayerMask mask(layerMask);
    for (auto& [object, child] : cb.hits) {
        // A body with one solid shape is not a compound: its child index means nothing.
        int index = object->getCollisionShape()->isCompound() ? child : -1;
        Collider* c = ColliderOf(object, index);
        if (!c || !mask.Contains(c->GetGameObject()->Layer())) continue;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

// ---- layers ----

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    auto& s = S();
    unsigned before = s.matrix[a];
    if (collide) {
        s.matrix[a] |= 1u << b;
        s.matrix[b] |= 1u << a;
    } else {
        s.matrix[a] &= ~(1u << b);
        s.matrix[b] &= ~(1u << a);
    }
    if (before == s.matrix[a] || !s.w) return;
    auto& world = s.w->world;
    for (auto* c : s.colliders)
        if (c->_object) {
            int layer = c->GetGameObject()->Layer();
            world.removeCollisionObject(c->_object.get());
            world.addCollisionObject(c->_object.get(), GroupOf(layer), CollisionMask(layer));
        }
    for (auto* body : s.bodies)
        if (body->Live()) {
            int layer = body->GetGameObject()->Layer();
            world.removeRigidBody(body->_btBody.get());
            world.addRigidBody(body->_btBody.get(), GroupOf(layer), CollisionMask(layer));
            if (!body->_useGravity) body->_btBody->setGravity(btVector3(0, 0, 0));
        }
}

void PhysicsWorld::OnLayerChanged(GameObject* go) {
    auto& s = S();
    if (!s.w) return;
    auto& world = s.w->world;
    int layer = go->Layer();
    for (auto* c : go->GetComponents<Collider>())
        if (c->_registered && c->_object) {
            world.removeCollisionObject(c->_object.get());
            world.addCollisionObject(c->_object.get(), GroupOf(layer), CollisionMask(layer));
        }
    if (auto* b = go->GetComponent<Rigidbody>(); b && b->_registered && b->Live()) {
        world.removeRigidBody(b->_btBody.get());
        world.addRigidBody(b->_btBody.get(), GroupOf(layer), CollisionMask(layer));
        if (!b->_useGravity) b->_btBody->setGravity(btVector3(0, 0, 0));
    }
}

// ---- pointer ----

void PhysicsWorld::ProcessPointer() {
    auto& s = S();
    // Copied: a handler may feed input or reset the engine's state.
    std::vector<PointerState> pointers = Input::Pointers();
    std::erase_if(s.pressed, [&](const auto& entry) {
        return std::none_of(pointers.begin(), pointers.end(), [&](auto& p) { return p.id == entry.first; });
    });
    for (const PointerState& p : pointers) {
        if (p.down) {
            std::erase_if(s.pressed, [&](const auto& entry) { return entry.first == p.id; });
            Camera* cam = Camera::Main();
            if (cam && !EventSystem::IsPointerOverGameObject(p.id)) {
                Ray ray = cam->ScreenPointToRay(p.position);
                auto hits = Cast(ray.origin, ray.direction, Physics::INFINITY_DISTANCE,
                                 Physics::DEFAULT_RAYCAST_LAYERS, true);
                if (!hits.empty()) {
                    GameObject* target = hits[0].collider->GetGameObject();
                    s.pressed.emplace_back(p.id, Ref<GameObject>(target));
                    MessageDispatcher::MouseDown(target);
                }
            }
        }
        if (!p.up) continue;
        auto it = std::find_if(s.pressed.begin(), s.pressed.end(),
                               [&](const auto& entry) { return entry.first == p.id; });
        if (it == s.pressed.end()) continue;
        GameObject* target = it->second.Get();
        s.pressed.erase(it);
        if (target) MessageDispatcher::MouseUp(target);
    }
}

// ---- reset ----

void PhysicsWorld::Reset() {
    auto& s = S();
    // Engine::Reset destroyed every object first; anything left is dropped from the world here.
    while (!s.colliders.empty()) Remove(s.colliders.back());
    while (!s.bodies.empty()) Remove(s.bodies.back());
    s.standalone.clear();
    s.pending.clear();
    s.dirty.clear();
    s.pendingHoles = s.dirtyHoles = 0;
    s.pendingQueued = s.dirtyQueued = false;
    while (!s.parked.empty()) {
        Collider* c = s.parked.back();
        DropParked(c);
        c->_shape.reset();
    }
    while (!s.dozing.empty()) RemoveBodyFromWorld(s.dozing.back());
    while (!s.dormant.empty()) RemoveBodyFromWorld(s.dormant.back());
    s.previous.clear();
    s.current.clear();
    s.presence.clear();
    s.messages.clear();
    s.accumulator = 0;
    s.aabbsStale = false;
    s.pressed.clear();
    std::fill(std::begin(s.matrix), std::end(s.matrix), ~0u);
    Physics::Gravity = Vector3(0, -9.81f, 0);
    s.w.reset();
}

}  // namespace engine

// The world and its step: making the Bullet world, installing the world's frame and reset handlers,
// bringing the world up to date with the components (Flush), the fixed steps and the poses written
// back, the layer collision matrix, and handing memory back.

#include "engine/physics/PhysicsWorld.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorldState.h"

namespace engine {

namespace bullet {

// Null until MakeState runs. Nothing here deletes it, and Reset empties its members in place
// instead of replacing it.
State* state = nullptr;

[[gnu::noinline]] State& MakeState() {
    state = new State();
    return *state;
}

// Records the gravity it hands over, so StepOnce applies it again only once Physics::Gravity
// differs.
[[gnu::noinline]] btDiscreteDynamicsWorld& MakeWorld() {
    auto& s = S();
    s.w = std::make_unique<World>();
    s.w->world.setGravity(Bt(Physics::Gravity));
    s.appliedGravity = Physics::Gravity;
    return s.w->world;
}

// Avoids a search through the moving bodies: the last one is swapped into the freed slot and told
// its new index. Removing slot 1 of 5 moves the body in slot 4 to slot 1. Every rigid body in this
// world must be a Body, because of the cast.
void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    auto* b = static_cast<Body*>(body);
    int i = b->movingIndex;
    // The index is believed only if its slot really holds this body; otherwise the branch below
    // searches the array.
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
    // Called on the base class by name: the dynamics world's own removeCollisionObject sends rigid
    // bodies back to removeRigidBody, which would recurse.
    btCollisionWorld::removeCollisionObject(body);
}

bool Filter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    // Both sides must accept the other's layer; one refusal is enough to drop the pair.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    int k0 = o0->getUserIndex(), k1 = o1->getUserIndex();
    // Neither side moves. The tag goes by the lack of a body, so an unattached trigger counts as
    // static here too.
    if (k0 == STATIC_COLLIDER && k1 == STATIC_COLLIDER) return false;
    // A body never touches its own triggers.
    auto bodyOf = [](const btCollisionObject* o, int kind) -> const void* {
        // BuildBody stores the Rigidbody as the user pointer, so this compares equal to what
        // AttachedRigidbody returns for a trigger on the same body.
        if (kind == BODY) return o->getUserPointer();
        if (kind == ATTACHED_TRIGGER) return OwnerCollider(o)->AttachedRigidbody();
        return nullptr;
    };
    // A static collider yields null. If it comes first the pair passes at once; if second, null
    // differs from b0 and the pair passes as well.
    const void* b0 = bodyOf(o0, k0);
    return !b0 || b0 != bodyOf(o1, k1);
}

}  // namespace bullet

using namespace bullet;

void PhysicsWorld::Install() {
    auto& s = S();
    // Reset leaves this flag set, so the handlers and the subscription outlive it and are not
    // added twice.
    if (s.installed) return;
    s.installed = true;
    Engine::AddPhaseHandler(
        Phase::Physics, [] { StepFrame(); }, PhaseOrder::PHYSICS_STEP);
    s.delivery.Install(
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
    if (s.colliders.empty() && s.bodies.empty() && s.parked.empty() &&
        s.w->world.getNumCollisionObjects() == 0) {
        s.w.reset();
        for (auto* list : {&s.colliders, &s.standalone, &s.pending, &s.parked, &s.pendingWork})
            list->shrink_to_fit();
        for (auto* list : {&s.bodies, &s.dirty, &s.dirtyWork}) list->shrink_to_fit();
        s.previous.shrink_to_fit();
        s.current.shrink_to_fit();
        s.messages.shrink_to_fit();
        return;
    }
    // Objects are still in the world here, so it has to stay; Bullet sizes the union-find again
    // when it next steps.
    s.w->solver.ReleasePools();
    s.w->world.getSimulationIslandManager()->getUnionFind().Free();
}

int PhysicsWorld::CollisionMask(int layer) {
    // The mask keeps the index within 0 to 31: layer 33 would read row 1.
    return static_cast<int>(S().matrix[layer & 31]);
}

bool PhysicsWorld::IsLive(const Ref<Collider>& c) {
    Collider* p = c.Get();
    return p && p->_registered && !p->IsDestroying();
}

size_t PhysicsWorld::BuiltCount() {
    return S().built;
}

// ---- sync ----

void PhysicsWorld::Flush() {
    auto& s = S();
    // Leaves before BtWorld is asked for a world that would have nothing in it.
    if (!s.w && s.colliders.empty() && s.bodies.empty()) return;
    auto& world = BtWorld();
    bool synced = false;
    // One round can queue work for the next: a collider whose shape SyncPoses cannot swap is
    // marked pending, then attached a round later. After four rounds, what is still queued waits
    // for the next flush.
    for (int round = 0; round < 4 && (s.pendingQueued || s.dirtyQueued); ++round) {
        auto& pending = s.pendingWork;
        // The batch moves to a second list, so colliders queued while it is worked through don't
        // grow the vector being walked.
        pending.swap(s.pending);
        s.pendingHoles = 0;
        s.pendingQueued = false;
        // Flags are cleared for the whole batch before the first Attach, so none of it still reads
        // as pending when marked again.
        for (auto* c : pending)
            if (c) c->_pending = false;
        for (auto* c : pending)
            if (c && c->_registered) Attach(c);
        pending.clear();
        // Bodies follow the colliders because Attach adds to `_solids` and marks the body dirty;
        // the body is then built with the solids attached above.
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
    if (!s.parkedInPlace.empty()) SettleParked();
    // StepOnce sets this after bodies have moved. The next flush pays for one refresh, and later
    // ones skip it until another step.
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
        // Recorded even if Reshape then fails: the collider is queued, and attaching it reads the
        // transform afresh.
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
        // Attaching the queued solid takes this body out and marks it for BuildBody, which reads
        // the pose from the transform itself.
        if (rescaled) continue;
        btRigidBody* rb = b->_btBody.get();
        btTransform pose = BodyPose(t);
        rb->setWorldTransform(pose);
        // A kinematic body keeps its old interpolation pose, because Bullet derives its velocity
        // from the gap: 0.1 units in a 0.02 s step gives 5 units per second. A dynamic body must
        // not gain speed from being placed, and is woken so that it reacts to its new
        // surroundings.
        if (!b->_isKinematic) {
            rb->setInterpolationWorldTransform(pose);
            rb->activate(true);
        }
        world.updateSingleAabb(rb);
    }
}

void PhysicsWorld::WriteBack() {
    for (auto* b : S().bodies) {
        // Kinematic bodies are driven by their transforms, so nothing flows back from them.
        if (!b->Live() || b->_isKinematic) continue;
        btRigidBody* rb = b->_btBody.get();
        // A sleeping body has not moved; writing its pose would only change the transform's
        // version.
        if (!rb->isActive()) continue;
        const btTransform& pose = rb->getWorldTransform();
        Transform* t = b->GetTransform();
        t->SetPosition(V(pose.getOrigin()));
        t->SetRotation(Q(pose.getRotation()));
        // Takes note of this write, or the next SyncPoses would see it as an outside move, push
        // the pose back and wake the body.
        b->_syncedVersion = t->Version();
    }
}

// ---- stepping ----

void PhysicsWorld::StepFrame() {
    auto& s = S();
    s.accumulator += Time::DeltaTime();
    const float step = Time::FixedDeltaTime();
    int steps = 0;
    // The tolerance absorbs rounding: with a 0.02 step, 0.0199995 still counts as a full one. The
    // max below then keeps the remainder from going negative.
    while (s.accumulator >= step - 1e-6f && steps < Physics::MAX_STEPS_PER_FRAME) {
        s.accumulator = std::max(0.0f, s.accumulator - step);
        StepOnce(step);
        ++steps;
    }
    // Drops whole steps left over at the cap but keeps the fraction. A 0.25 s frame at 0.02 runs 8
    // steps, leaves 0.09 and carries over 0.01.
    if (steps == Physics::MAX_STEPS_PER_FRAME) s.accumulator = std::fmod(s.accumulator, step);
}

void PhysicsWorld::StepOnce(float dt) {
    auto& s = S();
    // The step refreshes the bounds of every active object before it looks for pairs.
    s.aabbsStale = false;
    Flush();
    // Flush makes no world while nothing is registered.
    if (!s.w) return;
    // Physics::Gravity is a plain field that callers write directly, so a change is noticed by
    // comparing it here.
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
    // Zero substeps makes Bullet advance once by exactly dt; StepFrame has already divided up the
    // time.
    s.w->world.stepSimulation(dt, 0, dt);
    s.aabbsStale = true;
    TrackContacts();
    WriteBack();
}

// ---- layers ----

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    auto& s = S();
    // Neither layer is checked here: both must be 0 to 31, as Physics::IgnoreLayerCollision
    // ensures. Both rows change together, which keeps the matrix symmetric, so comparing row `a`
    // alone shows whether anything changed.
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
    // Bullet copies group and mask into the broadphase proxy on adding, so each object is taken
    // out and added again to get the new mask.
    for (auto* c : s.colliders)
        if (c->_object) {
            int layer = c->GetGameObject()->Layer();
            world.removeCollisionObject(c->_object.get());
            world.addCollisionObject(c->_object.get(), GroupOf(layer), CollisionMask(layer));
        }
    for (auto* body : s.bodies)
        if (body->Live()) {
            // A body has a single filter, from its own object's layer, even when its solids sit on
            // objects with other layers.
            int layer = body->GetGameObject()->Layer();
            world.removeRigidBody(body->_btBody.get());
            world.addRigidBody(body->_btBody.get(), GroupOf(layer), CollisionMask(layer));
            // Adding a body can hand it the world's gravity, so one that opts out is zeroed again.
            if (!body->_useGravity) body->_btBody->setGravity(btVector3(0, 0, 0));
        }
}

void PhysicsWorld::OnLayerChanged(GameObject* go) {
    auto& s = S();
    // Without a world there is no filter to update; AddObjectToWorld and BuildBody read the layer
    // when they run.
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

// ---- reset ----

void PhysicsWorld::Reset() {
    auto& s = S();
    // Engine::Reset destroyed every object first; anything left is dropped from the world here.
    while (!s.colliders.empty()) Remove(s.colliders.back());
    while (!s.bodies.empty()) Remove(s.bodies.back());
    s.standalone.clear();
    s.pending.clear();
    // The queues hold raw pointers and are emptied after the removals, since a body losing a solid
    // can be marked dirty again.
    s.dirty.clear();
    s.pendingHoles = s.dirtyHoles = 0;
    s.pendingQueued = s.dirtyQueued = false;
    while (!s.parked.empty()) Remove(s.parked.back());
    while (!s.parkedInPlace.empty()) Remove(s.parkedInPlace.back());
    while (!s.parkedHidden.empty()) Remove(s.parkedHidden.back());
    s.previous.clear();
    s.current.clear();
    s.presence.clear();
    s.messages.clear();
    s.accumulator = 0;
    s.aabbsStale = false;
    std::fill(std::begin(s.matrix), std::end(s.matrix), ~0u);
    Physics::Gravity = Vector3(0, -9.81f, 0);
    // Goes last, as the removals above may need it to take their Bullet objects out. The next
    // world picks up the gravity just restored.
    s.w.reset();
}

}  // namespace engine

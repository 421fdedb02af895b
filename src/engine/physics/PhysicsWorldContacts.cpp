// Contacts and messages: the touching collider pairs found in Bullet's manifolds after each step,
// the trigger enter and exit and collision enter messages their changes make (a collider that left
// the world leaves no exit behind), and the messages' delivery after the step.

#include "engine/physics/MessageDispatcher.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldState.h"

namespace engine {

using namespace bullet;

// Names the collider behind one side of a contact or ray hit. An object that is not a body yields
// its single owner. For a body, the child index selects from `_solids`, which therefore has to
// keep the order of the compound's children. An index outside the list, such as the -1 a caller
// passes for a body without a compound, yields the first solid; a body without solids yields null.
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

// Packs two ids so that keys sort by the lower id, then the higher: (3, 7) becomes
// 0x0000000300000007. Going through uint32_t keeps a negative `high` from sign-extending over the
// upper half.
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

// Gathers this step's touching pairs into `current`, sorted by key, then merges them with
// `previous`, sorted the same way, and queues a message for each difference that calls for one. It
// reads manifold points directly, so it must run before Bullet changes them again.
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
            // Either side's flag decides for the pair: tags 1 and 2 combine to 3, a trigger pair,
            // while 0 and 0 fail both tests and are dropped.
            int tags0 = o0->getUserIndex3(), tags1 = o1->getUserIndex3();
            bool trigger = ((tags0 | tags1) & TAG_TRIGGER) != 0;
            // Collisions need a dynamic body on one side.
            if (!trigger && !((tags0 | tags1) & TAG_DYNAMIC)) return false;
            int point = TouchingPoint(m, trigger);
            if (point < 0) return false;
            // Bullet may hold the pair in either order. Ids 9 and 4 give the key of (4, 9) with
            // `swapped` set, so the pair matches its record from the step before.
            bool swapped = id0 > id1;
            uint64_t key = swapped ? PairKey(id1, id0) : PairKey(id0, id1);
            out = {key, nullptr, nullptr, m, point, trigger, swapped};
            return true;
        }
        // At least one object needs the contact point to tell which collider was hit. An
        // unsuitable point is skipped, not the whole manifold, since a later point may belong to
        // another child.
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
                // The tag rule again, from the components: without a non-kinematic body on either
                // side there is no collision.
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
        // The bound keeps the look-ahead inside the array: with 40 manifolds, only the first 8
        // turns fetch, for entries 32 to 39.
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
    // Both the duplicate removal, which compares neighbours only, and the merge below depend on
    // this order.
    std::sort(s.current.begin(), s.current.end(), byKey);
    s.current.erase(std::unique(s.current.begin(), s.current.end(),
                                [](const Contact& x, const Contact& y) { return x.key == y.key; }),
                    s.current.end());
    if (!s.presence.empty()) {
        // A collider that left the world (and is not back) leaves no exit behind.
        std::stable_sort(s.presence.begin(), s.presence.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        // The stable sort kept each id's moves in logged order, so the last entry of a run
        // decides: (5, left), (5, back), (8, left) leaves only 8. The ids come out ascending, as
        // the binary search needs.
        s.gone.clear();
        for (size_t k = 0; k < s.presence.size(); ++k)
            if ((k + 1 == s.presence.size() || s.presence[k + 1].first != s.presence[k].first) &&
                !s.presence[k].second)
                s.gone.push_back(s.presence[k].first);
        s.presence.clear();
        auto gone = [&](int id) { return std::binary_search(s.gone.begin(), s.gone.end(), id); };
        if (!s.gone.empty())
            std::erase_if(s.previous, [&](const Contact& c) {
                // Undoes PairKey: upper half, then lower half. Dropping the record here also keeps
                // `exit` from using its raw pointers to a collider that left.
                return gone(static_cast<int>(c.key >> 32)) ||
                       gone(static_cast<int>(static_cast<uint32_t>(c.key)));
            });
    }
    // Looks up the colliders of a pair found by tags alone, and puts them in id order when the
    // manifold had them reversed.
    auto resolve = [](Contact& c) {
        if (c.a) return;
        const btManifoldPoint& pt = c.manifold->getContactPoint(c.point);
        c.a = ColliderOf(c.manifold->getBody0(), pt.m_index0);
        c.b = ColliderOf(c.manifold->getBody1(), pt.m_index1);
        if (c.swapped) std::swap(c.a, c.b);
    };
    // Velocity of the collider's body at a world point, zero without a live body. A dynamic body
    // uses its stored step velocities, because Bullet's own already include the solver's response.
    // With velocity (1,0,0), spin (0,0,2) and offset (0,1,0), the cross product is (-2,0,0) and
    // the result (-1,0,0).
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
        // Each side sees the other's velocity relative to its own: if A moves at (2,0,0) towards a
        // resting B, A is told (-2,0,0) and B (2,0,0).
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
    // Needs no lookup: every pair in `previous` got its colliders from `enter` or from the record
    // before it. Solid pairs end without a message.
    auto exit = [&](const Contact& c) {
        if (!c.trigger) return;
        s.messages.push_back({Message::TriggerExit, c.a, c.b, {}});
        s.messages.push_back({Message::TriggerExit, c.b, c.a, {}});
    };
    // With previous keys 10, 20 and current keys 20, 30, the merge exits 10, carries 20 over
    // silently and enters 30.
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
    // The old list becomes the next call's scratch, so both buffers keep their capacity.
    std::swap(s.previous, s.current);
    if (!s.messages.empty()) s.delivery.Wake();
}

// Sends each message to the collider's own object, then to its body's object if that is another
// one. The slot goes back to sleep on the first call that finds the queue empty.
void PhysicsWorld::DeliverMessages() {
    auto& s = S();
    if (s.messages.empty()) {
        s.delivery.Sleep();
        return;
    }
    // Handlers run on a detached list, so anything queued meanwhile waits for a later call and
    // cannot disturb this loop.
    auto messages = std::move(s.messages);
    s.messages.clear();
    for (auto& m : messages) {
        // A handler for an earlier message may have destroyed either collider.
        if (!IsLive(m.self) || !IsLive(m.other)) continue;
        Collider* self = m.self.Get();
        GameObject* own = self->GetGameObject();
        Rigidbody* body = self->AttachedRigidbody();
        // Null when the body sits on the collider's own object, which would otherwise be told
        // twice.
        GameObject* bodyObject = body && body->GetGameObject() != own ? body->GetGameObject() : nullptr;
        Ref<GameObject> bodyRef(bodyObject);
        for (GameObject* target : {own, bodyObject}) {
            // Checked again for each target, since the first one's handler may destroy a collider;
            // `bodyRef` does the same for the body's object, which the raw pointer could not
            // reveal.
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

}  // namespace engine

// The game's heaviest moment, built twice in one run: five walls of 10 × 10 static voxel boxes,
// three shooters each firing a bullet and a rocket every half second (a bullet chips the voxel it
// hits, a rocket blasts every voxel within 2 units), each chip throwing 8 debris boxes and each
// blasted voxel 64, which collide with the ground and the walls but not with each other and live
// 2 s; 1800 frames of 1/60 s. Once through our components (pooled debris objects, the engine's
// frame step), once as a naive bare Bullet world (default broadphase, one world, layer masks in
// the usual filter, new/delete for every body). Both draw the same shots and throws from the same
// seed and find their voxels with Bullet's own ray and contact tests, so the outcomes match; they
// are printed, with the ratio of total time and of the 95th-percentile frame. Run on one core
// (taskset). "--ours" runs our side alone, for profiling.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <random>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Vector3;

constexpr int WALLS = 5;
constexpr int SIDE = 10;           // voxels along each edge of a wall
constexpr float WALL_SPACING = 6;  // world units between walls along +Z
constexpr float FIRST_WALL_Z = 10;
constexpr int FRAMES = 1800;
constexpr float FRAME = 1.0f / 60.0f;
constexpr int SHOOTERS = 3;
constexpr int SHOT_FRAMES = 30;  // each shooter fires every half second
constexpr float BLAST_RADIUS = 2;
constexpr int CHIP_PIECES = 8;
constexpr int BLAST_PIECES = 64;
constexpr int LIFE_FRAMES = 120;  // two seconds
constexpr float PIECE = 0.3f;     // debris edge
constexpr float PIECE_MASS = 0.1f;
constexpr float RANGE = 100;

// Each layer index becomes one filter bit: 256, 512 and 1024. Both worlds use the same bits, as
// the engine's query mask on one side and as Bullet's filter groups on the other. They lie above
// Bullet's built-in groups, so a default group of 1 matches none of them.
constexpr int VOXEL_LAYER = 8, DEBRIS_LAYER = 9, GROUND_LAYER = 10;
constexpr int VOXEL_GROUP = 1 << VOXEL_LAYER, DEBRIS_GROUP = 1 << DEBRIS_LAYER,
              GROUND_GROUP = 1 << GROUND_LAYER;

// The four counts must come out equal in both worlds, since they show that the same work was
// timed. The frame times are expected to differ.
struct Outcome {
    int shots = 0;
    int voxelsDestroyed = 0;
    int debrisSpawned = 0;
    size_t peakDebris = 0;
    std::vector<double> frameMs;

    double Total() const {
        double sum = 0;
        for (double ms : frameMs) sum += ms;
        return sum;
    }
    // Sorts a copy, so frameMs keeps its frame order. With 1800 frames the index is 1800 * 95 /
    // 100 = 1710, which leaves 89 entries above it. The integer division keeps the index below the
    // size for any non-empty list.
    double Percentile95() const {
        std::vector<double> sorted = frameMs;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() * 95 / 100];
    }
};

/// What the two worlds must do alike; the scenario drives it.
class SceneWorld {
  public:
    virtual ~SceneWorld() = default;
    virtual void AddGround() = 0;
    virtual void AddVoxel(int id, Vector3 center) = 0;
    /// The first voxel on the segment, or -1.
    virtual int FirstVoxel(Vector3 from, Vector3 to) = 0;
    /// Voxels touching the sphere, in any order.
    virtual std::vector<int> VoxelsNear(Vector3 center, float radius) = 0;
    // The id must belong to a standing voxel. Both worlds look it up with at(), which throws on a
    // second removal.
    virtual void RemoveVoxel(int id) = 0;
    virtual void SpawnDebris(Vector3 position, Vector3 velocity, Vector3 spin) = 0;
    /// Removes the oldest live piece.
    virtual void ExpireDebris() = 0;
    virtual void Step() = 0;
};

// Ids run along x first, then up, then wall by wall. Id 437 is wall 4, x 7, y 3, so its centre is
// (2.5, 3.5, 34). Voxels are one unit wide, so neighbours touch and the bottom row stands on y =
// 0.
Vector3 VoxelCenter(int id) {
    int wall = id / (SIDE * SIDE), x = id % SIDE, y = (id / SIDE) % SIDE;
    return {x - SIDE / 2 + 0.5f, y + 0.5f, FIRST_WALL_Z + wall * WALL_SPACING};
}

// Makes all the random draws itself and asks the world only what was hit. The number of draws
// depends on the hits, so a single differing answer shifts every later shot and throw, and the
// outcomes drift apart.
Outcome Run(SceneWorld& world) {
    Outcome out;
    // Created anew in each call, so the second world starts from the same sequence as the first.
    std::mt19937 rng(20261230);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    world.AddGround();
    for (int id = 0; id < WALLS * SIDE * SIDE; ++id) world.AddVoxel(id, VoxelCenter(id));
    // Mirrors the world's own queue of live pieces. It needs one entry per SpawnDebris and one pop
    // per ExpireDebris, or the wrong pieces would expire.
    std::deque<int> spawnFrames;  // one per live piece, oldest first
    // Throws the pieces of one voxel but leaves spawnFrames to the caller. The braces matter: a
    // braced list evaluates its draws left to right, while the order of function arguments is
    // unspecified.
    auto burst = [&](int voxel, int pieces) {
        Vector3 c = VoxelCenter(voxel);
        for (int i = 0; i < pieces; ++i) {
            // An offset of 0.35 plus half a piece, 0.15, makes 0.5, so an unrotated piece starts
            // inside the voxel's former cube.
            Vector3 p{c.x + uniform(-0.35f, 0.35f), c.y + uniform(-0.35f, 0.35f),
                      c.z + uniform(-0.35f, 0.35f)};
            // Upwards and towards -Z, back to the side the shooters fire from.
            Vector3 v{uniform(-2, 2), uniform(1, 4), uniform(-3, -0.5f)};
            Vector3 w{uniform(-10, 10), uniform(-10, 10), uniform(-10, 10)};
            world.SpawnDebris(p, v, w);
        }
        out.debrisSpawned += pieces;
    };
    for (int frame = 0; frame < FRAMES; ++frame) {
        // The timed span holds expiry, shots and the step, together with the scenario's own draws
        // and sorting, which cost both worlds alike.
        auto start = std::chrono::steady_clock::now();
        // A piece thrown in frame 30 goes at the start of frame 150, after 120 steps. Expiring
        // before the shots lets the component world reuse those pieces in the same frame.
        while (!spawnFrames.empty() && frame - spawnFrames.front() >= LIFE_FRAMES) {
            world.ExpireDebris();
            spawnFrames.pop_front();
        }
        for (int s = 0; s < SHOOTERS; ++s) {
            // Staggers the shooters by offsets of 0, 10 and 20 frames: shooter 0 fires at frame 0,
            // shooter 2 at 10, shooter 1 at 20, then each again 30 frames later. That makes 60
            // volleys each and 360 shots in all.
            if ((frame + s * SHOT_FRAMES / SHOOTERS) % SHOT_FRAMES != 0) continue;
            // The bullet goes first, so the rocket's ray already passes through the hole the
            // bullet made.
            for (bool rocket : {false, true}) {
                ++out.shots;
                Vector3 from{(s - 1) * 3.0f, 5, 0};
                // The aim point lies in the first wall's middle plane, within its outline. Where
                // that wall has a hole, the ray goes on to the walls behind; the last stands at z
                // = 34, well within RANGE.
                Vector3 aim{uniform(-SIDE / 2.0f, SIDE / 2.0f), uniform(0, SIDE), FIRST_WALL_Z};
                Vector3 dir = (aim - from).normalized();
                int hit = world.FirstVoxel(from, from + dir * RANGE);
                if (hit < 0) continue;
                std::vector<int> killed{hit};
                if (rocket) {
                    killed = world.VoxelsNear(VoxelCenter(hit), BLAST_RADIUS);
                    // The worlds list the voxels in different orders, and burst draws its numbers
                    // voxel by voxel. Sorting gives a voxel the same throws in both.
                    std::sort(killed.begin(), killed.end());
                }
                const int pieces = rocket ? BLAST_PIECES : CHIP_PIECES;
                for (int id : killed) {
                    world.RemoveVoxel(id);
                    ++out.voxelsDestroyed;
                    burst(id, pieces);
                    spawnFrames.insert(spawnFrames.end(), size_t(pieces), frame);
                }
            }
        }
        // Taken after the shots and before the step, when the frame's count is highest.
        out.peakDebris = std::max(out.peakDebris, spawnFrames.size());
        world.Step();
        out.frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return out;
}

// ---- through our components ----

class ComponentWorld : public SceneWorld {
  public:
    // The layer rules are global engine state. The loop first switches off all pairs of the three
    // layers, then the two wanted pairs are switched on again; in the reverse order the loop would
    // undo them.
    ComponentWorld() {
        engine::Engine::Reset();
        engine::Time::SetFixedDeltaTime(FRAME);
        for (int a : {VOXEL_LAYER, DEBRIS_LAYER, GROUND_LAYER})
            for (int b = 0; b < 32; ++b) engine::Physics::IgnoreLayerCollision(a, b, true);
        engine::Physics::IgnoreLayerCollision(DEBRIS_LAYER, VOXEL_LAYER, false);
        engine::Physics::IgnoreLayerCollision(DEBRIS_LAYER, GROUND_LAYER, false);
    }
    ~ComponentWorld() override { engine::Engine::Reset(); }

    // The box is one unit thick and centred at -0.5, so its top is at y = 0, under the bottom
    // voxels.
    void AddGround() override {
        auto* go = engine::GameObject::Create("Ground");
        go->SetLayer(GROUND_LAYER);
        go->GetTransform()->SetPosition({0, -0.5f, 0});
        go->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
    }
    void AddVoxel(int id, Vector3 center) override {
        auto* go = engine::GameObject::Create("Voxel");
        go->SetLayer(VOXEL_LAYER);
        go->GetTransform()->SetPosition(center);
        _voxelIds[go->AddComponent<engine::BoxCollider>()] = id;
        _voxels[id] = go;
    }
    // The mask lets the ray pass through debris and the ground. The direction is not normalised,
    // so the length is given separately.
    int FirstVoxel(Vector3 from, Vector3 to) override {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(from, to - from, hit, (to - from).magnitude(), VOXEL_GROUP)) return -1;
        return _voxelIds.at(hit.collider);
    }
    std::vector<int> VoxelsNear(Vector3 center, float radius) override {
        std::vector<int> ids;
        for (auto* c : engine::Physics::OverlapSphere(center, radius, VOXEL_GROUP))
            ids.push_back(_voxelIds.at(c));
        return ids;
    }
    // The collider is the key in _voxelIds, so its entry goes while the object still exists. The
    // object is destroyed at once because a rocket may query the world later in the same frame,
    // and a collider without an id would make at() throw.
    void RemoveVoxel(int id) override {
        engine::GameObject* go = _voxels.at(id);
        _voxelIds.erase(go->GetComponent<engine::BoxCollider>());
        _voxels.erase(id);
        engine::Object::DestroyImmediate(go);
    }
    // Takes the most recently parked piece, or builds one when none is parked. Size, mass and drag
    // are set only at creation. A reused piece gets its position, rotation and both velocities
    // anew, so nothing of its last flight carries over.
    void SpawnDebris(Vector3 position, Vector3 velocity, Vector3 spin) override {
        engine::Rigidbody* body;
        if (_free.empty()) {
            auto* go = engine::GameObject::Create("Debris");
            go->SetLayer(DEBRIS_LAYER);
            go->GetTransform()->SetPosition(position);
            go->AddComponent<engine::BoxCollider>()->SetSize({PIECE, PIECE, PIECE});
            body = go->AddComponent<engine::Rigidbody>();
            body->SetMass(PIECE_MASS);
            // Matches the bare world, where Bullet's default angular damping is 0.
            body->SetAngularDrag(0);
        } else {
            body = _free.back();
            _free.pop_back();
            body->GetTransform()->SetPosition(position);
            body->GetTransform()->SetRotation(engine::Quaternion::identity());
            body->GetGameObject()->SetActive(true);
        }
        body->SetVelocity(velocity);
        body->SetAngularVelocity(spin);
        _live.push_back(body);
    }
    // Needs at least one live piece; front() on an empty queue is undefined.
    void ExpireDebris() override {
        engine::Rigidbody* body = _live.front();
        _live.pop_front();
        body->GetGameObject()->SetActive(false);  // parked with its Bullet objects
        _free.push_back(body);
    }
    void Step() override { engine::Engine::Step(FRAME); }

  private:
    // The two maps are inverses of each other and must change together: queries return colliders,
    // removal starts from an id.
    std::unordered_map<const engine::Collider*, int> _voxelIds;
    std::unordered_map<int, engine::GameObject*> _voxels;
    // A piece is in either _live or _free. Since new ones are built only when _free is empty, the
    // number built equals the peak of live pieces.
    std::deque<engine::Rigidbody*> _live;
    std::vector<engine::Rigidbody*> _free;
};

// ---- a naive bare Bullet world ----

class BareWorld : public SceneWorld {
  public:
    // Bullet's boxes take half extents, so these are the same sizes as in ComponentWorld. All
    // pieces share one shape and mass, so their inertia is computed once, about 0.0015 on each
    // axis.
    BareWorld()
        : _piece(btVector3(PIECE / 2, PIECE / 2, PIECE / 2)),
          _voxel(btVector3(0.5f, 0.5f, 0.5f)),
          _ground(btVector3(100, 0.5f, 100)) {
        _world.setGravity(btVector3(0, -9.81f, 0));
        _piece.calculateLocalInertia(PIECE_MASS, _pieceInertia);
    }
    // The bodies go first, while _world and the shapes they point to still exist; the members are
    // destroyed after this body.
    ~BareWorld() override {
        for (auto* body : _live) Delete(body);
        for (auto& [id, body] : _voxels) Delete(body);
        for (auto* body : _statics) Delete(body);
    }

    void AddGround() override {
        _statics.push_back(Static(&_ground, btVector3(0, -0.5f, 0), GROUND_GROUP, DEBRIS_GROUP));
    }
    void AddVoxel(int id, Vector3 center) override {
        btRigidBody* body = Static(&_voxel, Bt(center), VOXEL_GROUP, DEBRIS_GROUP);
        body->setUserIndex(id);
        _voxels[id] = body;
    }
    int FirstVoxel(Vector3 from, Vector3 to) override {
        btCollisionWorld::ClosestRayResultCallback cb(Bt(from), Bt(to));
        // Bullet checks the filter both ways. Voxels accept only DEBRIS_GROUP, so the callback's
        // default group would hit nothing; -1 sets all bits and passes.
        cb.m_collisionFilterGroup = -1;
        cb.m_collisionFilterMask = VOXEL_GROUP;
        _world.rayTest(Bt(from), Bt(to), cb);
        return cb.hasHit() ? cb.m_collisionObject->getUserIndex() : -1;
    }
    std::vector<int> VoxelsNear(Vector3 center, float radius) override {
        // Bullet reports contact points, not objects, so one voxel can come up several times. A
        // repeated id would make the scenario remove that voxel twice.
        struct Touching : btCollisionWorld::ContactResultCallback {
            const btCollisionObject* query;
            std::vector<int> ids;
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                     const btCollisionObjectWrapper* w1, int, int) override {
                // A positive distance means the surfaces are close but still apart.
                if (cp.getDistance() > 0) return 0;
                // The query sphere can be on either side of the pair, so the voxel is whichever
                // object is not the query.
                const btCollisionObject* o =
                    w0->getCollisionObject() == query ? w1->getCollisionObject() : w0->getCollisionObject();
                if (std::find(ids.begin(), ids.end(), o->getUserIndex()) == ids.end())
                    ids.push_back(o->getUserIndex());
                return 0;
            }
        } cb;
        btSphereShape sphere(radius);
        btCollisionObject query;
        query.setCollisionShape(&sphere);
        query.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));
        cb.query = &query;
        cb.m_collisionFilterGroup = -1;
        cb.m_collisionFilterMask = VOXEL_GROUP;
        _world.contactTest(&query, cb);
        return cb.ids;
    }
    void RemoveVoxel(int id) override {
        Delete(_voxels.at(id));
        _voxels.erase(id);
    }
    void SpawnDebris(Vector3 position, Vector3 velocity, Vector3 spin) override {
        auto* motion = new btDefaultMotionState(btTransform(btQuaternion::getIdentity(), Bt(position)));
        btRigidBody::btRigidBodyConstructionInfo info(PIECE_MASS, motion, &_piece, _pieceInertia);
        auto* body = new btRigidBody(info);
        // Bullet needs both masks to agree. Voxels and ground accept debris, and the debris mask
        // leaves out its own group, so pieces pass through each other.
        _world.addRigidBody(body, DEBRIS_GROUP, VOXEL_GROUP | GROUND_GROUP);
        body->setLinearVelocity(Bt(velocity));
        body->setAngularVelocity(Bt(spin));
        _live.push_back(body);
    }
    void ExpireDebris() override {
        Delete(_live.front());
        _live.pop_front();
    }
    // With 0 substeps Bullet advances by exactly the time given, in one step, with no accumulator
    // or interpolation.
    void Step() override { _world.stepSimulation(FRAME, 0, FRAME); }

  private:
    static btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }
    // A mass of 0 makes the body static, so no inertia is needed.
    btRigidBody* Static(btCollisionShape* shape, btVector3 at, int group, int mask) {
        auto* motion = new btDefaultMotionState(btTransform(btQuaternion::getIdentity(), at));
        auto* body = new btRigidBody(btRigidBody::btRigidBodyConstructionInfo(0, motion, shape));
        _world.addRigidBody(body, group, mask);
        return body;
    }
    // The world must drop the body before it is freed, and the motion state is fetched through the
    // body, so it goes before it. The shape stays, as it is a member shared by other bodies.
    void Delete(btRigidBody* body) {
        _world.removeRigidBody(body);
        delete body->getMotionState();
        delete body;
    }

    // The world points to the four objects above it. This order builds them before it and destroys
    // them after it.
    btDefaultCollisionConfiguration _config;
    btCollisionDispatcher _dispatcher{&_config};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_config};
    btBoxShape _piece;
    btBoxShape _voxel;
    btBoxShape _ground;
    btVector3 _pieceInertia{0, 0, 0};
    std::unordered_map<int, btRigidBody*> _voxels;
    std::vector<btRigidBody*> _statics;
    std::deque<btRigidBody*> _live;
};

void Print(const char* name, const Outcome& o) {
    std::printf(
        "%-12s shots %d, voxels destroyed %d, debris spawned %d, peak live debris %zu; "
        "total %.0f ms, mean frame %.2f ms, 95th percentile %.2f ms\n",
        name, o.shots, o.voxelsDestroyed, o.debrisSpawned, o.peakDebris, o.Total(),
        o.Total() / static_cast<double>(o.frameMs.size()), o.Percentile95());
}

}  // namespace

int main(int argc, char** argv) {
    Morvane::App::InstallModules();
    Outcome ours, bare;
    {
        // The block ends this world before the bare one is built, so the two don't exist at the
        // same time.
        ComponentWorld world;
        ours = Run(world);
    }
    if (argc > 1 && std::string_view(argv[1]) == "--ours") {
        Print("components", ours);
        return 0;
    }
    {
        BareWorld world;
        bare = Run(world);
    }
    Print("components", ours);
    Print("bare Bullet", bare);
    // Compares the counts only; where the debris came to rest is not checked.
    const bool same = ours.shots == bare.shots && ours.voxelsDestroyed == bare.voxelsDestroyed &&
                      ours.debrisSpawned == bare.debrisSpawned && ours.peakDebris == bare.peakDebris;
    std::printf("outcomes %s\n", same ? "match" : "DIFFER");
    std::printf(
        "ours / bare: total %.2fx (target at most 1.0x), 95th-percentile frame %.2fx; "
        "our 95th percentile %.2f ms (target under 16.7 ms)\n",
        ours.Total() / bare.Total(), ours.Percentile95() / bare.Percentile95(), ours.Percentile95());
    // The exit code reports only whether the outcomes match. A missed time target shows in the
    // printed ratios, where a value below 1 means our side was faster.
    return same ? 0 : 1;
}

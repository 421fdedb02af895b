// A debris-heavy Dice scene: walls of 10 x 10 voxels under machine-gun and rocket fire, thousands of
// debris pieces alive at once, stepped through the game's own views (walls spawner, voxel views,
// debris container, projectile views) with no renderer. Against it, a bare Bullet world replays the
// same bodies: one untimed run of the scene records, frame by frame, every static voxel box, debris
// piece, projectile and blast that entered or left the physics world, with its pose, size and
// velocities; the bare world adds and removes the same bodies before the same steps, with the same
// layer filtering, and reads its contacts once a step as any game has to. Prints our total time as
// a multiple of the bare world's, and both sides' outcomes.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "RatioReporter.h"
#include "app/Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/configs/BaseLevelConfig.h"
#include "game/configs/MaterialConfig.h"
#include "game/configs/RocketParams.h"
#include "game/configs/VoxelConfig.h"
#include "game/configs/WeaponParams.h"
#include "game/logic/Voxel.h"
#include "game/logic/Wall.h"
#include "game/logic/WallsSpawner.h"
#include "game/view/DebrisContainer.h"
#include "game/view/GameLayers.h"
#include "game/view/VoxelPartView.h"
#include "game/view/VoxelView.h"
#include "game/view/WallsSpawnerView.h"
#include "game/view/WorldTemplates.h"
#include "game/view/weapons/BulletView.h"
#include "game/view/weapons/RocketBulletView.h"

namespace {

using namespace Morvane;
using engine::Quaternion;
using engine::Vector3;
using View::GameLayers;

// Both worlds advance by this same step, and the bare world's damping is computed from it too, so
// a change here reaches both sides together.
constexpr float DT = 0.02f;
constexpr int FRAMES = 200;  // four seconds of play
constexpr int GRID = 10;
constexpr int WALLS = 60;
constexpr int VISIBLE_WALLS = 3;
constexpr int HEALTH = 3;
constexpr int PARTS = 3;  // a death throws PARTS³ pieces, every hit 2³ more
constexpr int BULLETS_PER_FRAME = 1;
// Frame 0 counts as well, so 200 frames give at most 20 rockets, in frames 0, 10 and so on up to
// 190.
constexpr int ROCKET_EVERY = 10;  // frames
constexpr float ROCKET_RADIUS = 3;
constexpr uint32_t SEED = 7;

// ---- what the physics world saw ----

struct Body {
    // Voxel and Debris are replayed as boxes, Bullet and Blast as spheres. Debris and Bullet
    // become rigid bodies that move on their own, while Voxel and Blast stay where they were
    // recorded. A rocket in flight is a Bullet too; only its explosion is a Blast.
    enum Kind { Voxel, Debris, Bullet, Blast } kind;
    Vector3 position;
    Quaternion rotation;
    Vector3 half;  // box half extents; x is the radius of a sphere
    Vector3 velocity;
    Vector3 angularVelocity;
};

// Each id is added once and dropped at most once. A pooled view that comes back after a drop is
// recorded as a new body with a new id.
struct Change {
    bool add;
    int id;  // into Script::bodies
};

// Filled in two ways: the scene counts voxel events and pool sizes, while the script counts the
// bodies it saw enter or leave the world between frames.
struct Outcome {
    int voxelsDestroyed = 0;
    int debrisSpawned = 0;
    int peakDebris = 0;
};

/// The bodies of one run and, per frame, what entered or left the world before that frame's step.
struct Script {
    std::vector<Body> bodies;
    // Slot 0 holds the bodies standing before the first step. The one extra slot takes the changes
    // seen after the last frame; the replay stops at slot FRAMES - 1 and does not apply it.
    std::vector<std::vector<Change>> before = std::vector<std::vector<Change>>(FRAMES + 1);
    Outcome outcome;
};

// ---- our side ----

std::shared_ptr<Configs::VoxelConfig> VoxelType() {
    auto config = std::make_shared<Configs::VoxelConfig>();
    config->Health = HEALTH;
    config->GridSizeParts = PARTS;
    config->ScaleParts = 0.3f;
    auto look = std::make_shared<Configs::MaterialConfig>();
    look->Color = engine::Color{0.5f, 0.4f, 0.3f, 1};
    look->Texture = "noise";
    config->VoxelsMaterials.push_back(look);
    config->PartsMaterials.push_back(std::make_shared<Configs::MaterialConfig>());
    return config;
}

/// The scene under fire; Record watches what its physics world holds after each frame.
class Scene {
  public:
    // Both random sources start from SEED, so the recorded scene and each timed scene begin from
    // the same random state. The engine is reset first because its state is global: only one Scene
    // may exist at a time.
    Scene() : _rng(SEED) {
        engine::Engine::Reset();
        engine::Random::InitState(SEED);
        GameLayers::Register();
        auto level = std::make_shared<Configs::BaseLevelConfig>();
        level->GridSize = {GRID, GRID};
        level->Size = WALLS;
        level->MaxVisibleCount = VISIBLE_WALLS;
        level->Voxels.push_back(VoxelType());
        _spawner = std::make_unique<Logic::WallsSpawner>(level);
        _spawner->Init();
        View::WorldTuning tuning;
        // Room for one wall more than can be visible: 10 * 10 * (3 + 1) = 400 voxel views.
        tuning.voxelPoolSize = GRID * GRID * (VISIBLE_WALLS + 1);
        tuning.debrisPoolSize = 4000;
        View::BuildGround(nullptr, tuning);
        _walls = View::BuildWallsSpawnerView(nullptr, tuning);
        _walls->Init(_spawner.get());
        _debris = _walls->PartsPool();
        _bullet = View::MakeBulletTemplate(WeaponType::Machinegun, tuning);
        _rocket = View::MakeBulletTemplate(WeaponType::Rocket, tuning);
        _rocketParams.Radius = ROCKET_RADIUS;
        // Walls that exist already would not be announced by the subscription made next, so they
        // are listened to directly.
        for (const auto& wall : _spawner->Walls()) Listen(wall);
        _wallSpawn = _spawner->OnWallSpawn.Subscribe(
            [this](const std::shared_ptr<Logic::Wall>& wall, int) { Listen(wall); });
        engine::Engine::Step(0);  // bodies of the standing walls and the parked pool built untimed
    }
    // The wall views are cleared while _spawner still exists, since members are destroyed only
    // after this body has run.
    ~Scene() {
        _walls->Clear();
        engine::Engine::Reset();
    }

    // Call it once, before the first Frame: Watch(0) then stores the standing walls as the bodies
    // the replay starts with. The script is written to after each later frame, so it must outlive
    // the recording.
    void RecordInto(Script* script) {
        _script = script;
        _watch = true;
        Watch(0);
    }

    // The order fixes the timing of the script. A shot fired in frame 0 is first seen after that
    // frame's step, so it goes into slot 1 with the pose and velocity it has by then, and the
    // replay adds it just before its own step 1.
    void Frame(int frame) {
        Fire(frame);
        engine::Engine::Step(DT);
        Count();
        if (_watch) Watch(frame + 1);
    }

    Outcome Result() const { return _outcome; }

  private:
    // With no current wall, or no living voxel that has a view, nothing is fired and no random
    // number is drawn.
    void Fire(int frame) {
        auto wall = _spawner->CurrentWall();
        if (!wall) return;
        std::vector<Logic::Voxel*> alive;
        for (const auto& voxel : wall->Voxels())
            if (voxel && voxel->IsAlive() && voxel->View()) alive.push_back(voxel.get());
        if (alive.empty()) return;
        // Draws the target first and the starting x second. Swapping the two draws, or adding one,
        // changes each later shot of the run.
        auto shoot = [&](const engine::Prefab<View::BulletView>& prefab, const Configs::WeaponParams& params,
                         float damage, WeaponType type) {
            Logic::Voxel* target = alive[_rng() % alive.size()];
            std::uniform_real_distribution<float> across(-3, 3);
            Vector3 from{across(_rng), 1.5f, -10};
            View::BulletView* bullet = engine::Instantiate(prefab);
            bullet->Init(&params, damage, from, target->Position(), type);
            // Shots are tracked only while recording, so the timed scene does not pay for the
            // list. Both bodies start at -1, meaning not yet seen in the world.
            if (_watch) _shots.push_back({bullet, -1, nullptr, -1});
        };
        for (int i = 0; i < BULLETS_PER_FRAME; ++i) shoot(_bullet, _bulletParams, 1, WeaponType::Machinegun);
        if (frame % ROCKET_EVERY == 0) {
            shoot(_rocket, _rocketParams, 2, WeaponType::Rocket);
            // The entry at the back is the rocket just pushed by shoot, which happens only while
            // recording. Its blast is noted now because it has to be followed after the rocket
            // itself is gone.
            if (_watch)
                if (auto* rocket = dynamic_cast<View::RocketBulletView*>(_shots.back().bullet.Get()))
                    _shots.back().blast = rocket->_damageBullet;
        }
    }

    // A hit throws 2³ pieces; a death, as its last hit, 2³ and PARTS³ more.
    void Listen(const std::shared_ptr<Logic::Wall>& wall) {
        for (const auto& voxel : wall->Voxels()) {
            if (!voxel) continue;
            // The count takes a killing hit as raising OnDead alone: with PARTS at 3 a death adds
            // 8 + 27 = 35 pieces, of which 8 belong to the last hit, so two hits and a death make
            // 8 + 8 + 35 = 51.
            _subscriptions.emplace_back(
                voxel->OnDamaged.Subscribe([this](WeaponType, float) { _outcome.debrisSpawned += 8; }));
            _subscriptions.emplace_back(
                voxel->OnDead.Subscribe([this](const std::shared_ptr<Logic::Voxel>&, WeaponType) {
                    _outcome.debrisSpawned += 8 + PARTS * PARTS * PARTS;
                    ++_outcome.voxelsDestroyed;
                }));
        }
    }
    void Count() {
        // The container's first child is the parent of parked and live pieces alike, so the live
        // ones are all children less the free ones: 4000 children with 3700 free means 300 in
        // play.
        auto* container = _debris->GetTransform()->GetChild(0);
        int live = container->ChildCount() - static_cast<int>(_debris->FreeCount());
        if (live > _outcome.peakDebris) _outcome.peakDebris = live;
    }

    // The id is the index in bodies. That list only grows, so ids handed out earlier stay valid
    // after drops.
    int Add(Body body, int frame) {
        _script->bodies.push_back(body);
        int id = static_cast<int>(_script->bodies.size()) - 1;
        _script->before[size_t(frame)].push_back({true, id});
        return id;
    }
    void Drop(int id, int frame) { _script->before[size_t(frame)].push_back({false, id}); }

    // What stands in the world after the frame goes into the script before `frame`'s step.
    void Watch(int frame) {
        // Keeps the index inside the script: the last frame calls Watch(FRAMES), which is the
        // final slot.
        if (frame > FRAMES) return;
        // The walk has to reach switched-off views as well, because a body is dropped only when
        // its view is found and is no longer live.
        for (auto* view : _walls->GetComponentsInChildren<View::VoxelView>(true)) {
            // The cast is unchecked: a voxel view's first collider has to be a box.
            auto* collider = static_cast<engine::BoxCollider*>(view->_colliders[0]);
            // The collider decides, not the view's object, since it is the box in the physics
            // world that is being copied.
            bool live = collider->IsActiveAndEnabled();
            auto it = _voxels.find(view->InstanceId());
            if (live && it == _voxels.end()) {
                Vector3 half = collider->Size() * 0.5f;
                // The collider's size is local, so it is scaled per axis to world units: a size of
                // 1 under a scale of 0.9 gives a half extent of 0.45.
                Vector3 scale = collider->GetTransform()->LossyScale();
                Body body{Body::Voxel,
                          collider->GetTransform()->Position(),
                          collider->GetTransform()->Rotation(),
                          {half.x * scale.x, half.y * scale.y, half.z * scale.z},
                          {},
                          {}};
                _voxels[view->InstanceId()] = Add(body, frame);
            } else if (!live && it != _voxels.end()) {
                Drop(it->second, frame);
                // Counts boxes that left the physics world, whereas the scene's own figure counts
                // OnDead events.
                ++_script->outcome.voxelsDestroyed;
                _voxels.erase(it);
            }
        }
        for (auto* piece : _debris->GetComponentsInChildren<View::VoxelPartView>(true)) {
            bool live = piece->GetGameObject()->ActiveInHierarchy();
            auto it = _pieces.find(piece->InstanceId());
            if (live && it == _pieces.end()) {
                auto* t = piece->GetTransform();
                Vector3 scale = t->LossyScale();
                // The half extents come from the scale alone, treating a piece as a scaled unit
                // cube: 0.3 becomes 0.15. The velocities are read at the same moment as the pose,
                // so the replayed piece carries on from there.
                Body body{Body::Debris,
                          t->Position(),
                          t->Rotation(),
                          scale * 0.5f,
                          piece->_rigidbody->Velocity(),
                          piece->_rigidbody->AngularVelocity()};
                _pieces[piece->InstanceId()] = Add(body, frame);
                ++_script->outcome.debrisSpawned;
            } else if (!live && it != _pieces.end()) {
                Drop(it->second, frame);
                _pieces.erase(it);
            }
        }
        // Taken after this frame's arrivals and departures, so it is the number standing at once
        // and not a running total.
        _script->outcome.peakDebris = std::max(_script->outcome.peakDebris, static_cast<int>(_pieces.size()));
        for (auto& shot : _shots) {
            View::BulletView* bullet = shot.bullet.Get();
            // A bullet may end between two frames, so the reference is tested before the bullet is
            // asked about its state.
            bool flying = bullet && !bullet->IsDestroying() && !bullet->IsFinished();
            if (flying && shot.body < 0) {
                float radius = bullet->GetComponent<engine::SphereCollider>()->Radius();
                shot.body = Add({Body::Bullet,
                                 bullet->GetTransform()->Position(),
                                 Quaternion::identity(),
                                 {radius, 0, 0},
                                 bullet->_rigidbody->Velocity(),
                                 {}},
                                frame);
            } else if (!flying && shot.body >= 0) {
                Drop(shot.body, frame);
                shot.body = -2;
            }
            View::BulletView* blast = shot.blast.Get();
            bool blasting = blast && !blast->IsDestroying() && blast->GetGameObject()->ActiveInHierarchy();
            // Only a blast still at -1 may enter. Once dropped it is at -2 and cannot be recorded
            // a second time.
            if (blasting && shot.blastBody == -1) {
                auto* sphere = blast->GetComponent<engine::SphereCollider>();
                shot.blastBody = Add({Body::Blast,
                                      blast->GetTransform()->Position(),
                                      Quaternion::identity(),
                                      {sphere->Radius(), 0, 0},
                                      {},
                                      {}},
                                     frame);
            } else if (!blasting && shot.blastBody >= 0) {
                Drop(shot.blastBody, frame);
                shot.blastBody = -2;
            }
        }
        // A rocket's entry outlives its flight until its blast has come and gone; a machine-gun
        // shot has no blast and goes as soon as its bullet is dropped. Erasing waits until the
        // loop is over so that its iterators stay valid.
        std::erase_if(_shots, [](const Shot& s) { return s.body == -2 && (!s.blast || s.blastBody == -2); });
    }

    struct Shot {
        engine::Ref<View::BulletView> bullet;
        int body;  // -1 before it flies, -2 once gone
        engine::Ref<View::BulletView> blast;
        int blastBody;
    };

    // Targets and starting points come from this generator and not from the engine's, so the
    // number of draws made by the game does not shift the shots.
    std::mt19937 _rng;
    std::unique_ptr<Logic::WallsSpawner> _spawner;
    View::WallsSpawnerView* _walls = nullptr;
    View::DebrisContainer* _debris = nullptr;
    engine::Prefab<View::BulletView> _bullet;
    engine::Prefab<View::BulletView> _rocket;
    // Bullets receive the address of these parameters, so they are members and not locals of Fire.
    Configs::WeaponParams _bulletParams;
    Configs::RocketParams _rocketParams;
    Outcome _outcome;
    engine::ScopedSubscription _wallSpawn;
    // Members are destroyed in reverse order, so the subscriptions are dropped before the spawner
    // declared above them.
    std::vector<engine::ScopedSubscription> _subscriptions;

    bool _watch = false;
    Script* _script = nullptr;
    // Holds only the views whose body is in the world now; _pieces below works the same way.
    std::unordered_map<int, int> _voxels;  // view id -> body
    std::unordered_map<int, int> _pieces;
    std::vector<Shot> _shots;
};

// Overwritten by each repetition, so main prints the last one.
Outcome oursOutcome;

// Only the frames are timed. Building the scene and tearing it down happen with the clock paused,
// as they do for the bare world.
void Ours(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        state.ResumeTiming();
        for (int f = 0; f < FRAMES; ++f) scene->Frame(f);
        state.PauseTiming();
        oursOutcome = scene->Result();
        scene.reset();
        state.ResumeTiming();
    }
}

// ---- the bare world ----

const Script& Recorded() {
    // Recorded once, on the first call, and shared afterwards. The scene is gone before the lambda
    // returns, but its constructor and destructor reset the engine, so the first call must not
    // come while another Scene is alive.
    static Script script = [] {
        Script s;
        Scene scene;
        scene.RecordInto(&s);
        for (int f = 0; f < FRAMES; ++f) scene.Frame(f);
        return s;
    }();
    return script;
}

int LayerOf(Body::Kind kind) {
    switch (kind) {
        case Body::Voxel:
            return GameLayers::VOXEL;
        case Body::Debris:
            return GameLayers::DEBRIS;
        default:
            return GameLayers::PROJECTILE;
    }
}

// Bullet keeps raw pointers, so the member order matters. The world is declared after the parts it
// uses and dies before them; the shapes and objects are declared after the world and die first,
// which is why the destructor has to take the objects out of it.
struct Bare {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // A collision object does not own its shape, so shapes are kept here until the whole world
    // goes, even for bodies already removed.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;  // by body id
    std::unique_ptr<btBoxShape> groundShape;
    std::unique_ptr<btCollisionObject> ground;

    explicit Bare(size_t bodies) : objects(bodies) {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Bounding boxes are refreshed only for active objects. A static object gets its box when
        // it is inserted, so its transform has to be set before Insert.
        world.setForceUpdateAllAabbs(false);
        groundShape = std::make_unique<btBoxShape>(btVector3(30, 0.5f, 30));
        ground = std::make_unique<btCollisionObject>();
        ground->setCollisionShape(groundShape.get());
        // The ground is 0.5 thick on each side of y = -1, which puts its top at y = -0.5.
        ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -1, 0)));
        Insert(ground.get(), GameLayers::GROUND, false);
    }
    ~Bare() {
        // An empty slot was never added, and an object without a broadphase handle has already
        // left the world. Bullet passes rigid bodies on to removeRigidBody itself, so one call
        // serves both kinds.
        for (auto& o : objects)
            if (o && o->getBroadphaseHandle()) world.removeCollisionObject(o.get());
        world.removeCollisionObject(ground.get());
    }
    // The group is the layer's own bit and the mask has a bit for each layer it may touch: with
    // four layers and only layer 2 ignored, the mask is 1 + 2 + 8 = 11. Pass true for dynamic only
    // with a btRigidBody, as the cast is unchecked.
    void Insert(btCollisionObject* o, int layer, bool dynamic) {
        int mask = 0;
        for (int other = 0; other < engine::Layers::COUNT; ++other)
            if (!engine::Physics::GetIgnoreLayerCollision(layer, other)) mask |= 1 << other;
        if (dynamic)
            world.addRigidBody(static_cast<btRigidBody*>(o), 1 << layer, mask);
        else
            world.addCollisionObject(o, 1 << layer, mask);
    }
    void Apply(const Script& script, const Change& change) {
        auto& object = objects[size_t(change.id)];
        // Removal takes the object out of the world but leaves it in its slot; its memory is
        // released with the Bare, outside the timed part.
        if (!change.add) {
            if (object->getInternalType() == btCollisionObject::CO_RIGID_BODY)
                world.removeRigidBody(static_cast<btRigidBody*>(object.get()));
            else
                world.removeCollisionObject(object.get());
            return;
        }
        const Body& b = script.bodies[size_t(change.id)];
        btTransform pose(btQuaternion(b.rotation.x, b.rotation.y, b.rotation.z, b.rotation.w),
                         btVector3(b.position.x, b.position.y, b.position.z));
        std::unique_ptr<btCollisionShape> shape;
        if (b.kind == Body::Voxel || b.kind == Body::Debris) {
            btVector3 half(b.half.x, b.half.y, b.half.z);
            shape = std::make_unique<btBoxShape>(half);
            // The margin is a quarter of the thinnest half extent, at most 0.04: a half of 0.15
            // gives 0.0375, a half of 0.5 would give 0.125 and is cut to 0.04. A fixed margin
            // would take up too much of a small piece.
            shape->setMargin(std::min(0.04f, std::min({half.x(), half.y(), half.z()}) * 0.25f));
        } else {
            shape = std::make_unique<btSphereShape>(b.half.x);
        }
        if (b.kind == Body::Voxel || b.kind == Body::Blast) {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shape.get());
            o->setWorldTransform(pose);
            if (b.kind == Body::Blast) {
                // Overlaps are still found, but the blast pushes nothing.
                o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
                // The blast's damage query.
                struct Count : btCollisionWorld::ContactResultCallback {
                    int hits = 0;
                    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                                             const btCollisionObjectWrapper*, int, int) override {
                        ++hits;
                        return 0;
                    }
                } count;
                // Runs once, as the blast enters and before it is inserted. The callback adds one
                // per contact point, and the total is used only to keep the query from being
                // optimised away.
                world.contactTest(o.get(), count);
                benchmark::DoNotOptimize(count.hits);
            }
            Insert(o.get(), LayerOf(b.kind), false);
            object = std::move(o);
        } else {
            float mass = b.kind == Body::Debris ? 0.1f : 0.2f;
            btVector3 inertia(0, 0, 0);
            // Without an inertia Bullet treats the body as unable to turn, and the debris would
            // lose its spin.
            shape->calculateLocalInertia(mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
            info.m_startWorldTransform = pose;
            auto body = std::make_unique<btRigidBody>(info);
            // Bullet multiplies velocity by (1 - damping) to the power of the step, so the drag is
            // converted to make each step scale by 1 - drag * DT. For a drag of 0.1 that is 0.998
            // a step, or 0.998 to the 50th, about 0.905 a second, hence a damping of about 0.095.
            auto damping = [](float drag) { return 1.0f - std::pow(1.0f - drag * DT, 1.0f / DT); };
            body->setDamping(b.kind == Body::Debris ? damping(0.1f) : 0, damping(0.05f));
            if (b.kind == Body::Bullet) {
                body->setCollisionFlags(body->getCollisionFlags() |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
                // Has to be set before Insert, because adding a rigid body otherwise gives it the
                // world's gravity.
                body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            }
            Insert(body.get(), LayerOf(b.kind), true);
            if (b.kind == Body::Bullet) body->setGravity(btVector3(0, 0, 0));
            body->setLinearVelocity(btVector3(b.velocity.x, b.velocity.y, b.velocity.z));
            body->setAngularVelocity(
                btVector3(b.angularVelocity.x, b.angularVelocity.y, b.angularVelocity.z));
            object = std::move(body);
        }
        shapes.push_back(std::move(shape));
    }
    // The touching pairs a game reads after each step for its contact and trigger reports.
    int Touching() {
        int touching = 0;
        // A manifold can exist for a pair whose bounding boxes overlap without touching, so only
        // those with contact points count.
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
            if (dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0) ++touching;
        return touching;
    }
};

void BareBullet(benchmark::State& state) {
    const Script& script = Recorded();
    // Comes after Recorded, whose scene ends with an engine reset, so the matrix is filled before
    // the first Insert whatever that reset leaves.
    GameLayers::Register();  // the collision matrix the bare world reads
    for (auto _ : state) {
        state.PauseTiming();
        auto bare = std::make_unique<Bare>(script.bodies.size());
        for (const Change& change : script.before[0]) bare->Apply(script, change);
        state.ResumeTiming();
        for (int f = 0; f < FRAMES; ++f) {
            // Slot 0 was applied with the clock paused, like the scene's standing walls. Later
            // changes are timed, since our side also adds and removes its bodies within its
            // frames.
            if (f > 0)
                for (const Change& change : script.before[size_t(f)]) bare->Apply(script, change);
            // With zero substeps Bullet takes exactly one step of DT and keeps no leftover time,
            // so step f matches frame f of the recording.
            bare->world.stepSimulation(DT, 0, DT);
            benchmark::DoNotOptimize(bare->Touching());
        }
        state.PauseTiming();
        bare.reset();
        state.ResumeTiming();
    }
}

}  // namespace

// One iteration is a whole run of FRAMES steps, so the reported time is for the run and not for a
// frame.
BENCHMARK(BareBullet)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(Ours)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    Morvane::App::InstallModules();
    // Repetitions of the two sides alternate in random order (see PhysicsBench).
    std::vector<char*> args(argv, argv + argc);
    // args stores a pointer into this string, so it has to live until the benchmarks have run.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Placed right after the program name, so the same flag given by the caller comes later and
    // wins. The closing null is not counted: with no arguments, args holds three entries and count
    // is 2.
    args.insert(args.begin() + 1, interleave.data());
    args.push_back(nullptr);
    int count = argc + 1;
    // Recording up front leaves the benchmarks only the replay, and comes after the modules are
    // installed because it builds a scene.
    Recorded();
    benchsupport::RatioReporter reporter;
    if (int status = benchsupport::RunWithRatios(count, args.data(), reporter)) return status;
    const Outcome& bare = Recorded().outcome;
    std::printf("\nBare world (recorded): %d voxels destroyed, %d debris spawned, peak %d live debris\n",
                bare.voxelsDestroyed, bare.debrisSpawned, bare.peakDebris);
    std::printf("Our scene (last run):  %d voxels destroyed, %d debris spawned, peak %d live debris\n",
                oursOutcome.voxelsDestroyed, oursOutcome.debrisSpawned, oursOutcome.peakDebris);
    double bareTime = reporter.TimeOf("BareBullet");
    double ours = reporter.TimeOf("Ours");
    // The ratio needs both times, and the check also keeps the division away from zero. Runs of
    // 120 ms against 100 ms print 1.20x.
    if (bareTime > 0 && ours > 0)
        std::printf("Our scene costs %.2fx the bare Bullet world (target: at most 1.2x)\n", ours / bareTime);
    return 0;
}

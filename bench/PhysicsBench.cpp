// The physics step of 2000 debris boxes falling onto a static floor, through our components and
// in a bare Bullet world with the same bodies and settings. Prints our cost as a multiple of
// Bullet's alone.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "app/Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int COUNT = 2000;
constexpr int STEPS = 100;  // two seconds: the fall, the impacts and the pile settling
constexpr float SIZE = 0.2f;

engine::Vector3 Spot(int i) {
    int x = i % 20, z = (i / 20) % 20, y = i / 400;
    return {(x - 10) * 0.3f, 1.0f + y * 0.3f, (z - 10) * 0.3f};
}

void Components(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Reset();
        auto* floor = engine::GameObject::Create("Floor");
        floor->GetTransform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
        for (int i = 0; i < COUNT; ++i) {
            auto* go = engine::GameObject::Create("Debris");
            go->GetTransform()->SetPosition(Spot(i));
            go->AddComponent<engine::Rigidbody>();
            go->AddComponent<engine::BoxCollider>()->SetSize({SIZE, SIZE, SIZE});
        }
        engine::Engine::Step(0);  // builds the bodies outside the timed part
        state.ResumeTiming();
        for (int s = 0; s < STEPS; ++s) engine::Engine::Step(engine::Time::FIXED_DELTA_TIME);
    }
    engine::Engine::Reset();
}

void BareBullet(benchmark::State& state) {
    struct Bare {
        btDefaultCollisionConfiguration config;
        btCollisionDispatcher dispatcher{&config};
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    };
    for (auto _ : state) {
        state.PauseTiming();
        // Torn down outside the timed part, as the components' Engine::Reset is.
        auto bare = std::make_unique<Bare>();
        btDiscreteDynamicsWorld& world = bare->world;
        world.setGravity(btVector3(0, -9.81f, 0));
        std::vector<std::unique_ptr<btCollisionShape>> shapes;
        std::vector<std::unique_ptr<btRigidBody>> bodies;
        auto add = [&](btVector3 half, btVector3 at, float mass) {
            auto shape = std::make_unique<btBoxShape>(half);
            shape->setMargin(std::min(0.04f, std::min({half.x(), half.y(), half.z()}) * 0.25f));
            btVector3 inertia(0, 0, 0);
            if (mass > 0) shape->calculateLocalInertia(mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), at);
            auto body = std::make_unique<btRigidBody>(info);
            body->setDamping(0, 1.0f - std::pow(1.0f - 0.05f * 0.02f, 1.0f / 0.02f));
            world.addRigidBody(body.get());
            shapes.push_back(std::move(shape));
            bodies.push_back(std::move(body));
        };
        add({20, 0.5f, 20}, {0, -0.5f, 0}, 0);
        for (int i = 0; i < COUNT; ++i) {
            engine::Vector3 p = Spot(i);
            add({SIZE / 2, SIZE / 2, SIZE / 2}, {p.x, p.y, p.z}, 1);
        }
        state.ResumeTiming();
        for (int s = 0; s < STEPS; ++s) world.stepSimulation(0.02f, 0, 0.02f);
        state.PauseTiming();
        for (auto& b : bodies) world.removeRigidBody(b.get());
        bodies.clear();
        shapes.clear();
        bare.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BareBullet)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(Components)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    Morvane::App::InstallModules();
    // Repetitions of the two sides alternate in random order, so a change in the machine's load
    // during the run shifts both medians alike instead of only the ratio. A flag given on the
    // command line still wins.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    args.push_back(nullptr);
    int count = argc + 1;
    benchsupport::RatioReporter reporter;
    if (int status = benchsupport::RunWithRatios(count, args.data(), reporter)) return status;
    double bare = reporter.TimeOf("BareBullet");
    double ours = reporter.TimeOf("Components");
    if (bare > 0 && ours > 0)
        std::printf("\nComponents cost %.2fx the bare Bullet step (target: at most 1.3x)\n", ours / bare);
    return 0;
}

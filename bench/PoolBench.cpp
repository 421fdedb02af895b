// Taking an object from a pool and returning it, against instantiating and destroying the same
// template, without and with a rigid body and box collider on it (argument 0, or 1 and 2). With a
// body, the physics world is brought up to date while the object is out, so both sides pay for its
// Bullet body as in play, where a step always comes between. With 1 the object is handed out again
// before the next step, as a bullet that hit is fired again in the same frame; with 2 the world is
// brought up to date while it is parked as well, as for debris, which go back to the pool after the
// frame's hits. Prints how many times cheaper the pool is.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "RatioReporter.h"
#include "app/Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/pooling/PoolManager.h"

namespace {

struct Debris : PoolingSystem::PoolableObject {
    void Update() override { ++frames; }
    int frames = 0;
};
struct Behaviour : engine::Component {
    void Update() override { ++frames; }
    int frames = 0;
};

// A small tree like a voxel part: a root with its behaviours and two children with one each; with
// `body`, the root also falls and collides.
engine::Prefab<Debris> DebrisPrefab(bool body) {
    return engine::Prefab<Debris>("Debris", [body](engine::Transform* parent) {
        auto* root = engine::GameObject::Create("Debris", parent);
        if (body) {
            root->AddComponent<engine::BoxCollider>();
            root->AddComponent<engine::Rigidbody>()->SetMass(0.1f);
        }
        root->AddComponent<Behaviour>();
        root->AddComponent<Behaviour>();
        engine::GameObject::Create("Mesh", root->GetTransform())->AddComponent<Behaviour>();
        engine::GameObject::Create("Shadow", root->GetTransform())->AddComponent<Behaviour>();
        return root->AddComponent<Debris>();
    });
}

void InstantiateAndDestroy(benchmark::State& state) {
    engine::Engine::Reset();
    const bool body = state.range(0) != 0;
    auto prefab = DebrisPrefab(body);
    for (auto _ : state) {
        Debris* d = engine::Instantiate(prefab);
        benchmark::DoNotOptimize(d);
        if (body) engine::Physics::SyncTransforms();
        engine::Object::DestroyImmediate(d->GetGameObject());
        if (state.range(0) == 2) engine::Physics::SyncTransforms();
    }
    engine::Engine::Reset();
}

void PoolGetAndReturn(benchmark::State& state) {
    engine::Engine::Reset();
    auto controller = std::make_shared<PoolingSystem::PoolController>();
    controller->name = "Bench";
    const bool body = state.range(0) != 0;
    controller->pools.emplace_back(DebrisPrefab(body), 16);
    controller->Init(nullptr);
    for (auto _ : state) {
        Debris* d = controller->GetFromPool<Debris>();
        benchmark::DoNotOptimize(d);
        if (body) engine::Physics::SyncTransforms();
        d->ReturnToPool();
        if (state.range(0) == 2) engine::Physics::SyncTransforms();
    }
    engine::Engine::Reset();
}

}  // namespace

// Medians of five runs: allocation makes single runs of the first case noisy.
BENCHMARK(InstantiateAndDestroy)->Arg(0)->Arg(1)->Arg(2)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PoolGetAndReturn)->Arg(0)->Arg(1)->Arg(2)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    Morvane::App::InstallModules();
    benchsupport::RatioReporter reporter;
    if (int status = benchsupport::RunWithRatios(argc, argv, reporter)) return status;
    const char* cases[] = {"without a body", "with a rigid body and collider, out again before the next step",
                           "with a rigid body and collider, parked across a step"};
    for (int arg = 0; arg < 3; ++arg) {
        const std::string suffix = "/" + std::to_string(arg) + "/";
        double made = reporter.TimeOf("InstantiateAndDestroy" + suffix);
        double pooled = reporter.TimeOf("PoolGetAndReturn" + suffix);
        if (made > 0 && pooled > 0)
            std::printf("\nPool reuse, %s: %.1fx cheaper than instantiate + destroy (target: at least 10x)\n",
                        cases[arg], made / pooled);
    }
    return 0;
}

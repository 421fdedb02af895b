// Taking an object from a pool and returning it, against instantiating and destroying the same
// template. Prints how many times cheaper the pool is.
#include <benchmark/benchmark.h>

#include <memory>

#include "RatioReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/GameObject.h"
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

// A small tree like a voxel part: a root with its behaviours and two children with one each.
engine::Prefab<Debris> DebrisPrefab() {
    return engine::Prefab<Debris>("Debris", [](engine::Transform* parent) {
        auto* root = engine::GameObject::Create("Debris", parent);
        root->AddComponent<Behaviour>();
        root->AddComponent<Behaviour>();
        engine::GameObject::Create("Mesh", root->GetTransform())->AddComponent<Behaviour>();
        engine::GameObject::Create("Shadow", root->GetTransform())->AddComponent<Behaviour>();
        return root->AddComponent<Debris>();
    });
}

void InstantiateAndDestroy(benchmark::State& state) {
    engine::Engine::Reset();
    auto prefab = DebrisPrefab();
    for (auto _ : state) {
        Debris* d = engine::Instantiate(prefab);
        benchmark::DoNotOptimize(d);
        engine::Object::DestroyImmediate(d->GetGameObject());
    }
    engine::Engine::Reset();
}

void PoolGetAndReturn(benchmark::State& state) {
    engine::Engine::Reset();
    auto controller = std::make_shared<PoolingSystem::PoolController>();
    controller->name = "Bench";
    controller->pools.emplace_back(DebrisPrefab(), 16);
    controller->Init(nullptr);
    for (auto _ : state) {
        Debris* d = controller->GetFromPool<Debris>();
        benchmark::DoNotOptimize(d);
        d->ReturnToPool();
    }
    engine::Engine::Reset();
}

}  // namespace

// Medians of five runs: allocation makes single runs of the first case noisy.
BENCHMARK(InstantiateAndDestroy)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PoolGetAndReturn)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    benchsupport::RatioReporter reporter;
    if (int status = benchsupport::RunWithRatios(argc, argv, reporter)) return status;
    double made = reporter.TimeOf("InstantiateAndDestroy");
    double pooled = reporter.TimeOf("PoolGetAndReturn");
    if (made > 0 && pooled > 0)
        std::printf("\nPool reuse is %.1fx cheaper than instantiate + destroy (target: at least 10x)\n",
                    made / pooled);
    return 0;
}

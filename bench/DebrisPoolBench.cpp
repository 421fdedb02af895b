// A voxel's burst of physical debris: 1000 pieces taken from the scene's debris pool, thrown and
// handed back, against instantiating the same template and destroying it. With argument 1 the
// physics world is brought up to date before the pieces go and again once they are gone, so both
// sides pay for their Bullet bodies as in play, where a step comes between (pieces go back to the
// pool after the frame's hits, so a returned piece's body always leaves the world before its next
// throw); with 0 they go before any body is built. A debris body waits outside Bullet's world while
// parked (its layer ignores itself, so it is in no broadphase tree and comes back in constant
// time); the pairs it makes with the ground and walls are looked up at the next step, which neither
// side runs here. Prints how many times cheaper the pool is in each case, and how much of the
// pool's time the pieces' own throw takes (PlaceOnly).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "RatioReporter.h"
#include "app/Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/scene/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/configs/VoxelConfig.h"
#include "game/view/DebrisContainer.h"
#include "game/view/GameLayers.h"
#include "game/view/VoxelPartView.h"
#include "game/view/WorldTemplates.h"

namespace {

using Morvane::View::DebrisContainer;
using Morvane::View::VoxelPartView;

constexpr int PIECES = 1000;

void Place(VoxelPartView* piece, const Morvane::Configs::VoxelConfig& type, int i) {
    piece->GetTransform()->SetPosition({static_cast<float>(i % 10), static_cast<float>(i / 100), 0});
    piece->GetTransform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    piece->Init(&type);
    piece->Show(1);
}

void InstantiateAndDestroy(benchmark::State& state) {
    engine::Engine::Reset();
    Morvane::View::GameLayers::Register();
    Morvane::Configs::VoxelConfig type;
    auto prefab = Morvane::View::MakeDebrisTemplate({});
    std::vector<VoxelPartView*> pieces(PIECES);
    for (auto _ : state) {
        for (int i = 0; i < PIECES; ++i) {
            pieces[size_t(i)] = engine::Instantiate(prefab);
            Place(pieces[size_t(i)], type, i);
        }
        if (state.range(0)) engine::Physics::SyncTransforms();
        for (auto* piece : pieces) engine::Object::DestroyImmediate(piece->GetGameObject());
        if (state.range(0)) engine::Physics::SyncTransforms();
    }
    state.SetItemsProcessed(state.iterations() * PIECES);
    engine::Engine::Reset();
}

void PoolTakeAndReturn(benchmark::State& state) {
    engine::Engine::Reset();
    Morvane::View::GameLayers::Register();
    Morvane::Configs::VoxelConfig type;
    Morvane::View::WorldTuning tuning;
    tuning.debrisPoolSize = PIECES;
    auto* debris = Morvane::View::BuildDebrisContainer(nullptr, tuning);
    std::vector<VoxelPartView*> pieces(PIECES);
    for (auto _ : state) {
        for (int i = 0; i < PIECES; ++i) {
            pieces[size_t(i)] = debris->Take();
            Place(pieces[size_t(i)], type, i);
        }
        if (state.range(0)) engine::Physics::SyncTransforms();
        for (auto* piece : pieces) piece->ReturnToPool();
        if (state.range(0)) engine::Physics::SyncTransforms();
    }
    state.SetItemsProcessed(state.iterations() * PIECES);
    engine::Engine::Reset();
}

// What both sides above spend on the piece's own throw (its look, random jitter, spin and speed),
// with the pieces already out of the pool: the floor under either side's time.
void PlaceOnly(benchmark::State& state) {
    engine::Engine::Reset();
    Morvane::View::GameLayers::Register();
    Morvane::Configs::VoxelConfig type;
    Morvane::View::WorldTuning tuning;
    tuning.debrisPoolSize = PIECES;
    auto* debris = Morvane::View::BuildDebrisContainer(nullptr, tuning);
    std::vector<VoxelPartView*> pieces(PIECES);
    for (auto*& piece : pieces) piece = debris->Take();
    for (auto _ : state)
        for (int i = 0; i < PIECES; ++i) Place(pieces[size_t(i)], type, i);
    state.SetItemsProcessed(state.iterations() * PIECES);
    engine::Engine::Reset();
}

}  // namespace

BENCHMARK(PlaceOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(InstantiateAndDestroy)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(PoolTakeAndReturn)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    Morvane::App::InstallModules();
    benchsupport::RatioReporter reporter;
    if (int status = benchsupport::RunWithRatios(argc, argv, reporter)) return status;
    const double placing = reporter.TimeOf("PlaceOnly");
    for (const char* arg : {"/1/", "/0/"}) {
        double made = reporter.TimeOf(std::string("InstantiateAndDestroy") + arg);
        double pooled = reporter.TimeOf(std::string("PoolTakeAndReturn") + arg);
        if (made > 0 && pooled > 0)
            std::printf(
                "\nDebris from the pool, %s: %.1fx cheaper than instantiate + destroy (target: 10x); "
                "the pieces' own throw is %.0f%% of the pool's time\n",
                arg[1] == '1' ? "bodies built" : "no bodies built", made / pooled, 100 * placing / pooled);
    }
    return 0;
}

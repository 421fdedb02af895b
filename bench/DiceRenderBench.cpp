// CPU cost of one Dice level frame through the GL renderer: three walls of 10 x 10 voxels in
// their crack stages, 1500 debris pieces in the air, the ground and the player's board, seen from
// the level's camera, with the shadow map (and, for comparison, with blob shadows instead). Timing
// covers Render only; glFinish runs after the timed part. The Submit runs switch the rasteriser
// off (a software driver bins triangles on the submitting thread, work a GPU would do), so they
// show the renderer's and the driver's own per-frame cost; a software driver still shades the
// vertices there, the shadow map's pass included. Run with GALLIUM_NOOP=1 (Mesa drops every draw)
// for the renderer's and the GL front end's cost alone. The Render runs include rasterising for
// reference. Reported, no target.

#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "OffscreenGl.h"
#include "RatioReporter.h"
#include "app/Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/configs/BaseLevelConfig.h"
#include "game/configs/DiceSceneConfig.h"
#include "game/configs/MaterialConfig.h"
#include "game/configs/VoxelConfig.h"
#include "game/logic/Voxel.h"
#include "game/logic/Wall.h"
#include "game/logic/WallsSpawner.h"
#include "game/view/DebrisContainer.h"
#include "game/view/GameLayers.h"
#include "game/view/VoxelPartView.h"
#include "game/view/WallsSpawnerView.h"
#include "game/view/WorldTemplates.h"
#include "game/view/dice/DicePlayerView.h"
#include "game/view/dice/DiceTemplates.h"

namespace {

using namespace Morvane;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int GRID = 10;
constexpr int WALLS = 3;
constexpr int DEBRIS = 1500;

std::shared_ptr<Configs::VoxelConfig> VoxelType() {
    auto config = std::make_shared<Configs::VoxelConfig>();
    config->Health = 4;
    config->GridSizeParts = 2;
    for (float shade : {0.45f, 0.6f}) {
        auto look = std::make_shared<Configs::MaterialConfig>();
        look->Color = engine::Color{shade, shade * 0.8f, shade * 0.6f, 1};
        look->Texture = "noise";
        config->VoxelsMaterials.push_back(look);
    }
    config->PartsMaterials.push_back(std::make_shared<Configs::MaterialConfig>());
    return config;
}

/// An offscreen GL 3.3 core window and the level's world as the Dice scene lays it out.
struct Scene {
    benchsupport::OffscreenGl gl{WIDTH, HEIGHT};
    std::unique_ptr<Logic::WallsSpawner> spawner;

    Scene() {
        if (!gl.renderer) return;
        engine::Engine::Reset();
        engine::Random::InitState(3);
        engine::Screen::SetSize(WIDTH, HEIGHT);
        View::GameLayers::Register();
        Build();
    }
    ~Scene() {
        engine::Engine::Reset();
        spawner.reset();
    }

    void Build() {
        Configs::DiceSceneConfig tuning;
        auto* sun = engine::GameObject::Create("Light");
        sun->GetTransform()->SetEulerAngles(tuning.LightAngles);
        sun->AddComponent<engine::Light>();

        View::WorldTuning world;
        world.debrisPoolSize = DEBRIS;
        world.voxelPoolSize = GRID * GRID * WALLS;
        View::BuildGround(nullptr, world);
        auto level = std::make_shared<Configs::BaseLevelConfig>();
        level->GridSize = {GRID, GRID};
        level->Size = WALLS;
        level->MaxVisibleCount = WALLS;
        auto type = VoxelType();
        level->Voxels.push_back(type);
        spawner = std::make_unique<Logic::WallsSpawner>(level);
        spawner->Init();
        auto* walls = View::BuildWallsSpawnerView(nullptr, world);
        walls->GetTransform()->SetPosition(tuning.WallsOrigin);
        walls->Init(spawner.get());

        auto* player = View::DiceTemplates::Player(View::DiceTuning{});
        player->GetTransform()->SetPosition(tuning.PlayerStart);
        auto* camera = engine::GameObject::Create("MainCamera", player->GetTransform());
        camera->GetTransform()->SetLocalPosition(tuning.CameraOffset);
        camera->GetTransform()->SetLocalEulerAngles(tuning.CameraAngles);
        camera->AddComponent<engine::Camera>()->SetFieldOfView(tuning.CameraFieldOfView);
        engine::Engine::Step(0.02f);

        // Every crack stage on the front wall; hits throw a few pieces of their own.
        const auto& front = spawner->Walls().front();
        int i = 0;
        for (const auto& voxel : front->Voxels())
            if (voxel && ++i % 2 == 0) voxel->SetDamage(static_cast<float>(i % 4), WeaponType::Machinegun);
        auto* debris = walls->PartsPool();
        for (int n = 0; n < DEBRIS; ++n) {
            auto* piece = debris->Take();
            piece->GetTransform()->SetPosition(
                {static_cast<float>(n % 30) * 0.3f - 4.5f, static_cast<float>(n / 300) * 0.5f + 0.5f,
                 tuning.WallsOrigin.z - 1 - static_cast<float>(n / 30 % 10) * 0.3f});
            piece->GetTransform()->SetLocalScale({0.15f, 0.15f, 0.15f});
            piece->Init(type.get());
            piece->Show(1);
        }
        engine::Engine::Step(0.02f);
    }
};

Scene& Shared() {
    static Scene scene;
    return scene;
}

void Frames(benchmark::State& state, bool discard, engine::ShadowMode shadows = engine::ShadowMode::Map) {
    Scene& scene = Shared();
    if (!scene.gl.renderer) return state.SkipWithError(("no GL renderer: " + scene.gl.error).c_str());
    engine::RenderSettings::SetShadows(shadows);
    if (discard) glEnable(GL_RASTERIZER_DISCARD);
    scene.gl.renderer->Render(WIDTH, HEIGHT);  // uploads outside the measurement
    glFinish();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        scene.gl.renderer->Render(WIDTH, HEIGHT);
        auto end = std::chrono::steady_clock::now();
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    glDisable(GL_RASTERIZER_DISCARD);
    engine::RenderSettings::SetShadows(engine::ShadowMode::Map);
    state.counters["draw_calls"] = scene.gl.renderer->Stats().DrawCalls;
    state.counters["instances"] = scene.gl.renderer->Stats().Instances;
}

void BM_DiceLevelSubmit(benchmark::State& state) {
    Frames(state, true);
}
BENCHMARK(BM_DiceLevelSubmit)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(2);

void BM_DiceLevelFrame(benchmark::State& state) {
    Frames(state, false);
}
BENCHMARK(BM_DiceLevelFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(2);

void BM_DiceLevelSubmitBlobShadows(benchmark::State& state) {
    Frames(state, true, engine::ShadowMode::Blob);
}
BENCHMARK(BM_DiceLevelSubmitBlobShadows)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(2);

void BM_DiceLevelFrameBlobShadows(benchmark::State& state) {
    Frames(state, false, engine::ShadowMode::Blob);
}
BENCHMARK(BM_DiceLevelFrameBlobShadows)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    Morvane::App::InstallModules();
    benchsupport::RatioReporter reporter;  // the console table as usual
    return benchsupport::RunWithRatios(argc, argv, reporter);
}

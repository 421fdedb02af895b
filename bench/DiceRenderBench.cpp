// Cost of one level frame through the GL renderer, in the Dice scene and in the Tetris scene:
// three walls of 10 x 10 voxels in their crack stages, 1500 debris pieces in the air, the ground,
// the machine and the player's board (the dice board, or the Tetris field with its waiting blocks),
// seen from the scene's camera with the light and shadows of the scene's tuning in assets/ (and,
// for comparison, with blob shadows and with none). The Submit runs time Render alone, with the
// rasteriser switched off (a software driver bins triangles on the submitting thread, work a GPU
// would do), so they show the renderer's and the driver's own per-frame cost; a software driver
// still shades the vertices there, the shadow map's pass included; glFinish runs after the timed
// part. Run them with GALLIUM_NOOP=1 (Mesa drops every draw) for the renderer's and the GL front
// end's cost alone, one scene per run (--benchmark_filter=Dice or Tetris: Mesa 22.3's no-op driver
// crashes in the instance buffer's upload after the scene changes). The Frame runs time Render and
// glFinish, so they include rasterising on every thread. Reported, no target.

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
#include "app/GameSceneParts.h"
#include "app/Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/configs/BaseLevelConfig.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/DiceSceneConfig.h"
#include "game/configs/MaterialConfig.h"
#include "game/configs/TetrisSceneConfig.h"
#include "game/configs/VoxelConfig.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/configs/tetris/TetrisGridConfig.h"
#include "game/logic/Voxel.h"
#include "game/logic/Wall.h"
#include "game/logic/WallsSpawner.h"
#include "game/view/DebrisContainer.h"
#include "game/view/GameLayers.h"
#include "game/view/MeshParts.h"
#include "game/view/VoxelPartView.h"
#include "game/view/WallsSpawnerView.h"
#include "game/view/WorldTemplates.h"
#include "game/view/dice/DicePlayerView.h"
#include "game/view/dice/DiceTemplates.h"
#include "game/view/tetris/BlockSpawner.h"
#include "game/view/tetris/FieldTemplates.h"
#include "game/view/tetris/FieldView.h"
#include "game/view/tetris/TetrisLayers.h"

namespace {

using namespace Morvane;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int GRID = 10;
constexpr int WALLS = 3;
constexpr int DEBRIS = 1500;

enum class Kind { Dice, Tetris };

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

/// An offscreen GL 3.3 core window; the level's world as the chosen scene lays it out.
struct Scene {
    benchsupport::OffscreenGl gl{WIDTH, HEIGHT};
    std::unique_ptr<Logic::WallsSpawner> spawner;
    std::shared_ptr<Configs::VoxelConfig> type = VoxelType();
    Kind kind = Kind::Dice;
    bool built = false;
    std::string error;

    ~Scene() { Clear(); }

    void Clear() {
        engine::Engine::Reset();
        spawner.reset();
        built = false;
    }

    bool Show(Kind wanted) {
        if (!gl.renderer) return false;
        if (built && kind == wanted) return true;
        Clear();
        kind = wanted;
        engine::Random::InitState(3);
        engine::Screen::SetSize(WIDTH, HEIGHT);
        Configs::RegisterConfigTypes();
        View::GameLayers::Register();
        Tetris::View::TetrisLayers::Register();
        engine::AssetDatabase database;
        auto tetris = database.Load<Configs::TetrisSceneConfig>(Configs::TetrisSceneConfig::PATH);
        std::shared_ptr<Configs::GameSceneConfig> tuning = tetris;
        if (kind == Kind::Dice)
            tuning = database.Load<Configs::DiceSceneConfig>(Configs::DiceSceneConfig::PATH);
        if (!tuning || !tetris) {
            error = "the scenes' tuning does not load";
            return false;
        }
        App::GameSceneParts::BuildLight(*tuning);
        auto* player = kind == Kind::Dice ? DicePlayer() : TetrisPlayer(database, *tetris);
        if (!player) {
            error = "the Tetris field's content does not load";
            return false;
        }
        player->SetPosition(tuning->PlayerStart);
        auto* camera = engine::GameObject::Create("MainCamera", player);
        camera->GetTransform()->SetLocalPosition(tuning->CameraOffset);
        camera->GetTransform()->SetLocalEulerAngles(tuning->CameraAngles);
        camera->AddComponent<engine::Camera>()->SetFieldOfView(tuning->CameraFieldOfView);
        Walls(*tuning);
        built = true;
        return true;
    }

    engine::Transform* DicePlayer() {
        return View::DiceTemplates::Player(View::DiceTuning{})->GetTransform();
    }

    engine::Transform* TetrisPlayer(engine::AssetDatabase& database,
                                    const Configs::TetrisSceneConfig& tuning) {
        auto grid =
            database.Load<Tetris::Models::TetrisGridConfig>(Tetris::Models::TetrisGridConfig::ASSET_PATH);
        auto shapes = database.Load<Tetris::Models::TetrisConfig>(Tetris::Models::TetrisConfig::ASSET_PATH);
        if (!grid || !shapes) return nullptr;
        auto* root = engine::GameObject::Create("TetrisPlayer")->GetTransform();
        View::MachineBody::Build(root, {0.85f, 0.55f, 0.2f, 1}, {0.18f, 0.18f, 0.2f, 1});
        Tetris::View::FieldTuning fieldTuning;
        fieldTuning.poolSize = tuning.BlockPoolSize;
        auto* field = Tetris::View::FieldTemplates::Field(fieldTuning, grid, root);
        field->GetTransform()->SetLocalPosition(tuning.FieldOffset);
        field->Init();
        Tetris::View::FieldTemplates::Spawner(fieldTuning, shapes, field);
        return root;
    }

    void Walls(const Configs::GameSceneConfig& tuning) {
        View::WorldTuning world;
        world.debrisPoolSize = DEBRIS;
        world.voxelPoolSize = GRID * GRID * WALLS;
        View::BuildGround(nullptr, world);
        auto level = std::make_shared<Configs::BaseLevelConfig>();
        level->GridSize = {GRID, GRID};
        level->Size = WALLS;
        level->MaxVisibleCount = WALLS;
        level->Voxels.push_back(type);
        spawner = std::make_unique<Logic::WallsSpawner>(level);
        spawner->Init();
        auto* walls = View::BuildWallsSpawnerView(nullptr, world);
        walls->GetTransform()->SetPosition(tuning.WallsOrigin);
        walls->Init(spawner.get());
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

void Frames(benchmark::State& state, Kind kind, bool discard, engine::ShadowMode shadows) {
    Scene& scene = Shared();
    if (!scene.gl.renderer) return state.SkipWithError(("no GL renderer: " + scene.gl.error).c_str());
    if (!scene.Show(kind)) return state.SkipWithError(scene.error.c_str());
    const engine::ShadowMode tuned = engine::RenderSettings::Shadows();
    engine::RenderSettings::SetShadows(shadows);
    if (discard) glEnable(GL_RASTERIZER_DISCARD);
    scene.gl.renderer->Render(WIDTH, HEIGHT);  // uploads outside the measurement
    glFinish();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        scene.gl.renderer->Render(WIDTH, HEIGHT);
        if (!discard) glFinish();
        auto end = std::chrono::steady_clock::now();
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    glDisable(GL_RASTERIZER_DISCARD);
    engine::RenderSettings::SetShadows(tuned);
    state.counters["draw_calls"] = scene.gl.renderer->Stats().DrawCalls;
    state.counters["instances"] = scene.gl.renderer->Stats().Instances;
}

void Register(const char* name, Kind kind, bool discard, engine::ShadowMode shadows) {
    benchmark::RegisterBenchmark(name,
                                 [=](benchmark::State& state) { Frames(state, kind, discard, shadows); })
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime();
}

}  // namespace

int main(int argc, char** argv) {
    Morvane::App::InstallModules();
    using engine::ShadowMode;
    for (auto [kind, scene] : {std::pair{Kind::Dice, "Dice"}, std::pair{Kind::Tetris, "Tetris"}})
        for (auto [shadows, suffix] :
             {std::pair{ShadowMode::Map, ""}, std::pair{ShadowMode::Blob, "BlobShadows"},
              std::pair{ShadowMode::Off, "NoShadows"}}) {
            Register(("BM_" + std::string(scene) + "LevelSubmit" + suffix).c_str(), kind, true, shadows);
            Register(("BM_" + std::string(scene) + "LevelFrame" + suffix).c_str(), kind, false, shadows);
        }
    benchsupport::RatioReporter reporter;  // the console table as usual
    return benchsupport::RunWithRatios(argc, argv, reporter);
}

// A block dragged over the Tetris field: what one frame of the drag costs (the hold's spawn point
// probe, the repaint, the downward snapping ray, GetTiles and the selection tint), as a share of a
// 16.7 ms frame at 60 frames a second. Target: under 1 %.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "app/Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/input/Input.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/storage/DataFolder.h"
#include "engine/core/storage/SettingsStore.h"
#include "framework/injector/InjectService.h"
#include "game/configs/MaterialConfig.h"
#include "game/configs/tetris/BlockModel.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/configs/tetris/TetrisGridConfig.h"
#include "game/view/tetris/BlockController.h"
#include "game/view/tetris/BlockSpawner.h"
#include "game/view/tetris/BlockView.h"
#include "game/view/tetris/FieldTemplates.h"
#include "game/view/tetris/FieldView.h"
#include "game/view/tetris/TetrisLayers.h"

namespace {

namespace Models = Morvane::Tetris::Models;
namespace TView = Morvane::Tetris::View;

constexpr double FRAME_MS = 1000.0 / 60.0;

/// A temp data folder with the settings store open, for the field's lock saves.
struct TempStore {
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvane-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) dir = pattern;
        engine::DataFolder::SetOverride(dir);
        engine::SettingsStore::Open(dir);
    }
    ~TempStore() {
        engine::SettingsStore::Close();
        engine::DataFolder::ClearOverride();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
};

std::shared_ptr<Models::BlockModel> Shape(std::vector<engine::Vector2> checkpoints) {
    auto shape = std::make_shared<Models::BlockModel>();
    shape->Checkpoints = std::move(checkpoints);
    shape->BlockMaterial = std::make_shared<Morvane::Configs::MaterialConfig>();
    shape->GrayMaterial = std::make_shared<Morvane::Configs::MaterialConfig>();
    return shape;
}

/// The shipped field's size with an L of four cells held by the mouse; each iteration moves the
/// pointer to the next of a loop of points over the field and runs the held block's frame.
void DragFrame(benchmark::State& state) {
    TempStore store;
    engine::Engine::Reset();
    TView::TetrisLayers::Register();
    engine::Screen::SetSize(540, 960);
    auto* cameraGo = engine::GameObject::Create("Camera");
    cameraGo->SetTag("MainCamera");
    cameraGo->GetTransform()->SetPosition({1.1f, 16, -0.5f});
    cameraGo->GetTransform()->SetEulerAngles({90, 0, 0});
    auto* camera = cameraGo->AddComponent<engine::Camera>();

    auto config = std::make_shared<Models::TetrisConfig>();
    config->BlockModels = {Shape({{0, -1}, {0, -2}, {1, -2}})};
    auto grid = std::make_shared<Models::TetrisGridConfig>();
    TView::FieldTuning tuning;
    TView::FieldView* field = nullptr;
    {
        engine::Engine::ConstructionScope scope;
        field = TView::FieldTemplates::Field(tuning, grid);
    }
    field->Init();
    tamsel::InjectService::Bind(field);
    auto* spawner = TView::FieldTemplates::Spawner(tuning, config, field);
    engine::Engine::Step(1.0f / 60);
    TView::BlockView* block = spawner->SpawnBlock(spawner->GetFreePoint(), 0);
    auto* controller = block->Controller();

    auto screenOf = [camera](engine::Vector3 world) {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return engine::Vector2{s.x, s.y};
    };
    engine::Input::FeedPointerDown(0, screenOf(controller->CurrentVariant()->Transform->Position()));
    engine::Engine::Step(1.0f / 60);
    if (!controller->IsSelected()) {
        state.SkipWithError("the block was not picked up");
        return;
    }
    std::vector<engine::Vector2> loop;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 4; ++y) loop.push_back(screenOf({1.1f * float(x), 0, 1.1f * float(y) + 0.3f}));
    size_t next = 0;
    for (auto _ : state) {
        engine::Input::FeedPointerMove(0, loop[next]);
        next = (next + 1) % loop.size();
        engine::Input::BeginFrame();
        controller->OnMouseHold(*block);
        controller->Moving(*block);
    }
    engine::Input::Reset();
    engine::Engine::Reset();
}

BENCHMARK(DragFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    Morvane::App::InstallModules();
    benchsupport::RatioReporter reporter;
    if (int status = benchsupport::RunWithRatios(argc, argv, reporter)) return status;
    // Reported in the benchmark's unit, microseconds.
    const double ms = reporter.TimeOf("DragFrame") / 1000;
    if (ms > 0)
        std::printf(
            "\nDragging a block, per frame: %.4f ms = %.3f %% of a %.1f ms frame (target: under 1 %%)\n", ms,
            100 * ms / FRAME_MS, FRAME_MS);
    return 0;
}

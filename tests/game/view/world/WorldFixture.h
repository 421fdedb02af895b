/*
 * Builds the scene that wall and weapon tests run against, on top of a freshly reset engine. A
 * test describes a voxel type, and ShowWalls turns it into a level, a spawner over that level and
 * a scene view over the spawner. The fixture keeps the spawner and the view's debris pool, so
 * FrontView and the tests can reach logic and presentation alike. Time moves only when a test
 * steps it, so ShowWalls comes before stepping or looking up cells.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/audio/Sound.h"
#include "engine/core/scene/GameObject.h"
#include "game/configs/BaseLevelConfig.h"
#include "game/configs/MaterialConfig.h"
#include "game/configs/VoxelConfig.h"
#include "game/logic/Voxel.h"
#include "game/logic/Wall.h"
#include "game/logic/WallsSpawner.h"
#include "game/view/DebrisContainer.h"
#include "game/view/GameLayers.h"
#include "game/view/VoxelView.h"
#include "game/view/WallView.h"
#include "game/view/WallsSpawnerView.h"
#include "game/view/WorldTemplates.h"
#include "support/EngineFixture.h"
#include "support/VectorAsserts.h"

namespace worldtest {

using namespace Morvane;
using Morvane::Logic::Voxel;
using Morvane::Logic::Wall;
using Morvane::Logic::WallsSpawner;
using Morvane::View::VoxelView;

/// Scene pieces of the walls and weapons on one physics step a frame, with the game's layers.
class WorldFixture : public testsupport::EngineFixture {
  protected:
    static constexpr float DT = 0.02f;

    void SetUp() override {
        EngineFixture::SetUp();
        View::GameLayers::Register();
        engine::Sound::ResetCounts();
    }
    // Passes DT in place of the base fixture's default of 1/60 s.
    void StepPhysics(int frames = 1) { Step(frames, DT); }
    // Steps while the elapsed time is short of the target, so a partial step rounds up: 0.1 s
    // takes 5 frames and 0.05 s takes 3.
    void StepFor(float seconds) { StepSeconds(seconds, DT); }

    static std::shared_ptr<Configs::VoxelConfig> VoxelType(int health, int gridSizeParts = 2) {
        auto config = std::make_shared<Configs::VoxelConfig>();
        config->Health = health;
        config->GridSizeParts = gridSizeParts;
        auto look = std::make_shared<Configs::MaterialConfig>();
        look->Color = engine::Color{0.5f, 0.4f, 0.3f, 1};
        look->Texture = "noise";
        config->VoxelsMaterials.push_back(look);
        config->PartsMaterials.push_back(std::make_shared<Configs::MaterialConfig>());
        return config;
    }
    // The level's voxel list holds this single type.
    static std::shared_ptr<Configs::BaseLevelConfig> LevelOf(engine::Vector2Int grid, int size,
                                                             int maxVisible,
                                                             std::shared_ptr<Configs::VoxelConfig> type) {
        auto level = std::make_shared<Configs::BaseLevelConfig>();
        level->GridSize = grid;
        level->Size = size;
        level->MaxVisibleCount = maxVisible;
        level->Voxels.push_back(std::move(type));
        return level;
    }

    /// The walls of a level standing in the scene, front wall at the origin.
    View::WallsSpawnerView* ShowWalls(engine::Vector2Int grid, int size, int maxVisible,
                                      std::shared_ptr<Configs::VoxelConfig> type) {
        // The view receives a raw pointer, so the spawner lives in the fixture; calling again
        // replaces it and the debris pointer.
        spawner = std::make_unique<WallsSpawner>(LevelOf(grid, size, maxVisible, std::move(type)));
        spawner->Init();
        auto* view = View::BuildWallsSpawnerView(nullptr, tuning);
        view->Init(spawner.get());
        debris = view->PartsPool();
        return view;
    }
    /// The view showing cell (x, y) of the front wall.
    VoxelView* FrontView(int x, int y) const {
        // Needs ShowWalls first and at least one wall standing, as front() on an empty list is
        // undefined. An empty cell gives null.
        auto voxel = spawner->Walls().front()->GetVoxel(x, y);
        return voxel ? static_cast<VoxelView*>(voxel->View()) : nullptr;
    }

    View::WorldTuning tuning;
    // Destroyed with the fixture, after TearDown has reset the engine.
    std::unique_ptr<WallsSpawner> spawner;
    // Not owned; null until ShowWalls sets it.
    View::DebrisContainer* debris = nullptr;
};

}  // namespace worldtest

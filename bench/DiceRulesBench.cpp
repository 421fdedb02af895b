// How fast the Dice rules play a shipped level with stand-in views, and what collapsing a whole wall
// costs as walls grow.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/storage/DataFolder.h"
#include "engine/core/storage/SettingsStore.h"
#include "framework/save/SaveService.h"
#include "framework/services/ResourcesService.h"
#include "game/configs/CardConfig.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/GameConfig.h"
#include "game/configs/VoxelConfig.h"
#include "game/configs/WeaponConfig.h"
#include "game/logic/IPlayerView.h"
#include "game/logic/IWallView.h"
#include "game/logic/Level.h"
#include "game/logic/MorvaneGame.h"
#include "game/logic/Voxel.h"
#include "game/logic/Wall.h"
#include "game/logic/WallsSpawner.h"
#include "game/logic/Weapon.h"
#include "game/logic/Xp.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/Dice.h"
#include "game/logic/dice/DiceEdge.h"
#include "game/logic/dice/DicePlayer.h"
#include "game/logic/dice/IDiceView.h"
#include "support/LevelStandIns.h"

using namespace Morvane;

namespace {

constexpr float DT = 1.0f / 60.0f;
using BenchViews = testsupport::FakeLevelViews;

/// A temp data folder with the settings store open, for the resources and save services.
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
    std::filesystem::path dir;
};

/// Plays one level of the shipped content with the dice a player has by then (those unlocked before
/// it); reports the simulated length of the level and simulated seconds per second of real time.
void PlayLevel(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    TempStore store;
    Configs::RegisterConfigTypes();
    engine::AssetDatabase database;
    auto config = database.Load<Configs::GameConfig>("dice/GameConfig");
    if (!config) {
        state.SkipWithError("dice/GameConfig does not load");
        return;
    }
    double simulated = 0, real = 0;
    for (auto _ : state) {
        engine::Engine::Reset();
        engine::Random::InitState(99);
        engine::GameObject::Create("save")->AddComponent<tamsel::SaveService>()->Init(
            [](tamsel::BaseService*, bool) {});
        auto* resources = engine::GameObject::Create("resources")->AddComponent<tamsel::ResourcesService>();
        auto* host = engine::GameObject::Create("host")->AddComponent<BenchViews>();
        bool complete = false;
        int levelUps = 0;
        auto start = std::chrono::steady_clock::now();
        {
            Logic::MorvaneGame game(config, Logic::GameType::Dice, host);
            game.InitLevel(number);
            host->Bind(game.Level(), resources);
            // As a player would: start with the first dice, take a new dice when a level-up offers
            // one and otherwise the first card.
            auto* level = game.Level();
            auto* player = dynamic_cast<Logic::DicePlayer*>(level->Player());
            player->AddedNextDice();
            level->Xp()->OnChange.Subscribe([&, level, player](int, int, bool isLevelUp) {
                if (!isLevelUp) return;
                auto cards = level->GetCards(3);
                if (cards.empty()) return;
                auto pick = cards.front();
                for (const auto& card : cards)
                    if (card->Type() == Configs::CardType::NewDice) pick = card;
                pick->AcceptUpgrade(player);
                ++levelUps;
            });
            level->Xp()->SetResourcesService(resources);
            game.Level()->OnComplete.Subscribe([&] {
                complete = true;
                game.EndLevel();
            });
            game.StartLevel(resources);
            int frames = 0;
            for (; !complete && frames < 60 * 60 * 60; ++frames) {
                game.Update(DT);
                engine::Engine::Step(DT);
            }
            simulated += frames * DT;
            state.counters["level_ups"] = levelUps;
            state.counters["dice"] = static_cast<double>(player->Dices().size());
            host->Unbind();
        }
        real += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!complete) state.SkipWithError("the level did not complete within an hour of play");
    }
    engine::Engine::Reset();
    state.counters["sim_s_per_level"] =
        benchmark::Counter(simulated / static_cast<double>(state.iterations()));
    state.counters["x_realtime"] = benchmark::Counter(real > 0 ? simulated / real : 0);
}

/// One N x N wall: the whole of row 1 is shot away, then the collapse runs frame by frame until the
/// wall is empty (every voxel above falls, and the bottom row with them).
void CollapseWall(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto type = std::make_shared<Configs::VoxelConfig>();
    type->Health = 1;
    for (auto _ : state) {
        auto wall = std::make_shared<Logic::Wall>(engine::Vector2Int{n, n}, type);
        bool dead = false;
        wall->OnDead.Subscribe([&](const std::shared_ptr<Logic::Wall>&) { dead = true; });
        std::vector<std::shared_ptr<Logic::Voxel>> voxels(wall->Voxels());
        for (int x = 0; x < n; ++x) wall->GetVoxel(x, 1)->SetDamage(1, WeaponType::Machinegun);
        while (!dead)
            for (const auto& voxel : voxels) voxel->Update(DT);
        benchmark::DoNotOptimize(dead);
    }
    state.counters["voxels"] = n * n;
}

}  // namespace

BENCHMARK(PlayLevel)->DenseRange(1, 12)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CollapseWall)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchsupport::RatioReporter reporter;
    if (int status = benchsupport::RunWithRatios(argc, argv, reporter)) return status;
    double base = reporter.TimeOf("CollapseWall/8");
    if (base > 0) {
        std::printf("\nCollapse cost relative to an 8 x 8 wall (voxels x4 per step):\n");
        for (const char* name : {"CollapseWall/16", "CollapseWall/32"})
            std::printf("  %-20s %8.2fx\n", name, reporter.TimeOf(name) / base);
    }
    return 0;
}

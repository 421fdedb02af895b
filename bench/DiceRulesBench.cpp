// How fast the Dice rules play a shipped level with stand-in views, how long the shipped levels last
// for a player who upgrades faces between them, and what collapsing a whole wall costs as walls grow.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "app/Modules.h"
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
#include "game/configs/dice/DiceConfig.h"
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
#include "game/logic/dice/DiceUpgrade.h"
#include "game/logic/dice/DicesUpgrades.h"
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

struct LevelRun {
    bool complete = false;
    double seconds = 0;
    int levelUps = 0;
    size_t dice = 0;
    double coins = 0;  // "coinInLevel" at the end, what the level-complete screen banks
};

/// Plays the game's current level to its end as a player would: the first dice at the start, a new
/// dice whenever a level-up offers one and otherwise the first card.
LevelRun PlayOneLevel(Logic::MorvaneGame& game, int number, BenchViews* host,
                      tamsel::ResourcesService* resources) {
    LevelRun run;
    game.InitLevel(number);
    auto* level = game.Level();
    host->Bind(level, resources);
    auto* player = dynamic_cast<Logic::DicePlayer*>(level->Player());
    player->AddedNextDice();
    level->Xp()->OnChange.Subscribe([&run, level, player](int, int, bool isLevelUp) {
        if (!isLevelUp) return;
        auto cards = level->GetCards(3);
        if (cards.empty()) return;
        auto pick = cards.front();
        for (const auto& card : cards)
            if (card->Type() == Configs::CardType::NewDice) pick = card;
        pick->AcceptUpgrade(player);
        ++run.levelUps;
    });
    level->Xp()->SetResourcesService(resources);
    level->OnComplete.Subscribe([&] {
        run.complete = true;
        game.EndLevel();
    });
    game.StartLevel(resources);
    int frames = 0;
    for (; !run.complete && frames < 60 * 60 * 60; ++frames) {
        game.Update(DT);
        engine::Engine::Step(DT);
    }
    run.seconds = frames * DT;
    run.dice = player->Dices().size();
    run.coins = resources->GetResourceValue(tamsel::ResourcesService::CoinInLevelKey);
    host->Unbind();
    game.ClearLevel();
    return run;
}

/// Plays one level of the shipped content with the dice a player has by then (those unlocked before
/// it) and no face upgrades; reports the simulated length of the level and simulated seconds per
/// second of real time.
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
        auto start = std::chrono::steady_clock::now();
        LevelRun run;
        {
            Logic::MorvaneGame game(config, Logic::GameType::Dice, host);
            run = PlayOneLevel(game, number, host, resources);
        }
        real += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += run.seconds;
        state.counters["level_ups"] = run.levelUps;
        state.counters["dice"] = static_cast<double>(run.dice);
        if (!run.complete) state.SkipWithError("the level did not complete within an hour of play");
    }
    engine::Engine::Reset();
    state.counters["sim_s_per_level"] =
        benchmark::Counter(simulated / static_cast<double>(state.iterations()));
    state.counters["x_realtime"] = benchmark::Counter(real > 0 ? simulated / real : 0);
}

/// Spends `coins` on face upgrades of the dice available in level `nextLevel`, always the cheapest
/// next upgrade first, a face at most once per price on its list; returns what is left.
double BuyUpgrades(Logic::MorvaneGame& game, int nextLevel, double coins) {
    for (;;) {
        Logic::DiceEdge* best = nullptr;
        int bestPrice = 0;
        for (auto* dice : game.DicesUpgrades()->Dices()) {
            if (!dice->Config() || !game.IsUnlockDice(dice->WeaponType(), nextLevel)) continue;
            const auto& configured = dice->Config()->Edges;
            for (size_t i = 0; i < dice->Edges().size() && i < configured.size(); ++i) {
                auto* edge = dice->Edges()[i].get();
                size_t listed = configured[i].Prices ? configured[i].Prices->Prices.size() : 0;
                if (static_cast<size_t>(edge->Upgrades()) >= listed) continue;
                int price = dice->GetEdgePrice(edge);
                if (!best || price < bestPrice) best = edge, bestPrice = price;
            }
        }
        if (!best || bestPrice > coins) return coins;
        coins -= bestPrice;
        best->Upgrade();
    }
}

/// Plays every shipped level in order as one player: the coins of each level are banked and spent
/// on face upgrades before the next (cheapest first), so later levels meet upgraded dice. Prints the
/// table of assets/README.md.
void Campaign(benchmark::State& state) {
    TempStore store;
    Configs::RegisterConfigTypes();
    engine::AssetDatabase database;
    auto config = database.Load<Configs::GameConfig>("dice/GameConfig");
    if (!config) {
        state.SkipWithError("dice/GameConfig does not load");
        return;
    }
    const int levels = static_cast<int>(config->Levels.size());
    for (auto _ : state) {
        engine::Engine::Reset();
        engine::SettingsStore::DeleteAll();
        engine::Random::InitState(99);
        engine::GameObject::Create("save")->AddComponent<tamsel::SaveService>()->Init(
            [](tamsel::BaseService*, bool) {});
        auto* resources = engine::GameObject::Create("resources")->AddComponent<tamsel::ResourcesService>();
        auto* host = engine::GameObject::Create("host")->AddComponent<BenchViews>();
        Logic::MorvaneGame game(config, Logic::GameType::Dice, host);
        double bank = 0, total = 0;
        std::printf(
            "\n| level | walls | voxels | simulated s | coins | level-ups | dice | face upgrades owned |\n");
        std::printf("|---|---|---|---|---|---|---|---|\n");
        int bought = 0;
        for (int number = 1; number <= levels; ++number) {
            auto levelConfig = config->GetLevelConfig(number);
            int voxels = levelConfig->Size * levelConfig->GridSize.x * levelConfig->GridSize.y;
            LevelRun run = PlayOneLevel(game, number, host, resources);
            if (!run.complete) {
                state.SkipWithError("a level did not complete within an hour of play");
                break;
            }
            total += run.seconds;
            std::printf("| %d | %d | %d | %.0f | %.0f | %d | %zu | %d |\n", number, levelConfig->Size, voxels,
                        run.seconds, run.coins, run.levelUps, run.dice, bought);
            bank += run.coins;
            int before = 0, after = 0;
            for (auto* dice : game.DicesUpgrades()->Dices())
                for (const auto& edge : dice->Edges()) before += edge->Upgrades();
            bank = BuyUpgrades(game, number + 1, bank);
            for (auto* dice : game.DicesUpgrades()->Dices())
                for (const auto& edge : dice->Edges()) after += edge->Upgrades();
            bought += after - before;
        }
        state.counters["sim_s_total"] = total;
        state.counters["upgrades"] = bought;
    }
    engine::Engine::Reset();
}

/// One N x N wall: the whole of row 1 is shot away, then the collapse runs frame by frame until the
/// wall is empty (every voxel above falls, and the bottom row with them). As in the game, where a
/// voxel's view takes part in the frame only while its voxel counts down, each frame updates the
/// wall's counting voxels, not every voxel.
void CollapseWall(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto type = std::make_shared<Configs::VoxelConfig>();
    type->Health = 1;
    for (auto _ : state) {
        auto wall = std::make_shared<Logic::Wall>(engine::Vector2Int{n, n}, type);
        bool dead = false;
        wall->OnDead.Subscribe([&](const std::shared_ptr<Logic::Wall>&) { dead = true; });
        for (int x = 0; x < n; ++x) wall->GetVoxel(x, 1)->SetDamage(1, WeaponType::Machinegun);
        while (!dead)
            for (const auto& voxel : wall->CountingVoxels()) voxel->Update(DT);
        benchmark::DoNotOptimize(dead);
    }
    state.counters["voxels"] = n * n;
}

}  // namespace

BENCHMARK(PlayLevel)->DenseRange(1, 20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Campaign)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CollapseWall)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    Morvane::App::InstallModules();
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

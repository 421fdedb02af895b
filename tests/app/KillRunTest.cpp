// Kill mid-level: the autoplay is SIGKILLed at random moments against one data folder. After every
// kill the store must open and pass its quick check, nothing may have been set aside as unreadable,
// "coin" goes down only by what was spent, "level" and the bought face upgrades never go down, and
// the coins held ("coin" + "coinInLevel") never exceed the rewards paid, as the autoplay's ledger
// recorded them before the store could.
//
// MORVANE_KILLS sets the number of kills (default 5; scripts/soak runs 50), MORVANE_KILL_SEED the
// moments' seed (default 1).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameProcess.h"
#include "app/SavedStore.h"
#include "engine/core/json/Json.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int EnvInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

std::string GameBinary() {
    const char* bin = std::getenv("MORVANE_TEST_BIN");
    return std::string(bin ? bin : MORVANE_TEST_BIN_DEFAULT) + "/morvane";
}

// Starts the game with `args`, its output into `log`; the child's pid.
pid_t Start(const std::vector<std::string>& args, const fs::path& log) {
    std::vector<std::string> argv{GameBinary()};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_t pid = fork();
    if (pid != 0) return pid;
    FILE* out = std::fopen(log.c_str(), "w");
    if (out) {
        dup2(fileno(out), STDOUT_FILENO);
        dup2(fileno(out), STDERR_FILENO);
    }
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    _exit(127);
}

// Kills `pid` once `after` has passed, or reaps it if it ended first; true when it was killed.
bool KillAfter(pid_t pid, std::chrono::milliseconds after, int& status) {
    auto deadline = Clock::now() + after;
    while (Clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return true;
}

// The autoplay's ledger so far: coins paid into levels and, in order, each purchase from the wallet
// (the autoplay buys nothing but face upgrades with it).
struct Ledger {
    double paid = 0;
    double spent = 0;
    std::vector<double> purchases;

    // What the first `count` purchases cost.
    double CostOfFirst(int count) const {
        double cost = 0;
        for (int i = 0; i < count && i < static_cast<int>(purchases.size()); ++i) cost += purchases[i];
        return cost;
    }
};

Ledger ReadLedger(const fs::path& file) {
    std::ifstream in(file);
    std::string what, id;
    double amount = 0;
    Ledger ledger;
    while (in >> what >> id >> amount) {
        if (what == "paid") {
            ledger.paid += amount;
        } else {
            ledger.spent += amount;
            ledger.purchases.push_back(amount);
        }
    }
    return ledger;
}

// Face upgrades bought, over every dice record; -1 when the record is there but unreadable.
int UpgradesHeld(const apptest::SavedStore& store) {
    auto rows = store.Column("SELECT value FROM settings WHERE key = 'DicesUpgrades.json'");
    if (rows.empty()) return 0;
    auto record = engine::Json::Parse(rows[0]);
    if (!record || !record->is_object() || !record->contains("_dices")) return -1;
    int bought = 0;
    for (const auto& dice : (*record)["_dices"])
        for (const auto& edge : dice["_edges"]) bought += edge.value("_upgrades", 0);
    return bought;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class KillRunTest : public apptest::TempDirTest {
  protected:
    std::vector<std::string> Args(int seed, int levels) const {
        return {"--headless", "--game",
                "dice",       "--autoplay",
                "--levels",   std::to_string(levels),
                "--seed",     std::to_string(seed),
                "--fixed-dt", "0.02",
                "--data-dir", (dir / "data").string(),
                "--ledger",   (dir / "ledger.txt").string()};
    }

    // The store after a run: readable, never behind the last check, and never holding more coins
    // than were paid.
    void CheckStore(const std::string& when) {
        SCOPED_TRACE(when);
        apptest::SavedStore store((dir / "data" / "settings.db").string());
        ASSERT_TRUE(store.IsOpen()) << store.Error();
        EXPECT_EQ(store.Column("PRAGMA quick_check"), std::vector<std::string>{"ok"});
        EXPECT_EQ(store.Column("SELECT key FROM settings WHERE key LIKE '%.corrupt%'"),
                  std::vector<std::string>{});
        auto coin = store.Resource("coin");
        auto inLevel = store.Resource("coinInLevel");
        auto level = store.Resource("level");
        ASSERT_TRUE(coin && inLevel && level) << store.Dump();
        int upgrades = UpgradesHeld(store);
        ASSERT_GE(upgrades, 0) << store.Dump();
        const Ledger ledger = ReadLedger(dir / "ledger.txt");
        // The wallet shrinks only by what the run spent (face upgrades), never on its own.
        EXPECT_GE(*coin, _coin - (ledger.spent - _spent)) << "coins went down by more than was spent";
        EXPECT_GE(*level, _level) << "the level went down";
        EXPECT_GE(upgrades, _upgrades) << "bought face upgrades were lost";
        // Upgrades are never lost, so the store's are the first ones bought: coins held plus what they
        // cost is at most what was paid (more would be an upgrade kept without its price).
        EXPECT_LE(upgrades, static_cast<int>(ledger.purchases.size())) << "more upgrades than purchases";
        EXPECT_LE(*coin + *inLevel + ledger.CostOfFirst(upgrades), ledger.paid)
            << "coin " << *coin << " + coinInLevel " << *inLevel << " + the cost of " << upgrades
            << " upgrade(s) " << ledger.CostOfFirst(upgrades) << ", paid " << ledger.paid;
        _coin = *coin;
        _level = *level;
        _upgrades = upgrades;
        _spent = ledger.spent;
    }

    double _coin = 0;
    double _level = 0;
    int _upgrades = 0;
    double _spent = 0;
};

TEST_F(KillRunTest, StoreStaysSoundAndHonestAcrossKillsAtRandomMoments) {
    const int kills = EnvInt("MORVANE_KILLS", 5);
    const int seed = EnvInt("MORVANE_KILL_SEED", 1);
    fs::create_directories(dir / "data");

    // A whole level first: it sets how long a level takes on this build. Kills then land anywhere
    // from the boot to well past the next level's end, so some fall on the level-complete and
    // upgrade screens and the folder moves on through the levels.
    auto start = Clock::now();
    int status = 0;
    pid_t first = Start(Args(0, 1), dir / "first.log");
    ASSERT_GT(first, 0);
    ASSERT_EQ(waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(dir / "first.log");
    auto level = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    CheckStore("after the first level");
    ASSERT_GE(_level, 2);

    std::mt19937 moments(seed);
    std::uniform_int_distribution<long> at(level.count() / 50, level.count() * 5 / 2);
    int killed = 0, midPlay = 0, levelsDone = 0;
    for (int i = 1; i <= kills && !HasFailure(); ++i) {
        double paidBefore = ReadLedger(dir / "ledger.txt").paid;
        double levelBefore = _level;
        auto log = dir / ("run" + std::to_string(i) + ".log");
        pid_t pid = Start(Args(i, 1000), log);
        ASSERT_GT(pid, 0);
        auto after = std::chrono::milliseconds(at(moments));
        bool wasKilled = KillAfter(pid, after, status);
        ASSERT_TRUE(wasKilled) << "run " << i << " ended by itself:\n" << ReadFile(log);
        killed += wasKilled;
        midPlay += ReadLedger(dir / "ledger.txt").paid > paidBefore;
        CheckStore("kill " + std::to_string(i) + " after " + std::to_string(after.count()) + " ms (seed " +
                   std::to_string(seed) + ")");
        levelsDone += _level > levelBefore;
    }
    std::printf(
        "%d kill(s): %d after coins were paid in the run, %d after its level was complete; level %g\n",
        killed, midPlay, levelsDone, _level);

    // The folder plays on after them all.
    pid_t last = Start(Args(kills + 1, 1), dir / "last.log");
    ASSERT_EQ(waitpid(last, &status, 0), last);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(dir / "last.log");
    CheckStore("after a whole level that followed the kills");
}

}  // namespace

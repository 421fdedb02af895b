// fsync-class calls (fsync, fdatasync) of whole autoplayed Dice levels, headless, counted by wrapping
// the C library's calls in this program: each is a flush of the phone's flash, paid in battery and
// wear. The store syncs at the moments a player would not forgive losing (a purchase, a level's end,
// going to the background, quitting), not at every reward. Target: at most 5 for a whole level 1 of a
// player who has played before.

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>

#include "RatioReporter.h"
#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "app/Modules.h"

namespace {

std::atomic<int> g_syncs{0};

template <class F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// SQLite, the game and the C library all reach these through the dynamic linker, which finds this
// program's definitions first.
extern "C" int fsync(int fd) {
    static const auto real = Real<int (*)(int)>("fsync");
    ++g_syncs;
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto real = Real<int (*)(int)>("fdatasync");
    ++g_syncs;
    return real(fd);
}

namespace {

using Morvane::App::Options;

/// Runs the game with its console lines sent to /dev/null, so the benchmark's table stays readable.
int QuietRun(const Options& options) {
    std::fflush(stdout);
    std::fflush(stderr);
    const int out = ::dup(1), err = ::dup(2);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    const int status = Morvane::App::RunHeadless(options);
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(out, 1);
    ::dup2(err, 2);
    for (int fd : {out, err, null}) ::close(fd);
    return status;
}

Options DiceLevels(const std::filesystem::path& dir, int levels) {
    Options options;
    options.headless = true;
    options.autoplay = true;
    options.levels = levels;
    options.seed = 1;
    options.fixedDt = 0.02f;
    options.dataDir = dir.string();
    options.game = Morvane::Logic::GameType::Dice;
    return options;
}

/// `levels` autoplayed Dice levels from level 1; `playedBefore` boots once first, so that the store
/// exists as it does for everyone but a first-time player.
void BM_DiceLevelSyncs(benchmark::State& state, int levels, bool playedBefore) {
    int syncs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string pattern = (std::filesystem::temp_directory_path() / "morvane-fsync-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return state.SkipWithError("cannot make a data folder");
        const std::filesystem::path dir = pattern;
        if (playedBefore) {
            Options boot;
            boot.headless = true;
            boot.frames = 1;
            boot.dataDir = dir.string();
            QuietRun(boot);
        }
        state.ResumeTiming();
        const int before = g_syncs;
        const int status = QuietRun(DiceLevels(dir, levels));
        syncs = g_syncs - before;
        state.PauseTiming();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        state.ResumeTiming();
        if (status != 0) return state.SkipWithError("the autoplay failed");
    }
    state.counters["syncs"] = syncs;
    state.counters["syncs_per_level"] = static_cast<double>(syncs) / levels;
}
BENCHMARK_CAPTURE(BM_DiceLevelSyncs, level1_played_before, 1, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DiceLevelSyncs, level1_first_run, 1, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DiceLevelSyncs, levels1to3_played_before, 3, true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    Morvane::App::InstallModules();
    benchsupport::RatioReporter reporter;  // the console table as usual
    return benchsupport::RunWithRatios(argc, argv, reporter);
}

// Time from starting the game's process to its first drawn frame, in an offscreen window at the
// phone shape: `morvane --frames 1` exits right after presenting frame 1, so each figure is that
// time plus the exit (an upper bound). A new player starts on an empty data folder, a returning
// one on the folder the previous run left. Target: 500 ms.
//   build/release/bench/StartBench   (MORVANE_GAME names another game binary)
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path GameBinary() {
    if (const char* game = std::getenv("MORVANE_GAME"); game && *game) return game;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec).parent_path();
    for (const fs::path& candidate : {self / "morvane", self.parent_path() / "morvane"})
        if (fs::exists(candidate, ec)) return candidate;
    return "morvane";
}

// Runs the game to its first frame on `dataDir`; its exit status, or -1 when it could not start.
int RunToFirstFrame(const fs::path& game, const fs::path& dataDir) {
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ASAN_OPTIONS", "intercept_tls_get_addr=0", 0);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(126);
        execl(game.c_str(), game.c_str(), "--frames", "1", "--resolution", "540x960", "--data-dir",
              dataDir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    const bool returning = state.range(0) != 0;
    const fs::path game = GameBinary();
    char pattern[] = "/tmp/morvane-start-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("cannot make a data folder");
        return;
    }
    const fs::path root = pattern;
    int run = 0;
    if (returning && RunToFirstFrame(game, root / "data") != 0) state.SkipWithError("the game did not start");
    for (auto _ : state) {
        const fs::path dataDir = returning ? root / "data" : root / std::to_string(run++);
        auto start = std::chrono::steady_clock::now();
        int status = RunToFirstFrame(game, dataDir);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (status != 0) {
            state.SkipWithError(
                ("the game exited with " + std::to_string(status) + ": " + game.string()).c_str());
            break;
        }
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    state.SetLabel(returning ? "returning player" : "new player");
}

BENCHMARK(BM_StartToFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();

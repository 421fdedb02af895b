// Settings-store writes per second (items_per_second, wall clock): each write is its own WAL transaction,
// synced to the disk only at checkpoints. BM_SetIntCheckpointed syncs after every write, as the store did
// for each one before: the disk then sets the pace.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/storage/SettingsStore.h"

namespace {

using engine::SettingsStore;

/// A throwaway data folder holding an open store for one benchmark.
class TempStore {
  public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvane-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) _dir = pattern;
        _ok = !_dir.empty() && SettingsStore::Open(_dir);
    }
    ~TempStore() {
        SettingsStore::Close();
        std::error_code ec;
        if (!_dir.empty()) std::filesystem::remove_all(_dir, ec);
    }
    bool Ok() const { return _ok; }

  private:
    std::filesystem::path _dir;
    bool _ok = false;
};

/// A resources save of about `bytes` characters, as the game writes it.
std::string ResourcesRecord(size_t bytes) {
    std::string out = R"({"Name":"","Resources":[)";
    for (int i = 0; out.size() < bytes; ++i)
        out += (i ? "," : "") + std::string(R"({"Id":"resource_)") + std::to_string(i) + R"(","Value":)" +
               std::to_string(i * 7) + "}";
    return out + "]}";
}

void BM_SetInt(benchmark::State& state) {
    TempStore store;
    if (!store.Ok()) return state.SkipWithError("cannot open a store");
    int64_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(SettingsStore::SetInt("sessions", ++i));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SetIntCheckpointed(benchmark::State& state) {
    TempStore store;
    if (!store.Ok()) return state.SkipWithError("cannot open a store");
    int64_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SettingsStore::SetInt("sessions", ++i));
        benchmark::DoNotOptimize(SettingsStore::Checkpoint());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetIntCheckpointed)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SetString(benchmark::State& state) {
    TempStore store;
    if (!store.Ok()) return state.SkipWithError("cannot open a store");
    std::string record = ResourcesRecord(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        record[record.size() - 3] ^= 1;  // a different value each time
        benchmark::DoNotOptimize(SettingsStore::SetString("ResourcesSave.dat", record));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(record.size()));
}
// A small unit save, a typical resources save, a large upgrades table.
BENCHMARK(BM_SetString)->Arg(64)->Arg(1024)->Arg(16 * 1024)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_GetString(benchmark::State& state) {
    TempStore store;
    if (!store.Ok()) return state.SkipWithError("cannot open a store");
    SettingsStore::SetString("ResourcesSave.dat", ResourcesRecord(1024));
    for (auto _ : state) benchmark::DoNotOptimize(SettingsStore::GetString("ResourcesSave.dat"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetString)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

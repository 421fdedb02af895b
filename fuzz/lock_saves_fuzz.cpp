// The stored field locks ("LockDataSaves.json") read back against a configured field. The first input
// byte picks the configured locks: bit i configures the lock of ID i. The rest is the stored text.
//
// Invariants: no crash or undefined behaviour; a refused text changes nothing; a taken text has every
// ID once; after the configured locks are added each has exactly one entry, the stored entries keep
// their order and values; what the unit writes is compact and reads back to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "game/logic/tetris/LockDataSaves.h"

namespace {

using Morvane::Tetris::Models::LockData;
using Morvane::Tetris::Models::LockDataEntry;
using Morvane::Tetris::Models::LockDataSaves;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

bool Same(const std::vector<LockDataEntry>& a, const std::vector<LockDataEntry>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].ID != b[i].ID || a[i].Unlocked != b[i].Unlocked) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::vector<LockData> locks;
    for (int id = 0; id < 8; ++id)
        if (data[0] & (1u << id)) {
            LockData lock;
            lock.ID = id;
            locks.push_back(lock);
        }
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    LockDataSaves unit(locks);
    unit.BuildDefault();
    const std::vector<LockDataEntry> fresh = unit.LockDataEntries;
    if (!unit.Load(text)) {
        if (!Same(unit.LockDataEntries, fresh)) Fail("a refused text changed the entries");
    } else {
        std::set<int> ids;
        for (const auto& entry : unit.LockDataEntries)
            if (!ids.insert(entry.ID).second) Fail("a taken text lists an ID twice");
    }

    const std::vector<LockDataEntry> before = unit.LockDataEntries;
    unit.AddMissing();
    if (unit.LockDataEntries.size() < before.size()) Fail("adding the configured locks dropped an entry");
    for (size_t i = 0; i < before.size(); ++i)
        if (unit.LockDataEntries[i].ID != before[i].ID ||
            unit.LockDataEntries[i].Unlocked != before[i].Unlocked)
            Fail("adding the configured locks changed a stored entry");
    for (const auto& lock : locks) {
        int count = 0;
        for (const auto& entry : unit.LockDataEntries) count += entry.ID == lock.ID;
        if (count != 1 || unit.Find(lock.ID) == nullptr) Fail("a configured lock without exactly one entry");
    }
    if (!locks.empty()) {
        unit.SetValue(locks.back().ID, true);
        if (!unit.Find(locks.back().ID)->Unlocked) Fail("SetValue did not open the lock");
    }

    const std::string written = unit.GetSaveData();
    // Unknown fields are kept as they were stored, so a space may sit inside a kept key or string;
    // compact means the text is what a compact dump of itself gives.
    const auto parsed = nlohmann::ordered_json::parse(written, nullptr, false);
    if (parsed.is_discarded() || parsed.dump() != written) Fail("the stored form is not compact: " + written);
    LockDataSaves again(locks);
    if (!again.Load(written)) Fail("written locks do not load: " + written);
    if (again.GetSaveData() != written) Fail("locks changed across a save and load: " + written);
    unit.Dispose();
    if (!unit.LockDataEntries.empty()) Fail("Dispose kept entries");
    return 0;
}

// The stored dice upgrades ("DicesUpgrades.json") read back against the shipped dice kinds. The first input
// byte picks the configuration: bits 0-3 keep the Machinegun, Saw, Laser and Rocket dice, bit 4 adds an
// entry whose dice reference is broken, bit 5 repeats the first kind kept. The rest is the stored text.
//
// The save service is stood in for by a one-process store with the same unit protocol (register, try to
// load, write the unit's text on every change), so the unit runs exactly as in the game.
//
// Invariants: no crash or undefined behaviour; the playable records are the configured kinds; what the
// unit writes is what it holds, is written on every face change, and reads back to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/assets/AssetDatabase.h"
#include "framework/save/SaveService.h"
#include "game/configs/MaterialConfig.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/configs/dice/DiceUpgradePriceConfig.h"
#include "game/logic/dice/DicesUpgrades.h"

namespace {

using Morvane::WeaponType;
using Morvane::Configs::DiceConfig;
using Morvane::Configs::DiceUnlock;
using Morvane::Logic::DicesUpgrades;
using Morvane::Logic::DiceUpgrade;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

struct Store {
    std::map<std::string, std::string> texts;
    std::map<std::string, tamsel::ISaveUnit*> units;
    std::map<tamsel::ISaveUnit*, engine::Subscription> subscriptions;
    int writes = 0;
    bool lastLoad = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

namespace tamsel {

void SaveService::RegistrSaveUnit(ISaveUnit* unit) {
    Store& store = TheStore();
    store.subscriptions[unit] = unit->OnChange.Subscribe([&store](ISaveUnit* changed) {
        store.texts[changed->GetFilename()] = changed->GetSaveData();
        ++store.writes;
    });
    store.units.try_emplace(unit->GetFilename(), unit);
}

void SaveService::UnregistrSaveUnit(ISaveUnit* unit) {
    Store& store = TheStore();
    if (auto it = store.subscriptions.find(unit); it != store.subscriptions.end()) {
        it->second.Unsubscribe();
        store.subscriptions.erase(it);
    }
    store.units.erase(unit->GetFilename());
}

bool SaveService::TryLoad(ISaveUnit* unit) {
    Store& store = TheStore();
    auto text = store.texts.find(unit->GetFilename());
    store.lastLoad =
        store.units.contains(unit->GetFilename()) && text != store.texts.end() && unit->Load(text->second);
    return store.lastLoad;
}

}  // namespace tamsel

namespace {

constexpr WeaponType WEAPON_TYPES[] = {WeaponType::Unknown, WeaponType::Machinegun,
                                       WeaponType::Saw,     WeaponType::Laser,
                                       WeaponType::Rocket,  static_cast<WeaponType>(99)};

// The shipped dice kinds in the order the game configuration offers them, with its LevelComplete values.
const std::vector<DiceUnlock>& ShippedDice() {
    static const std::vector<DiceUnlock> dice = [] {
        engine::AssetDatabase::RegisterType<DiceConfig, DiceConfig>("DiceConfig");
        engine::AssetDatabase::RegisterType<Morvane::Configs::MaterialConfig,
                                            Morvane::Configs::MaterialConfig>("MaterialConfig");
        engine::AssetDatabase::RegisterType<Morvane::Configs::DiceUpgradePriceConfig,
                                            Morvane::Configs::DiceUpgradePriceConfig>(
            "DiceUpgradePriceConfig");
        engine::AssetDatabase database(std::filesystem::path(MORVANE_SOURCE_DIR) / "assets");
        std::vector<DiceUnlock> out;
        int levelComplete = 0;
        for (const char* path : {"dices/Machinegun", "dices/Saw", "dices/Laser", "dices/Rocket"}) {
            DiceUnlock unlock;
            unlock.LevelComplete = levelComplete;
            unlock.Dice = database.Load<DiceConfig>(path);
            if (!unlock.Dice) {
                std::fprintf(stderr, "shipped dice %s does not load\n", path);
                std::abort();
            }
            out.push_back(unlock);
            levelComplete += 2;
        }
        return out;
    }();
    return dice;
}

std::vector<DiceUnlock> Configuration(uint8_t bits) {
    std::vector<DiceUnlock> out;
    for (size_t i = 0; i < ShippedDice().size(); ++i)
        if (bits & (1u << i)) out.push_back(ShippedDice()[i]);
    if (bits & 0x10) out.push_back(DiceUnlock{});
    if ((bits & 0x20) && !out.empty()) out.push_back(out.front());
    return out;
}

void CheckUnit(const DicesUpgrades& unit, const std::vector<DiceUnlock>& configs) {
    for (const DiceUpgrade* record : unit.Dices()) {
        const auto& config = record->Config();
        if (!config || config->WeaponType != record->WeaponType()) Fail("a playable record of another kind");
        bool configured = false;
        for (const auto& entry : configs) configured = configured || entry.Dice == config;
        if (!configured) Fail("a playable record with a dice the configuration does not have");
        if (record->Edges().size() < config->Edges.size()) Fail("a playable record missing configured faces");
        for (const auto& edge : record->Edges()) record->GetEdgePrice(edge.get());
        if (record->GetEdgePrice(nullptr) != 0) Fail("a price for no face");
        record->Material();
        record->Title();
    }
    for (WeaponType type : WEAPON_TYPES) {
        const DiceUpgrade* found = unit.GetUpgrade(type);
        if (found && found->WeaponType() != type) Fail("GetUpgrade gave another kind");
    }
    if (TheStore().texts[DicesUpgrades::FILENAME] != unit.GetSaveData())
        Fail("the stored text is not the unit's");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    ShippedDice();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::vector<DiceUnlock> configs = Configuration(data[0]);
    Store& store = TheStore();
    store.texts.clear();
    store.texts[DicesUpgrades::FILENAME] = std::string(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::string written;
    {
        store.writes = 0;
        DicesUpgrades unit(configs);
        if (store.writes == 0) Fail("a new unit was not written");
        if (!store.lastLoad) {
            size_t withDice = 0;
            for (const auto& entry : configs) withDice += entry.Dice != nullptr;
            if (unit.Dices().size() != withDice) Fail("fresh records do not follow the configuration");
        }
        CheckUnit(unit, configs);
        if (!unit.Dices().empty() && !unit.Dices().front()->Edges().empty()) {
            const int before = store.writes;
            unit.Dices().front()->Edges().front()->Upgrade();
            if (store.writes == before) Fail("a face upgrade was not written");
            CheckUnit(unit, configs);
        }
        written = unit.GetSaveData();
    }
    if (!store.units.empty() || !store.subscriptions.empty()) Fail("a destroyed unit is still registered");

    store.texts[DicesUpgrades::FILENAME] = written;
    DicesUpgrades again(configs);
    if (!store.lastLoad) Fail("written dice upgrades do not load: " + written);
    if (again.GetSaveData() != written) Fail("dice upgrades changed across a save and load: " + written);
    return 0;
}

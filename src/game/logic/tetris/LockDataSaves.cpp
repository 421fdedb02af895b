/*
 * Converts the lock entries to and from their JSON text and fills in entries for configured locks.
 * Load keeps the parsed root and each raw entry beside the typed list, and GetSaveData lays the
 * current values over those copies, which is how unknown fields survive a round trip. After a
 * load, AddMissing completes the list; BuildDefault replaces it when there was nothing to load.
 */
#include "game/logic/tetris/LockDataSaves.h"

#include <utility>

#include "engine/core/Debug.h"

namespace Morvane::Tetris::Models {

namespace {

// Returns false so that Load can log and leave in one statement.
bool Refuse(const std::string& reason) {
    engine::Debug::LogError(std::string(LockDataSaves::FILE_NAME) + ": " + reason +
                            "; the stored locks are not used");
    return false;
}

}  // namespace

LockDataSaves::LockDataSaves(std::vector<LockData> locks) : _locks(std::move(locks)) {}

std::string LockDataSaves::GetSaveData() const {
    engine::ordered_json entries = engine::ordered_json::array();
    for (const auto& entry : LockDataEntries) {
        auto stored = _storedEntries.find(entry.ID);
        // Starting from the raw entry keeps its other fields: {"ID":3,"Unlocked":false,"x":1}
        // becomes {"ID":3,"Unlocked":true,"x":1} once lock 3 is opened. An entry that was not
        // loaded starts from an empty object.
        engine::ordered_json item =
            stored != _storedEntries.end() ? stored->second : engine::ordered_json::object();
        item["ID"] = entry.ID;
        item["Unlocked"] = entry.Unlocked;
        entries.push_back(std::move(item));
    }
    engine::ordered_json root = _storedRoot;
    root["LockDataEntries"] = std::move(entries);
    return engine::Json::Compact(root);
}

bool LockDataSaves::Load(const std::string& json) {
    std::string error;
    auto parsed = engine::Json::Parse(json, &error);
    if (!parsed) return Refuse("cannot be read: " + error);
    // For a root that is not an object, end() stands in for "not found", so one test covers both
    // cases. The entry fields below are looked up the same way.
    auto list = parsed->is_object() ? parsed->find("LockDataEntries") : parsed->end();
    if (list == parsed->end() || !list->is_array()) return Refuse("no \"LockDataEntries\" list");
    std::vector<LockDataEntry> loaded;
    std::map<int, engine::ordered_json> stored;
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& item = (*list)[i];
        const std::string where = "LockDataEntries[" + std::to_string(i) + "]";
        auto id = item.is_object() ? item.find("ID") : item.end();
        auto unlocked = item.is_object() ? item.find("Unlocked") : item.end();
        if (id == item.end() || unlocked == item.end() || !engine::Json::Holds<int>(*id) ||
            !unlocked->is_boolean())
            return Refuse(where + " is not {\"ID\": int, \"Unlocked\": bool}");
        LockDataEntry entry{id->get<int>(), unlocked->get<bool>()};
        // Two entries for one lock would leave which of them counts to chance.
        if (!stored.emplace(entry.ID, item).second)
            return Refuse(where + " repeats lock " + std::to_string(entry.ID));
        loaded.push_back(entry);
    }
    // Members change only here, after every entry has passed, so a refused text leaves the earlier
    // state whole. The root is moved last because the list being read lies inside it.
    LockDataEntries = std::move(loaded);
    _storedEntries = std::move(stored);
    _storedRoot = std::move(*parsed);
    return true;
}

void LockDataSaves::BuildDefault() {
    LockDataEntries.clear();
    for (const auto& lock : _locks) LockDataEntries.push_back({lock.ID, false});
}

bool LockDataSaves::AddMissing() {
    bool added = false;
    for (const auto& lock : _locks) {
        bool stored = false;
        // The search includes entries appended in this same call, so an ID configured twice is
        // added once.
        for (const auto& entry : LockDataEntries) stored = stored || entry.ID == lock.ID;
        if (!stored) {
            LockDataEntries.push_back({lock.ID, false});
            added = true;
        }
    }
    return added;
}

// The pointer leads into the entry vector: use it at once, as loading, adding or clearing entries
// can invalidate it.
const LockDataEntry* LockDataSaves::Find(int id) const {
    for (const auto& entry : LockDataEntries)
        if (entry.ID == id) return &entry;
    return nullptr;
}

void LockDataSaves::SetValue(int id, bool value) {
    for (auto& entry : LockDataEntries)
        if (entry.ID == id) {
            entry.Unlocked = value;
            return;
        }
}

void LockDataSaves::Save() {
    OnChange.Raise(this);
}

// Only the entries go; the configured locks stay. GetSaveData would now write an empty list, so
// the unit should be unregistered from the save service first, as LockState does.
void LockDataSaves::Dispose() {
    LockDataEntries.clear();
}

}  // namespace Morvane::Tetris::Models

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/json/Json.h"

#include "framework/save/ISaveUnit.h"
#include "game/configs/tetris/LockData.h"

namespace Morvane::Tetris::Models {

/// The stored state of one lock.
struct LockDataEntry {
    int ID = 0;
    bool Unlocked = false;
};

/// The stored unlock state of a field's locks, saved as "LockDataSaves.json" in the compact form
/// {"LockDataEntries":[{"ID":0,"Unlocked":false},...]}. Fields a later version added (to the record or to
/// its entries) are written back as read.
class LockDataSaves : public tamsel::ISaveUnit {
  public:
    static constexpr const char* FILE_NAME = "LockDataSaves.json";

    /// Keeps the locks to build the entries from when nothing is loaded; registers nothing itself.
    explicit LockDataSaves(std::vector<LockData> locks);

    std::vector<LockDataEntry> LockDataEntries;

    std::string GetFilename() const override { return FILE_NAME; }
    std::string GetSaveData() const override;
    /// Takes over the stored entries as they are, those of locks no longer configured included; false
    /// (state unchanged) for text that does not parse, has no "LockDataEntries" list, holds an entry
    /// that is not {"ID": int, "Unlocked": bool}, or lists an ID twice.
    bool Load(const std::string& json) override;
    /// One entry per lock, in order, all locked.
    void BuildDefault();
    /// Appends a locked entry for each configured lock that has none (a lock added to the content after
    /// the state was stored); true when it added any.
    bool AddMissing();
    /// The entry of lock `id`; null when none.
    const LockDataEntry* Find(int id) const;
    /// Sets the first entry with that ID; nothing when none.
    void SetValue(int id, bool value);
    /// Raises OnChange: the state is stored.
    void Save();
    void Dispose();

  private:
    std::vector<LockData> _locks;
    // A later version's fields, kept so that this build's save does not drop them.
    engine::ordered_json _storedRoot = engine::ordered_json::object();
    std::map<int, engine::ordered_json> _storedEntries;  // by lock ID
};

}  // namespace Morvane::Tetris::Models

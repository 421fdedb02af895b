/*
 * Answers which locks of a field are open and stores each opening. Init loads or builds the save
 * unit and copies the configured locks into a map; IsUnlocked reads only that map, while
 * OnBlockOpened updates map and save unit together. Before Init and after Dispose every lock reads
 * as locked.
 */
#include "game/logic/tetris/LockState.h"

#include "framework/save/SaveService.h"
#include "game/configs/tetris/TetrisGridConfig.h"
#include "game/logic/tetris/LockDataSaves.h"

namespace Morvane::Tetris::Logic {

LockState::LockState(std::shared_ptr<const Models::TetrisGridConfig> config) : _config(std::move(config)) {}

LockState::~LockState() {
    Dispose();
}

void LockState::Init() {
    // A repeated Init keeps the current state; only Dispose allows a fresh load.
    if (_saves) return;
    _saves = std::make_unique<Models::LockDataSaves>(_config ? _config->LockData
                                                             : std::vector<Models::LockData>{});
    // Without a save service (a field built on its own) the state lives in memory only.
    if (tamsel::SaveService::_instance != nullptr) tamsel::SaveService::RegistrSaveUnit(_saves.get());
    if (!tamsel::SaveService::TryLoad(_saves.get()))
        _saves->BuildDefault();
    else
        _saves->AddMissing();
    // Stored right away, so that defaults and newly added locks are part of the saved state before
    // any lock is opened.
    _saves->Save();

    _unlocked.clear();
    if (_config)
        for (const auto& lock : _config->LockData) {
            const Models::LockDataEntry* entry = _saves->Find(lock.ID);
            // With a repeated ID the first insertion stays. A stored lock that is no longer
            // configured gets no place in the map but remains in the save unit.
            _unlocked.try_emplace(lock.ID, entry != nullptr && entry->Unlocked);
        }
}

void LockState::Dispose() {
    if (!_saves) return;
    // Unregistered before the entries are cleared and the unit is destroyed, since the service was
    // given a raw pointer to it.
    tamsel::SaveService::UnregistrSaveUnit(_saves.get());
    _saves->Dispose();
    _saves.reset();
    _unlocked.clear();
}

bool LockState::IsUnlocked(int id) const {
    auto it = _unlocked.find(id);
    return it != _unlocked.end() && it->second;
}

void LockState::OnBlockOpened(int lockId) {
    if (!_saves) return;
    auto it = _unlocked.find(lockId);
    // An ID outside the configuration is ignored and nothing is saved.
    if (it == _unlocked.end()) return;
    it->second = true;
    _saves->SetValue(lockId, true);
    _saves->Save();
}

}  // namespace Morvane::Tetris::Logic

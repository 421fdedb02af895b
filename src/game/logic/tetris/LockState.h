#pragma once

#include <map>
#include <memory>

namespace Morvane::Tetris::Models {
class LockDataSaves;
class TetrisGridConfig;
}  // namespace Morvane::Tetris::Models

namespace Morvane::Tetris::Logic {

/// The run-time unlock state of one field's locks, owned by the scene's field view: loaded from the
/// save service in Init, stored when first built and after every opening, dropped in Dispose.
class LockState {
  public:
    explicit LockState(std::shared_ptr<const Models::TetrisGridConfig> config);
    ~LockState();
    LockState(const LockState&) = delete;
    LockState& operator=(const LockState&) = delete;

    /// Registers the save unit, loads it (or builds it from the configuration), adds entries for
    /// configured locks the stored text lacks, and stores the result. Text the unit refuses is kept
    /// aside by the save service as "LockDataSaves.json.corrupt". Without a save service the state is
    /// kept in memory only. A second Init keeps the state it has.
    void Init();
    /// Unregisters and drops the state; harmless without Init.
    void Dispose();
    bool IsUnlocked(int id) const;
    /// The lock `lockId` was opened (its cover raises its own id, so two locks on one cell never open
    /// for one payment): records it and stores the state. Nothing for an id no configured lock has.
    void OnBlockOpened(int lockId);
    /// Null outside Init … Dispose.
    Models::LockDataSaves* Saves() const { return _saves.get(); }

  private:
    std::shared_ptr<const Models::TetrisGridConfig> _config;
    std::unique_ptr<Models::LockDataSaves> _saves;
    std::map<int, bool> _unlocked;
};

}  // namespace Morvane::Tetris::Logic

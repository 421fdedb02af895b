#pragma once

namespace engine {

/// Makes what the game has written up to the end of this frame durable now instead of at the
/// store's next batch: in the browser the data folder's copy in IndexedDB, which is otherwise
/// refreshed at most once a second. Natively a no-op (SettingsStore::Checkpoint syncs the store's
/// log). Called by SettingsStore::Checkpoint, at the moments a player would not forgive losing.
void PersistNow();

}  // namespace engine

#pragma once

namespace engine {

/// Makes what the game has written up to the end of this frame durable now instead of at the
/// store's next batch: in the browser the data folder's copy in IndexedDB, which is otherwise
/// refreshed at most once a second. Natively a no-op (each store write is its own transaction).
/// Called at a level's end and after a purchase.
void PersistNow();

}  // namespace engine

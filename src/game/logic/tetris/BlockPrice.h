#pragma once

#include <memory>

namespace Morvane::Configs {
class TetrisLevelModel;
}

namespace Morvane::Tetris::Logic {

/// The running block price of one Tetris scene: FirstBlockPrice + PriceStep x (count - 1), where
/// count is 1 + the blocks bought since Init. Merged blocks do not count. Owned by the scene's player
/// view, so a new scene starts from the first price.
class BlockPrice {
  public:
    /// Binds the level's prices and starts counting purchases from 1.
    void Init(std::shared_ptr<const Configs::TetrisLevelModel> levelModel);
    /// Back to count 1; purchases are no longer counted. The level's prices are kept.
    void Dispose();
    /// One block was bought.
    void OnSpawn();
    /// The price of the next block; 0 before Init.
    int Price() const;

  private:
    std::shared_ptr<const Configs::TetrisLevelModel> _levelModel;
    int _blocksCount = 1;
    bool _counting = false;
};

}  // namespace Morvane::Tetris::Logic

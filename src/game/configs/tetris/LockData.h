#pragma once

#include <memory>

#include "engine/core/assets/AssetDatabase.h"
#include "game/configs/tetris/BlockModel.h"

namespace Morvane::Tetris::Models {

/// A locked cover on the field: the cells of `BlockModel` centred on (ColIndex, RowIndex), opened
/// for good by paying UnlockPrice of the level's coins. Whether it is open is run-time state kept by
/// Logic::LockState, not here.
class LockData {
  public:
    /// The key of the lock in the stored state; unique within a field.
    int ID = 0;
    std::shared_ptr<Models::BlockModel> BlockModel;
    /// Coins ("coinInLevel") the opening costs.
    int UnlockPrice = 0;
    int RowIndex = 0;
    int ColIndex = 0;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Tetris::Models

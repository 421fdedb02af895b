#pragma once

#include <vector>

#include "engine/core/assets/AssetDatabase.h"
#include "game/configs/tetris/LockData.h"

namespace Morvane::Tetris::Models {

/// The field of the Tetris game: ColCount x RowCount cells one unit wide with Spacing units between
/// them, and its locked covers. Read-only; the unlock state lives in Logic::LockState.
class TetrisGridConfig {
  public:
    static constexpr const char* ASSET_PATH = "tetris/TetrisGridConfig";

    int ColCount = 3;
    /// Row RowCount - 1 is the row the dice read; blocks hang from it towards row 0.
    int RowCount = 4;
    /// Gap between neighbouring cells, in cells.
    float Spacing = 0.1f;
    std::vector<Models::LockData> LockData;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Tetris::Models

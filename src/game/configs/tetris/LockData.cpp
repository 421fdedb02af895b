/*
 * Reads one locked cover and checks what can be judged from it alone, its shape and price.
 * Position and unique ID depend on the whole field, so TetrisGridConfig::Validate checks those.
 */
#include "game/configs/tetris/LockData.h"

namespace Morvane::Tetris::Models {

void LockData::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    ID = context.Field<int>(json, "ID", ID);
    BlockModel = context.Reference<Models::BlockModel>(json, "BlockModel");
    UnlockPrice = context.Field<int>(json, "UnlockPrice", UnlockPrice);
    RowIndex = context.Field<int>(json, "RowIndex", RowIndex);
    ColIndex = context.Field<int>(json, "ColIndex", ColIndex);
}

void LockData::Validate(engine::AssetContext& context) const {
    if (BlockModel == nullptr) context.Problem("BlockModel", "missing; the cover needs a shape");
    if (UnlockPrice < 0) context.Problem("UnlockPrice", "must not be negative");
}

}  // namespace Morvane::Tetris::Models

#pragma once

#include <memory>
#include <vector>

#include "engine/core/assets/AssetDatabase.h"
#include "game/configs/WeaponType.h"
#include "game/configs/tetris/BlockModel.h"
#include "game/configs/tetris/TetrisDiceModel.h"

namespace Morvane::Tetris::Models {

/// The shapes and dice kinds of the Tetris game, shared read-only by the whole Tetris scene. The
/// running price of blocks lives in a per-scene Logic::BlockPrice, not here.
class TetrisConfig {
  public:
    static constexpr const char* ASSET_PATH = "tetris/TetrisConfig";

    /// In merge order: index 0 is bought with coins, two blocks of index i merge into index i + 1.
    std::vector<std::shared_ptr<BlockModel>> BlockModels;
    /// For each weapon the first entry of that weapon is the one used.
    std::vector<std::shared_ptr<TetrisDiceModel>> Dices;

    /// Index of the shape two blocks of `model` merge into; -1 for the last shape and for shapes not
    /// listed. A shape listed twice merges as its first occurrence.
    int GetNextModelIndex(const BlockModel* model) const;
    /// The first entry of Dices for that weapon; null when none.
    std::shared_ptr<TetrisDiceModel> GetDiceModel(::Morvane::WeaponType weaponType) const;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Tetris::Models

#pragma once

#include <memory>
#include <vector>

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/math/Vector.h"
#include "game/configs/MaterialConfig.h"

namespace Morvane::Tetris::Models {

/// One block shape and its worth. Two models are the same model only when they are the same object.
class BlockModel {
  public:
    static constexpr int MAX_VALUE = 1000000;

    /// Points the block adds to the dice it hangs from; shown on the block as "+Value".
    int Value = 0;
    /// The cells other than the central one, as (column, row) offsets from it; whole numbers.
    std::vector<engine::Vector2> Checkpoints;
    /// Normal look, and the look of a placed block that no dice reaches.
    std::shared_ptr<Configs::MaterialConfig> BlockMaterial;
    std::shared_ptr<Configs::MaterialConfig> GrayMaterial;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Tetris::Models

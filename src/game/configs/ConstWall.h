#pragma once

#include <memory>

#include "engine/core/assets/AssetDatabase.h"
#include "game/configs/ConstWallConfig.h"

namespace Morvane::Configs {

/// A hand-made wall used at one wall index of a level (counted from 0).
class ConstWall {
  public:
    int Index = 0;
    /// The layout (one, despite the name).
    std::shared_ptr<ConstWallConfig> ConstWalls;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
};

}  // namespace Morvane::Configs

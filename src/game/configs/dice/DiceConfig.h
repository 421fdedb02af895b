#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets/AssetDatabase.h"
#include "game/configs/MaterialConfig.h"
#include "game/configs/WeaponType.h"
#include "game/configs/dice/DiceEdgeConfig.h"

namespace Morvane::Configs {

/// A dice kind, bound to one weapon kind.
class DiceConfig {
  public:
    static constexpr int EDGE_COUNT = 6;

    /// The weapon this dice drives; the key matching dice, upgrades, cards and grid cells.
    ::Morvane::WeaponType WeaponType = ::Morvane::WeaponType::Unknown;
    std::shared_ptr<MaterialConfig> Material;
    /// One entry per face, in face order.
    std::vector<DiceEdgeConfig> Edges;
    /// Sprite names.
    std::string Icon;
    std::string Title;
    std::string WeaponIcon;

    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Configs

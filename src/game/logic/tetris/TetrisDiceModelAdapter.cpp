/*
 * Copies a Tetris dice kind into a freshly made DiceConfig, field by field, turning its starting
 * sides into numbered faces.
 */
#include "game/logic/tetris/TetrisDiceModelAdapter.h"

#include "game/configs/dice/DiceConfig.h"
#include "game/configs/tetris/TetrisDiceModel.h"

namespace Morvane::Logic {

std::shared_ptr<Configs::DiceConfig> TetrisDiceModelAdapter::ConvertToDiceConfig(
    const Tetris::Models::TetrisDiceModel& model) {
    auto config = std::make_shared<Configs::DiceConfig>();
    config->WeaponType = model.WeaponType;
    config->Material = model.Material;
    config->Icon = model.Icon;
    config->Title = model.Title;
    // Removes any default faces, so sides worth 1, 3 and 5 give exactly three faces.
    config->Edges.clear();
    for (const auto& side : model.StartDiceStats) {
        Configs::DiceEdgeConfig edge;
        edge.Number = side.Value;
        config->Edges.push_back(edge);
    }
    return config;
}

}  // namespace Morvane::Logic

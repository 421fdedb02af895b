#pragma once

#include <memory>

namespace Morvane::Configs {
class DiceConfig;
}
namespace Morvane::Tetris::Models {
class TetrisDiceModel;
}

namespace Morvane::Logic {

/// Shows a Tetris dice kind to the card system and its screens as a Dice-game dice.
class TetrisDiceModelAdapter {
  public:
    /// A new DiceConfig with the kind's weapon, material, icon and title, and one face per starting
    /// side in order, numbered with the side's starting value. Prices and the weapon icon stay unset.
    static std::shared_ptr<Configs::DiceConfig> ConvertToDiceConfig(
        const Tetris::Models::TetrisDiceModel& model);
};

}  // namespace Morvane::Logic

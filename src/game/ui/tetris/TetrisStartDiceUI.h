#pragma once

#include <memory>
#include <vector>

#include "game/configs/tetris/TetrisConfig.h"
#include "game/ui/StartDiceUI.h"

namespace Morvane::Configs {
class DiceConfig;
}
namespace Morvane::Tetris::Logic {
class TetrisPlayerController;
}

namespace Morvane::UI {

/// The first-dice choice of the Tetris scene: offers only the dice whose weapon has both a Tetris dice
/// kind and a weapon view on the machine. The first tap that adds a dice starts the level; a tap that
/// adds none leaves the screen as it is.
class TetrisStartDiceUI : public StartDiceUI {
  public:
    void OnClickDice(std::shared_ptr<Logic::Card> card) override;
    /// The dice of the current level's player that can be chosen here, in offer order.
    std::vector<std::shared_ptr<Configs::DiceConfig>> OfferedDices();
    bool IsTetrisStarted() const { return _tetrisStarted; }

    /// The shapes and dice kinds; the player view's when not set.
    std::shared_ptr<const Tetris::Models::TetrisConfig> tetrisConfig;

  protected:
    void OnStart() override;

  private:
    Tetris::Logic::TetrisPlayerController* TetrisPlayer() const;
    const Tetris::Models::TetrisConfig* Config() const;

    bool _tetrisStarted = false;
};

}  // namespace Morvane::UI

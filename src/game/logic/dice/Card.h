#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/configs/CardConfig.h"
#include "game/configs/CardType.h"
#include "game/configs/WeaponType.h"

namespace Morvane::Configs {
class DiceConfig;
class WeaponConfig;
}  // namespace Morvane::Configs
namespace Morvane::Tetris::Logic {
class TetrisDiceController;
}

namespace Morvane::Logic {

class Dice;
class Player;

/// One offered level-up card: its kind, its target dice and the faces it would change.
class Card {
  public:
    /// A card without a target: a NewDice card (with the dice it adds) or a dice choice.
    Card(std::shared_ptr<Configs::CardConfig> config, std::shared_ptr<Configs::DiceConfig> diceConfig);
    /// A card aimed at `dice`. The faces it changes are the first ones of a shuffled 0 … 5. A null
    /// `dice` gives a card without target: no faces, and the effect on the target is skipped.
    Card(std::shared_ptr<Configs::CardConfig> config, std::shared_ptr<Logic::Dice> dice,
         std::shared_ptr<Configs::WeaponConfig> weaponConfig);
    /// A card aimed at a Tetris dice, shown as the Dice-game dice of its kind's starting sides. The
    /// shuffled 0 … 5 are side ids. A null `dice` gives a card without target, as above.
    Card(std::shared_ptr<Configs::CardConfig> config,
         std::shared_ptr<Tetris::Logic::TetrisDiceController> dice,
         std::shared_ptr<Configs::WeaponConfig> weaponConfig);

    void Init(std::shared_ptr<Configs::CardConfig> config, std::shared_ptr<Configs::DiceConfig> diceConfig);

    Configs::CardType Type() const;
    std::string Title() const;
    std::string Description() const;
    std::string Icon() const { return GetIcon(); }
    /// The target's (or the added dice's) kind; Unknown without one.
    Morvane::WeaponType WeaponType() const;
    const std::shared_ptr<Logic::Dice>& Dice() const { return _dice; }
    const std::shared_ptr<Tetris::Logic::TetrisDiceController>& TetrisDice() const { return _tetrisDice; }
    const std::shared_ptr<Configs::CardConfig>& Config() const { return _config; }
    const std::shared_ptr<Configs::DiceConfig>& DiceConfig() const { return _diceConfig; }
    /// Face indexes in the order the change cards use them; empty without a target.
    const std::vector<int>& EdgesIndexes() const { return _edgesIndexes; }

    /// Sprite name; empty for a change card aimed at a weapon, the added dice's icon for NewDice.
    std::string GetIcon() const;
    /// Change cards: the current number of the index-th changed face (of a Tetris dice: the value of
    /// the side with that id); empty otherwise.
    std::string GetOldText(int index) const;
    /// Change cards: "+Value" in its shortest form ("+1", "+1.5"); empty otherwise.
    std::string GetNewText() const;
    /// Applies the effect once. `player` is the level's player (needed by NewDice only).
    void AcceptUpgrade(Player* player);

  private:
    /// Faces a change card changes: 1, 2 or 3; 0 for every other kind.
    int ChangedFaces() const;
    void ShuffleFaces();

    std::shared_ptr<Configs::CardConfig> _config;
    std::shared_ptr<Logic::Dice> _dice;
    std::shared_ptr<Configs::DiceConfig> _diceConfig;
    std::shared_ptr<Configs::WeaponConfig> _weaponConfig;
    std::vector<int> _edgesIndexes;
    std::shared_ptr<Tetris::Logic::TetrisDiceController> _tetrisDice;
};

}  // namespace Morvane::Logic

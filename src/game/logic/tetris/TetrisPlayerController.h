#pragma once

#include <memory>
#include <vector>

#include "game/configs/WeaponType.h"
#include "game/logic/Player.h"

namespace Morvane::Configs {
class TetrisLevelModel;
}
namespace Morvane::Tetris::Models {
class TetrisDiceModel;
}

namespace Morvane::Tetris::Logic {

class IBlockController;
class ITetrisPlayerView;
class TetrisDiceController;

/// The Tetris game's player: up to three dice under the field, the level's block prices, and the
/// answer to whether a placed block hangs from some dice.
class TetrisPlayerController : public Morvane::Logic::Player {
  public:
    static constexpr int MAX_DICES = 3;

    /// Answers IBlockController::OnPlaced from now until Dispose.
    TetrisPlayerController(std::shared_ptr<Configs::GameConfig> gameConfig,
                           std::shared_ptr<Configs::TetrisLevelModel> levelModel,
                           std::shared_ptr<Morvane::Logic::DicesUpgrades> dicesUpgrades);
    ~TetrisPlayerController() override;

    /// Adds a dice of that kind through the view, with the saved upgrades of its weapon's dice, and
    /// stops offering that weapon. Nothing for null, with three dice already, or when the view makes
    /// no dice (the offer is then unchanged). True when a dice was added.
    bool AddDice(std::shared_ptr<Models::TetrisDiceModel> model);
    /// A new-dice card: adds the dice NeedNextDice names; nothing when it names none.
    void AddedNextDice() override;
    /// Null with three dice already or without a Tetris view; otherwise the first dice on offer whose
    /// weapon has a Tetris dice kind and a weapon view. Dice without them are passed over, not dropped.
    std::shared_ptr<Configs::DiceConfig> NeedNextDice() override;
    /// A uniformly random dice; null without dice.
    std::shared_ptr<TetrisDiceController> GetRandomDice() const;
    /// Hands `wall` to the player and every dice.
    void SetCurrentWall(std::shared_ptr<Morvane::Logic::Wall> wall);
    /// Stops every dice and stops answering OnPlaced.
    void Dispose() override;

    const std::shared_ptr<Configs::TetrisLevelModel>& LevelModel() const { return _levelModel; }
    /// The bound view when it is a Tetris player view; null otherwise. Not owned.
    ITetrisPlayerView* TetrisView() const;
    int DicesCount() const { return static_cast<int>(_dices.size()); }
    const std::vector<std::shared_ptr<TetrisDiceController>>& Dices() const { return _dices; }

  private:
    bool CheckBlockAttachment(const IBlockController* block) const;
    /// The Tetris kind a dice of that weapon is added as; null when the view could not show one.
    std::shared_ptr<Models::TetrisDiceModel> OfferedModel(::Morvane::WeaponType weaponType) const;

    std::vector<std::shared_ptr<TetrisDiceController>> _dices;
    std::shared_ptr<Configs::TetrisLevelModel> _levelModel;
};

}  // namespace Morvane::Tetris::Logic

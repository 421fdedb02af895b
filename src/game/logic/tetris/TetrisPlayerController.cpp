/*
 * Keeps the player's dice and decides which one may be offered next. NeedNextDice walks the
 * inherited order list and names the first entry the view can show; a taken card leads through
 * AddedNextDice to AddDice, which has the view build the dice, prepares it and strikes its weapon
 * off that list. Walls are passed on to each dice and also remembered for dice added later. From
 * construction to Dispose the player also answers whether a placed block hangs from one of its
 * dice.
 */
#include "game/logic/tetris/TetrisPlayerController.h"

#include <algorithm>

#include "framework/extensions/ListExtensions.h"
#include "game/configs/GameConfig.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/configs/tetris/TetrisDiceModel.h"
#include "game/configs/tetris/TetrisLevelModel.h"
#include "game/logic/IPlayerView.h"
#include "game/logic/Wall.h"
#include "game/logic/dice/DicesUpgrades.h"
#include "game/logic/tetris/IFieldBlock.h"
#include "game/logic/tetris/ITetrisPlayerView.h"
#include "game/logic/tetris/TetrisDiceController.h"

namespace Morvane::Tetris::Logic {

// gameConfig is copied into the base call, not moved: the order in which arguments are evaluated
// is unspecified, so a move could empty it before its Player is read.
TetrisPlayerController::TetrisPlayerController(std::shared_ptr<Configs::GameConfig> gameConfig,
                                               std::shared_ptr<Configs::TetrisLevelModel> levelModel,
                                               std::shared_ptr<Morvane::Logic::DicesUpgrades> dicesUpgrades)
    : Player(gameConfig ? gameConfig->Player : nullptr, gameConfig, std::move(dicesUpgrades)),
      _levelModel(std::move(levelModel)) {
    // The handler captures `this` and OnPlaced is shared by the whole class, so it must be unbound
    // before this object goes; Dispose does that.
    IBlockController::OnPlaced.Bind(this,
                                    [this](IBlockController* block) { return CheckBlockAttachment(block); });
}

// Virtual dispatch in a destructor goes no further down than this class; the qualified name says
// so openly.
TetrisPlayerController::~TetrisPlayerController() {
    TetrisPlayerController::Dispose();
}

ITetrisPlayerView* TetrisPlayerController::TetrisView() const {
    return dynamic_cast<ITetrisPlayerView*>(_view.Get());
}

std::shared_ptr<Models::TetrisDiceModel> TetrisPlayerController::OfferedModel(
    ::Morvane::WeaponType weaponType) const {
    auto* view = TetrisView();
    if (!view || !view->Config() || !view->HasWeaponView(weaponType)) return nullptr;
    return view->Config()->GetDiceModel(weaponType);
}

// The checks and the view's refusal come before any change, so a failed call leaves both the dice
// and the offers as they were.
bool TetrisPlayerController::AddDice(std::shared_ptr<Models::TetrisDiceModel> model) {
    auto* view = TetrisView();
    if (!model || !view || DicesCount() >= MAX_DICES) return false;
    auto dice = view->AddDice(model);
    if (!dice) return false;
    dice->SetUpgrades(_dicesUpgrades ? _dicesUpgrades->GetUpgrade(model->WeaponType) : nullptr);
    // A dice added in mid-level gets the present wall at once, so its loop need not wait for the
    // next SetCurrentWall.
    dice->SetCurrentWall(_currentWall);
    _dices.push_back(dice);
    // Only the first entry with this weapon is removed; a duplicate further on would still be
    // offered.
    auto offered = std::find_if(_dicesOrder.begin(), _dicesOrder.end(), [&](const auto& config) {
        return config && config->WeaponType == dice->Model()->WeaponType;
    });
    if (offered != _dicesOrder.end()) _dicesOrder.erase(offered);
    return true;
}

void TetrisPlayerController::AddedNextDice() {
    if (auto next = NeedNextDice()) AddDice(OfferedModel(next->WeaponType));
}

std::shared_ptr<Configs::DiceConfig> TetrisPlayerController::NeedNextDice() {
    if (DicesCount() >= MAX_DICES) return nullptr;
    for (const auto& config : _dicesOrder)
        if (config && OfferedModel(config->WeaponType)) return config;
    return nullptr;
}

std::shared_ptr<TetrisDiceController> TetrisPlayerController::GetRandomDice() const {
    return tamsel::ListExtensions::GetRandom(_dices);
}

void TetrisPlayerController::SetCurrentWall(std::shared_ptr<Morvane::Logic::Wall> wall) {
    // The dice take their copies before the pointer is moved; the other way round they would
    // receive an empty one.
    for (const auto& dice : _dices) dice->SetCurrentWall(wall);
    _currentWall = std::move(wall);
}

bool TetrisPlayerController::CheckBlockAttachment(const IBlockController* block) const {
    return std::any_of(_dices.begin(), _dices.end(),
                       [block](const auto& dice) { return dice->CheckBlockAttachment(block); });
}

void TetrisPlayerController::Dispose() {
    Player::Dispose();
    IBlockController::OnPlaced.Unbind(this);
    // Cards are given shared pointers to dice, so dropping ours might not destroy them; each loop
    // is stopped explicitly.
    for (const auto& dice : _dices) dice->Dispose();
    _dices.clear();
}

}  // namespace Morvane::Tetris::Logic

/*
 * Describes a level-up card and applies its effect to a dice of either game. The constructors that
 * take a target shuffle the face order once; GetOldText and AcceptUpgrade both read that order
 * from its start, so the faces shown are the faces changed. Icon and texts are worked out from the
 * configurations on each call.
 */
#include "game/logic/dice/Card.h"

#include <charconv>
#include <numeric>

#include "framework/extensions/ListExtensions.h"
#include "game/configs/WeaponConfig.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/logic/Player.h"
#include "game/logic/dice/Dice.h"
#include "game/logic/tetris/TetrisDiceController.h"
#include "game/logic/tetris/TetrisDiceModelAdapter.h"

namespace Morvane::Logic {

Card::Card(std::shared_ptr<Configs::CardConfig> config, std::shared_ptr<Configs::DiceConfig> diceConfig)
    : _config(std::move(config)), _diceConfig(std::move(diceConfig)) {}

Card::Card(std::shared_ptr<Configs::CardConfig> config, std::shared_ptr<Logic::Dice> dice,
           std::shared_ptr<Configs::WeaponConfig> weaponConfig)
    : _config(std::move(config)), _dice(std::move(dice)), _weaponConfig(std::move(weaponConfig)) {
    if (!_dice) return;
    _diceConfig = _dice->Config();
    ShuffleFaces();
}

Card::Card(std::shared_ptr<Configs::CardConfig> config,
           std::shared_ptr<Tetris::Logic::TetrisDiceController> dice,
           std::shared_ptr<Configs::WeaponConfig> weaponConfig)
    : _config(std::move(config)), _weaponConfig(std::move(weaponConfig)), _tetrisDice(std::move(dice)) {
    if (!_tetrisDice) return;
    // Converting the model lets WeaponType() and DiceConfig() answer in the same way for both
    // kinds of dice. The controller's model is dereferenced here, so it must exist.
    _diceConfig = TetrisDiceModelAdapter::ConvertToDiceConfig(*_tetrisDice->Model());
    ShuffleFaces();
}

// Shuffling a full list of indexes, rather than drawing them one by one, means no face comes up
// twice: a three-side card changes three different faces.
void Card::ShuffleFaces() {
    _edgesIndexes.resize(Configs::DiceConfig::EDGE_COUNT);
    std::iota(_edgesIndexes.begin(), _edgesIndexes.end(), 0);
    tamsel::ListExtensions::Shuffle(_edgesIndexes);
}

// Replaces the two configurations only; the target dice, weapon configuration and face order stay
// as constructed.
void Card::Init(std::shared_ptr<Configs::CardConfig> config,
                std::shared_ptr<Configs::DiceConfig> diceConfig) {
    _config = std::move(config);
    _diceConfig = std::move(diceConfig);
}

Configs::CardType Card::Type() const {
    return _config ? _config->Type : Configs::CardType::Unknown;
}

std::string Card::Title() const {
    return _config ? _config->Title : std::string();
}

std::string Card::Description() const {
    return _config ? _config->Description : std::string();
}

Morvane::WeaponType Card::WeaponType() const {
    return _diceConfig ? _diceConfig->WeaponType : Morvane::WeaponType::Unknown;
}

// Zero doubles as the test for "not a change card". A missing configuration gives type Unknown and
// so zero too, which means a positive count also proves _config is set; GetNewText relies on that.
int Card::ChangedFaces() const {
    switch (Type()) {
        case Configs::CardType::ChangeOneSide:
            return 1;
        case Configs::CardType::ChangeTwoSides:
            return 2;
        case Configs::CardType::ChangeThreeSides:
            return 3;
        default:
            return 0;
    }
}

std::string Card::GetIcon() const {
    if (!_config) return {};
    if (ChangedFaces() > 0) return _weaponConfig ? std::string() : _config->Icon;
    if (_config->Type == Configs::CardType::NewDice) return _diceConfig ? _diceConfig->Icon : std::string();
    return _config->Icon;
}

std::string Card::GetOldText(int index) const {
    if (ChangedFaces() == 0 || index < 0 || index >= static_cast<int>(_edgesIndexes.size())) return {};
    // index is a position in the shuffled order, not a face: with the order 4, 0, 2, … index 0
    // reads face 4.
    const int face = _edgesIndexes[static_cast<size_t>(index)];
    if (_dice) return std::to_string(_dice->GetEdgeNumber(face));
    if (_tetrisDice) return std::to_string(_tetrisDice->GetSideValue(face));
    return {};
}

std::string Card::GetNewText() const {
    if (ChangedFaces() == 0) return {};
    char buffer[32];
    // to_chars ignores the locale, so the decimal mark is a point everywhere. It writes no
    // terminating zero, hence the string built from the buffer up to end.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, _config->Value);
    if (ec != std::errc()) return {};
    return "+" + std::string(buffer, end);
}

void Card::AcceptUpgrade(Player* player) {
    if (!_config) return;
    const int faces = ChangedFaces();
    if (faces > 0) {
        // The second bound covers a card without a target: its order is empty, so nothing is
        // changed.
        for (int i = 0; i < faces && i < static_cast<int>(_edgesIndexes.size()); ++i) {
            const int face = _edgesIndexes[static_cast<size_t>(i)];
            if (_dice) _dice->ChangeEdge(face, _config->Value);
            // A Tetris side takes whole steps, so 1.5 adds 1 here; Dice::ChangeEdge gets the float
            // and truncates it itself.
            if (_tetrisDice) _tetrisDice->UpgradeStats(face, static_cast<int>(_config->Value));
        }
        return;
    }
    switch (_config->Type) {
        case Configs::CardType::Cooldown:
            // Only this kind of dice is given MinDelay as a floor for the shortened wait.
            if (_dice) _dice->DecreaseCooldown(_config->Value, _config->MinDelay);
            if (_tetrisDice) _tetrisDice->DecreaseCooldown(_config->Value);
            break;
        case Configs::CardType::NewDice:
            if (player) player->AddedNextDice();
            break;
        default:
            break;
    }
}

}  // namespace Morvane::Logic

#include "game/logic/dice/Card.h"

#include <charconv>
#include <numeric>

#include "framework/extensions/ListExtensions.h"
#include "game/configs/WeaponConfig.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/logic/Player.h"
#include "game/logic/dice/Dice.h"

namespace Morvane::Logic {

Card::Card(std::shared_ptr<Configs::CardConfig> config, std::shared_ptr<Configs::DiceConfig> diceConfig)
    : _config(std::move(config)), _diceConfig(std::move(diceConfig)) {}

Card::Card(std::shared_ptr<Configs::CardConfig> config, std::shared_ptr<Logic::Dice> dice,
           std::shared_ptr<Configs::WeaponConfig> weaponConfig)
    : _config(std::move(config)), _dice(std::move(dice)), _weaponConfig(std::move(weaponConfig)) {
    if (!_dice) return;
    _diceConfig = _dice->Config();
    _edgesIndexes.resize(Configs::DiceConfig::EDGE_COUNT);
    std::iota(_edgesIndexes.begin(), _edgesIndexes.end(), 0);
    tamsel::ListExtensions::Shuffle(_edgesIndexes);
}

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
    if (ChangedFaces() == 0 || !_dice || index < 0 || index >= static_cast<int>(_edgesIndexes.size()))
        return {};
    return std::to_string(_dice->GetEdgeNumber(_edgesIndexes[static_cast<size_t>(index)]));
}

std::string Card::GetNewText() const {
    if (ChangedFaces() == 0) return {};
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, _config->Value);
    if (ec != std::errc()) return {};
    return "+" + std::string(buffer, end);
}

void Card::AcceptUpgrade(Player* player) {
    if (!_config) return;
    const int faces = ChangedFaces();
    if (faces > 0) {
        if (!_dice) return;
        for (int i = 0; i < faces && i < static_cast<int>(_edgesIndexes.size()); ++i)
            _dice->ChangeEdge(_edgesIndexes[static_cast<size_t>(i)], _config->Value);
        return;
    }
    switch (_config->Type) {
        case Configs::CardType::Cooldown:
            if (_dice) _dice->DecreaseCooldown(_config->Value, _config->MinDelay);
            break;
        case Configs::CardType::NewDice:
            if (player) player->AddedNextDice();
            break;
        default:
            break;
    }
}

}  // namespace Morvane::Logic

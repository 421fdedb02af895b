#include "game/logic/Level.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/configs/CardConfig.h"
#include "game/configs/GameConfig.h"
#include "game/configs/WeaponConfig.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/configs/dice/DiceLevelConfig.h"
#include "game/logic/Player.h"
#include "game/logic/Wall.h"
#include "game/logic/WallsSpawner.h"
#include "game/logic/Xp.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/Cards.h"
#include "game/logic/dice/Dice.h"
#include "game/logic/dice/DicePlayer.h"

namespace Morvane::Logic {

Level::Level(int number, std::shared_ptr<Configs::GameConfig> gameConfig, GameType gameType,
             std::shared_ptr<DicesUpgrades> dicesUpgrades, engine::Component* host)
    : _number(std::max(number, 1)), _gameConfig(std::move(gameConfig)) {
    auto levelConfig = _gameConfig->GetLevelConfig(_number);

    _wallsSpawner = std::make_unique<WallsSpawner>(levelConfig);
    _refreshSubscription = _wallsSpawner->OnRefreshWalls.Subscribe([this] { OnRefreshWalls(); });
    _completeSubscription = _wallsSpawner->OnComplete.Subscribe([this] { OnComplete.Raise(); });
    _wallsSpawner->Init();

    _xp = std::make_unique<Logic::Xp>(_gameConfig->Xp);
    _cards = std::make_unique<Cards>(_gameConfig->DicesUpgrades);

    if (gameType == GameType::Dice) {
        auto diceLevel = std::dynamic_pointer_cast<Configs::DiceLevelConfig>(levelConfig);
        auto player = std::make_unique<DicePlayer>(_gameConfig, diceLevel, dicesUpgrades, host);
        _dicePlayer = player.get();
        _player = std::move(player);
        _player->RefreshAvailableDicesForLevel(_number);
    } else {
        engine::Debug::LogError("cannot build a level for game type " +
                                std::to_string(static_cast<int>(gameType)) +
                                ": only the Dice game has a player");
    }
}

Level::~Level() {
    Dispose();
}

void Level::Start() {
    if (_player) _player->Start();
    OnRefreshWalls();
    OnStart.Raise();
}

void Level::Update(float deltaTime) {
    if (!_player || !_wallsSpawner) return;
    if (_dicePlayer) _dicePlayer->SetCurrentWall(_wallsSpawner->CurrentWall());
    _player->Update(deltaTime);
}

void Level::Dispose() {
    _refreshSubscription.Unsubscribe();
    _completeSubscription.Unsubscribe();
    _wallsSpawner.reset();
    if (_player) _player->Dispose();
    _dicePlayer = nullptr;
    _player.reset();
    // The counter is ours alone: let it go with the level so no change of "xp" reaches it afterwards.
    if (_xp) _xp->Dispose();
}

std::vector<std::shared_ptr<Card>> Level::GetCards(int count) {
    std::vector<std::shared_ptr<Card>> cards;
    if (!_dicePlayer || !_cards) return cards;
    auto nextDice = _dicePlayer->NeedNextDice();
    if (!nextDice) _cards->RemoveUpgrade(Configs::CardType::NewDice);
    for (int i = 0; i < count; ++i) {
        auto config = _cards->GetRandomUpgrade();
        if (!config) continue;
        // Drawn for every card, NewDice included: each card of a hand takes one upgrade and one dice draw.
        auto dice = _dicePlayer->GetRandomDice();
        if (config->Type == Configs::CardType::NewDice) {
            cards.push_back(std::make_shared<Card>(config, nextDice));
            continue;
        }
        if (!dice) continue;
        auto weapon = _gameConfig->GetWeapon(dice->Config()->WeaponType);
        cards.push_back(std::make_shared<Card>(config, dice, weapon));
    }
    return cards;
}

void Level::OnRefreshWalls() {
    if (_player && _wallsSpawner) _player->SetWall(_wallsSpawner->CurrentWall());
}

}  // namespace Morvane::Logic

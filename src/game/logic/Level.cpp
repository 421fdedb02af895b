/*
 * Builds one level and runs it frame by frame. The spawner supplies the front wall, the rules
 * object for the game type passes it to the player, and the player then updates. The spawner and
 * the experience counter are created before the rules are looked up, so a type without rules still
 * has both but no player or deck, which the other methods check for.
 */
#include "game/logic/Level.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/configs/GameConfig.h"
#include "game/logic/GameTypeFactory.h"
#include "game/logic/IGameTypeRules.h"
#include "game/logic/Player.h"
#include "game/logic/Wall.h"
#include "game/logic/WallsSpawner.h"
#include "game/logic/Xp.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/Cards.h"

namespace Morvane::Logic {

Level::Level(int number, std::shared_ptr<Configs::GameConfig> gameConfig, GameType gameType,
             std::shared_ptr<DicesUpgrades> dicesUpgrades, engine::Component* host)
    : _number(std::max(number, 1)), _gameConfig(std::move(gameConfig)) {
    auto levelConfig = _gameConfig->GetLevelConfig(_number);

    _wallsSpawner = std::make_unique<WallsSpawner>(levelConfig);
    // Subscribed before Init so that nothing it raises is missed. A refresh at that point finds no
    // player and is dropped; Start hands over the current wall once the player exists.
    _refreshSubscription = _wallsSpawner->OnRefreshWalls.Subscribe([this] { OnRefreshWalls(); });
    _completeSubscription = _wallsSpawner->OnComplete.Subscribe([this] { OnComplete.Raise(); });
    _wallsSpawner->Init();

    _xp = std::make_unique<Logic::Xp>(_gameConfig->Xp);
    _rules = GameTypeFactory::Get(gameType);
    if (!_rules) {
        engine::Debug::LogError("cannot build a level for game type " +
                                std::to_string(static_cast<int>(gameType)) + ": the type has no rules");
        return;
    }
    _cards = _rules->CreateCards(*_gameConfig);
    _player = _rules->CreatePlayer(_gameConfig, levelConfig, std::move(dicesUpgrades), host);
    if (_player) _player->RefreshAvailableDicesForLevel(_number);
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
    _rules->SetCurrentWall(*_player, _wallsSpawner->CurrentWall());
    _player->Update(deltaTime);
}

void Level::Dispose() {
    // Both callbacks capture this, so they are cut before anything is torn down. Afterwards Update
    // and GetCards return early because the player is null.
    _refreshSubscription.Unsubscribe();
    _completeSubscription.Unsubscribe();
    _wallsSpawner.reset();
    if (_player) _player->Dispose();
    _player.reset();
    // The counter is ours alone: let it go with the level so no change of "xp" reaches it afterwards.
    if (_xp) _xp->Dispose();
}

std::vector<std::shared_ptr<Card>> Level::GetCards(int count) {
    if (!_player || !_cards) return {};
    return _rules->GetCards(*_player, *_cards, *_gameConfig, count);
}

void Level::OnRefreshWalls() {
    if (_player && _wallsSpawner) _player->SetWall(_wallsSpawner->CurrentWall());
}

}  // namespace Morvane::Logic

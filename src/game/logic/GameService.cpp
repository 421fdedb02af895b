#include "game/logic/GameService.h"

#include "framework/injector/InjectService.h"

namespace Morvane::Logic {

void GameService::Init(Callback callbackComplete) {
    BaseService::Init(std::move(callbackComplete));
    tamsel::InjectService::Bind<GameService>(this);
    InitComplete(true);
}

void GameService::InitGame(GameType startGameType) {
    _gameType = startGameType;
    OnInitGame.Raise(startGameType);
}

}  // namespace Morvane::Logic

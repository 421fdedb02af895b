#pragma once

#include "engine/core/Event.h"
#include "framework/services/BaseService.h"
#include "game/logic/GameType.h"

namespace Morvane::Logic {

/// The game service of the boot scene. For now it only remembers the chosen game type; the
/// game run (levels, players) attaches here.
class GameService : public tamsel::BaseService {
  public:
    void Init(Callback callbackComplete) override;
    void InitGame(GameType startGameType);
    GameType CurrentGameType() const { return _gameType; }

    engine::Event<GameType> OnInitGame;

  private:
    GameType _gameType = GameType::Unknown;
};

}  // namespace Morvane::Logic

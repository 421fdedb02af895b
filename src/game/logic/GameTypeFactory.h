#pragma once

#include <memory>

#include "game/configs/GameType.h"

namespace Morvane::Logic {

class IGameTypeRules;

/// The rules of each game type, by type. The Tetris and Dice games' are registered from the start;
/// a type without rules (Unknown) cannot build a level.
class GameTypeFactory {
  public:
    /// Null when the type has no rules.
    static std::shared_ptr<const IGameTypeRules> Get(GameType gameType);
    /// Installs (or, with null, removes) the rules of a type, replacing any before.
    static void Register(GameType gameType, std::shared_ptr<const IGameTypeRules> rules);
};

}  // namespace Morvane::Logic

/*
 * Keeps one process-wide table from game type to its shared rules object, which Get reads and
 * Register edits.
 */
#include "game/logic/GameTypeFactory.h"

#include <map>

#include "game/logic/IGameTypeRules.h"
#include "game/logic/dice/DiceGameRules.h"
#include "game/logic/tetris/TetrisGameRules.h"

namespace Morvane::Logic {

namespace {

// The table is a function-local static, built on the first call, so a Register run during another
// file's static initialisation still finds the two starting entries in place.
std::map<GameType, std::shared_ptr<const IGameTypeRules>>& Registry() {
    static std::map<GameType, std::shared_ptr<const IGameTypeRules>> registry{
        {GameType::Tetris, std::make_shared<Tetris::Logic::TetrisGameRules>()},
        {GameType::Dice, std::make_shared<DiceGameRules>()},
    };
    return registry;
}

}  // namespace

std::shared_ptr<const IGameTypeRules> GameTypeFactory::Get(GameType gameType) {
    auto it = Registry().find(gameType);
    return it == Registry().end() ? nullptr : it->second;
}

void GameTypeFactory::Register(GameType gameType, std::shared_ptr<const IGameTypeRules> rules) {
    if (rules)
        Registry()[gameType] = std::move(rules);
    else
        Registry().erase(gameType);
}

}  // namespace Morvane::Logic

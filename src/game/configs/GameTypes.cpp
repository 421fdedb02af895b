/*
 * Holds one constant row per game type and answers the lookups by scanning it. Returned pointers
 * and spans refer to that static table, so they stay valid while the program runs and must not be
 * freed. Table order is loading order; menus sort a list of pointers instead of moving the rows.
 */
#include "game/configs/GameTypes.h"

#include <algorithm>

#include "game/configs/ContentCheck.h"
#include "game/configs/dice/DiceLevelConfig.h"
#include "game/configs/tetris/TetrisLevelModel.h"

namespace Morvane::Configs {

namespace {

// The pointer form of dynamic_cast gives null on a mismatch instead of throwing, and it also
// accepts classes derived from Level.
template <class Level>
bool Plays(const BaseLevelConfig& level) {
    return dynamic_cast<const Level*>(&level) != nullptr;
}

// A new type is one row here, its folders under assets/ and src/game/*/<type>/, and one row in each
// registry above: GameTypeFactory (rules), App::GameTypeScenes (scene, boot button) and the autoplay's.
const GameTypeInfo ROWS[] = {
    {GameType::Dice, "Dice", "dice", DICE_CONFIG_PATH, 3, &Plays<DiceLevelConfig>,
     &ContentCheck::CheckDiceRules, nullptr},
    {GameType::Tetris, "Tetris", "tetris", TETRIS_CONFIG_PATH, 2, &Plays<TetrisLevelModel>,
     &ContentCheck::CheckTetrisRules, &ContentCheck::CheckTetrisRecords},
};

}  // namespace

std::span<const GameTypeInfo> GameTypes::All() {
    return ROWS;
}

std::vector<const GameTypeInfo*> GameTypes::InMenuOrder() {
    std::vector<const GameTypeInfo*> rows;
    for (const auto& info : ROWS) rows.push_back(&info);
    // Tetris has scene 2 and Dice scene 3, so Tetris comes first here although Dice leads the
    // table.
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->SceneIndex < b->SceneIndex; });
    return rows;
}

const GameTypeInfo* GameTypes::Find(GameType type) {
    for (const auto& info : ROWS)
        if (info.Type == type) return &info;
    return nullptr;
}

const GameTypeInfo* GameTypes::FindByArgument(std::string_view argument) {
    for (const auto& info : ROWS)
        if (argument == info.Argument) return &info;
    return nullptr;
}

const GameTypeInfo* GameTypes::FindByScene(int sceneIndex) {
    for (const auto& info : ROWS)
        if (info.SceneIndex == sceneIndex) return &info;
    return nullptr;
}

std::string GameTypes::NameOf(GameType type) {
    const GameTypeInfo* info = Find(type);
    return info ? info->Name : "Unknown";
}

int GameTypes::SceneOfStored(int stored) {
    // The cast is well defined for any int because the enum's underlying type is fixed; a number
    // without a row simply finds nothing. Stored 2 opens scene 3, while stored 0 or 9 falls back
    // to scene 2.
    if (const GameTypeInfo* info = Find(static_cast<GameType>(stored))) return info->SceneIndex;
    return InMenuOrder().front()->SceneIndex;
}

std::string GameTypes::Arguments(const std::string& separator) {
    std::string text;
    for (const auto* info : InMenuOrder()) text += (text.empty() ? "" : separator) + info->Argument;
    return text;
}

}  // namespace Morvane::Configs

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetDatabase;
}

namespace Morvane::Configs {

class BaseLevelConfig;
class GameConfig;

/// A game type. The numbers are what saves store under GAME_TYPE_KEY: never renumber them.
enum class GameType : int { Unknown = 0, Tetris = 1, Dice = 2 };

/// Asset path of each type's main configuration (relative to assets/, without .json).
constexpr const char* DICE_CONFIG_PATH = "dice/GameConfig";
constexpr const char* TETRIS_CONFIG_PATH = "tetris/GameConfig";

/// What the game knows of one game type below its rules and presentation. The layers above keep
/// their own part (rules, scene builder, autoplay) in a table keyed by Type.
struct GameTypeInfo {
    GameType Type;
    /// As logs and the build list spell it: "Tetris".
    const char* Name;
    /// As `--game` spells it: "tetris".
    const char* Argument;
    /// Its GameConfig, relative to assets/ without .json; the type is played from this file alone.
    const char* ConfigPath;
    /// Build index of its game scene.
    int SceneIndex;
    /// True when `level` is a level record of this type: tells the type of a GameConfig found elsewhere.
    bool (*PlaysLevel)(const BaseLevelConfig& level);
    /// The type's own rules on its GameConfig, after those every type shares; lines as ContentCheck's.
    std::vector<std::string> (*CheckRules)(const GameConfig& config, const std::string& file);
    /// The records it is played with besides its GameConfig, read from `database` and checked with it;
    /// null when there are none.
    std::vector<std::string> (*CheckRecords)(engine::AssetDatabase& database, const GameConfig& config,
                                             const std::string& file);
};

/// The table of game types. Rows are in loading order: types share records (weapons, cards), and a
/// broken shared record is reported to the first type that reads it.
class GameTypes {
  public:
    /// The settings key of the chosen type; its value is the type's number.
    static constexpr const char* GAME_TYPE_KEY = "GameType";

    static std::span<const GameTypeInfo> All();
    /// The rows as the boot screen offers them, top to bottom: by scene index.
    static std::vector<const GameTypeInfo*> InMenuOrder();
    /// Null when the type has no row (Unknown).
    static const GameTypeInfo* Find(GameType type);
    static const GameTypeInfo* FindByArgument(std::string_view argument);
    static const GameTypeInfo* FindByScene(int sceneIndex);
    /// "Tetris", or "Unknown" for a type without a row.
    static std::string NameOf(GameType type);
    /// The scene of a stored type number; an unknown or missing one opens the first game scene.
    static int SceneOfStored(int stored);
    /// The arguments in menu order, joined: Arguments(" or ") is "tetris or dice".
    static std::string Arguments(const std::string& separator);
};

}  // namespace Morvane::Configs

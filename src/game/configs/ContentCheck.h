#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/configs/GameConfig.h"
#include "game/configs/GameTypes.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/configs/tetris/TetrisGridConfig.h"

namespace Morvane::Configs {

/// Checks authored content against what the rules need. Every line reads "<file>: <field>: <message>".
class ContentCheck {
  public:
    /// Loads every .json file under `root` (each names its record in a top-level "$type") and returns
    /// every problem found, loading and rule checks alike; empty when the content is sound.
    static std::vector<std::string> CheckAssets(const std::filesystem::path& root);

    /// The rules that span records of one game's configuration (weapons covering the dice and the grid
    /// cells, the level type and fallback grid of the game type, ...). `file` names the config in lines.
    static std::vector<std::string> CheckGameConfig(const GameConfig& config, GameType gameType,
                                                    const std::string& file);
    /// The Dice game's own rules: dice levels whose grids the weapons cover, grids, dice, cards.
    static std::vector<std::string> CheckDiceRules(const GameConfig& config, const std::string& file);
    /// The Tetris game's own rules on its GameConfig: every level is a Tetris level.
    static std::vector<std::string> CheckTetrisRules(const GameConfig& config, const std::string& file);
    /// Loads the Tetris shapes, dice kinds and field from their fixed paths and checks them with
    /// CheckTetrisGame.
    static std::vector<std::string> CheckTetrisRecords(engine::AssetDatabase& database,
                                                       const GameConfig& config, const std::string& file);

    /// The rules that span the Tetris game's records: every shape fits the field, every dice of the
    /// GameConfig has a Tetris kind and a weapon, and the weapons have rows up to HighestTetrisValue.
    static std::vector<std::string> CheckTetrisGame(const GameConfig& config,
                                                    const Tetris::Models::TetrisConfig& rules,
                                                    const Tetris::Models::TetrisGridConfig& grid,
                                                    const std::string& file);
    /// The highest total a Tetris dice can fire with: its highest side (a starting value, or a face
    /// after one upgrade per listed price), raised by the change card of the biggest Value on every
    /// experience threshold, plus the most that blocks laid on the whole field are worth.
    static int HighestTetrisValue(const GameConfig& config, const Tetris::Models::TetrisConfig& rules,
                                  const Tetris::Models::TetrisGridConfig& grid);
    /// The most the blocks of `rules` laid side by side on the field are worth: exact on fields of up
    /// to 20 cells, above that the best value per cell times the cells.
    static int HighestFieldValue(const Tetris::Models::TetrisConfig& rules,
                                 const Tetris::Models::TetrisGridConfig& grid);

    /// Entry point of "--check-assets [DIR]": checks `root`, writes each problem with Debug::LogError and
    /// a summary with Debug::Log, and returns the process exit code (0 sound, 1 problems).
    static int Run(const std::filesystem::path& root);
};

}  // namespace Morvane::Configs

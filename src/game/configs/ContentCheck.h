#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/configs/GameConfig.h"
#include "game/logic/GameType.h"

namespace Morvane::Configs {

/// Checks authored content against what the rules need. Every line reads "<file>: <field>: <message>".
class ContentCheck {
  public:
    /// Loads every .json file under `root` (each names its record in a top-level "$type") and returns
    /// every problem found, loading and rule checks alike; empty when the content is sound.
    static std::vector<std::string> CheckAssets(const std::filesystem::path& root);

    /// The rules that span records of one game's configuration (weapons covering the dice and the grid
    /// cells, the level type and fallback grid of the game type, ...). `file` names the config in lines.
    static std::vector<std::string> CheckGameConfig(const GameConfig& config, Logic::GameType gameType,
                                                    const std::string& file);

    /// Entry point of "--check-assets [DIR]": checks `root`, writes each problem with Debug::LogError and
    /// a summary with Debug::Log, and returns the process exit code (0 sound, 1 problems).
    static int Run(const std::filesystem::path& root);
};

}  // namespace Morvane::Configs

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/configs/GameType.h"

namespace Morvane::App {

/// How the autoplay spends its coins on face upgrades between levels.
enum class Spend {
    /// The first affordable upgrade button, face 0 of a page, up to 12 a visit.
    First,
    /// The cheapest upgrade that still changes how a face fires, over every dice the player owns, as long
    /// as the coins last.
    Spread,
};

struct Options {
    bool headless = false;
    bool help = false;
    std::optional<int> frames;
    std::optional<std::string> dataDir;
    std::optional<uint64_t> seed;
    Logic::GameType game = Logic::GameType::Unknown;
    // Window runs only.
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool debug = false;  // shows the debug console
    std::optional<float> fixedDt;
    std::optional<std::string> screenshot;  // written after the last of --frames N frames
    // Checks the content under this folder and exits; empty means the game's own assets.
    std::optional<std::string> checkAssets;
    // Plays the chosen game type through pointer taps as a player would.
    bool autoplay = false;
    // With autoplay: stop after this many completed levels (default 1 headless, no limit in a window).
    std::optional<int> levels;
    // With autoplay in a window: a picture of each screen the first time it shows, into this folder.
    std::optional<std::string> shots;
    // With autoplay: every coin paid or spent appended to this file as it happens (kill tests check the store
    // by it).
    std::optional<std::string> ledger;
    // With autoplay: the face upgrade spending strategy.
    Spend spend = Spend::Spread;
    // With autoplay: one CSV line per completed level appended to this file (what was banked, spent and on
    // what, and the cheapest upgrade still for sale).
    std::optional<std::string> economy;
    // Plays on the content under this folder instead of the game's own assets.
    std::optional<std::string> assets;
    // Plays from this level: the saved level becomes it (for trying or measuring a late level).
    std::optional<int> level;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace Morvane::App

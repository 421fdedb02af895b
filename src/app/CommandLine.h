#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/logic/GameType.h"

namespace Morvane::App {

struct Options {
    bool headless = false;
    bool help = false;
    std::optional<int> frames;
    std::optional<std::string> dataDir;
    std::optional<uint64_t> seed;
    Logic::GameType game = Logic::GameType::Unknown;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace Morvane::App

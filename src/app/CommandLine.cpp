#include "app/CommandLine.h"

#include <charconv>

namespace Morvane::App {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string Usage() {
    return "usage: morvane [--headless] [--frames N] [--data-dir DIR] [--seed N] [--game tetris|dice]\n"
           "  --headless      run without a window\n"
           "  --frames N      stop after N frames (default: once the game scene is reached)\n"
           "  --data-dir DIR  keep saves in DIR instead of the user's data folder\n"
           "  --seed N        seed of the random source, for repeatable runs\n"
           "  --game TYPE     pick the game type (tetris or dice) as the player's click would\n"
           "  --help          show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0)
                return fail("--frames needs a whole number of frames, 0 or more");
            o.frames = n;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--seed") {
            uint64_t n = 0;
            if (!value(v) || !ParseNumber(v, n)) return fail("--seed needs a whole number, 0 or more");
            o.seed = n;
        } else if (a == "--game") {
            if (!value(v)) return fail("--game needs tetris or dice");
            if (v == "tetris")
                o.game = Logic::GameType::Tetris;
            else if (v == "dice")
                o.game = Logic::GameType::Dice;
            else
                return fail("--game needs tetris or dice, not \"" + v + "\"");
        } else {
            return fail("unknown argument \"" + a + "\"");
        }
    }
    return ParseResult{o, {}};
}

}  // namespace Morvane::App

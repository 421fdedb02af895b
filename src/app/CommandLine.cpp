/*
 * Turns the argument list into Options or an error message, and builds the usage text.
 * ParseCommandLine walks the arguments once, checks each value as it reads it and returns at the
 * first bad one. Rules that tie two options together wait until the whole list has been read, so
 * the order of the arguments does not matter to them. The game-type names in the messages and the
 * usage text come from the table of game types.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/assets/AssetDatabase.h"

namespace Morvane::App {

namespace {

// True only when the whole text is one number that fits T: "12x", " 12" and "+12" all fail, and so
// does a minus sign when T is unsigned. A failed call may still have changed out ("12x" leaves 12
// in it), so use it only after true.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

constexpr int MAX_SIDE = 16384;
// A headless run gives up after a span of game time; a shorter step would take too many frames to
// reach it (at 1e-9 s, 60 s of game time are 6e10 frames).
constexpr float MIN_FIXED_DT = 0.001f;
// The --fixed-dt message and the usage text spell both limits out as plain text, so they have to
// change along with these constants.
constexpr float MAX_FIXED_DT = 1.0f;
// Bounds two different things: the count given to --levels and the level number given to --level.
constexpr int MAX_LEVELS = 10000;
// What --autoplay plays without --game.
constexpr Logic::GameType AUTOPLAY_GAME = Logic::GameType::Dice;

// "WxH" with both sides whole numbers of pixels.
bool ParseResolution(const std::string& text, int& width, int& height) {
    // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for the
    // height, which ParseNumber refuses. A missing side, as in "x960", is empty text and fails the
    // same way.
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= MAX_SIDE && height <= MAX_SIDE;
}

// A refused argument as it is echoed: quoted, control bytes escaped and cut to a line's share, never
// inside a UTF-8 sequence.
std::string Quoted(const std::string& text) {
    constexpr size_t MAX_ECHO = 64;
    std::string shown = text;
    if (shown.size() > MAX_ECHO) {
        // cut is the first byte to drop. While that is a UTF-8 continuation byte, the cut steps
        // back to the start of its character: with a three-byte character at bytes 63 to 65 it
        // moves from 64 to 63, and the whole character goes.
        size_t cut = MAX_ECHO;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
        shown = shown.substr(0, cut) + "...";
    }
    // Escaping comes after the cut, so no escape is split; the escaped text may therefore be
    // longer than MAX_ECHO.
    return "\"" + engine::AssetDatabase::Printable(shown) + "\"";
}

bool EndsWithPng(std::string path) {
    // Works on the function's own copy, so "Shot.PNG" passes and the caller's path keeps its case.
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // above 127 can be as plain char.
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
    // A bare ".png" is exactly 4 characters and fails, as it has no name before the extension.
    return path.size() > 4 && path.ends_with(".png");
}

}  // namespace

std::string Usage() {
    const std::string types = Configs::GameTypes::Arguments("|");
    // AUTOPLAY_GAME has to be a row of the table of game types, because its Argument is read
    // straight from the result.
    const std::string autoplayType = Configs::GameTypes::Find(AUTOPLAY_GAME)->Argument;
    // Some values written out here are kept elsewhere, such as 540x960 in Options and exit status
    // 3 in BootSession::NO_LOCK_STATUS; a change there needs one here.
    return "usage: morvane [--headless] [--frames N] [--data-dir DIR] [--seed N] [--game " + types +
           "]\n"
           "               [--resolution WxH] [--fullscreen] [--fixed-dt S] [--screenshot PATH] [--debug]\n"
           "               [--autoplay [--levels N] [--shots DIR] [--ledger FILE] [--spend first|spread]\n"
           "               [--economy FILE]] [--assets DIR] [--level N]\n"
           "       morvane --check-assets [DIR]\n"
           "  --headless         run without a window\n"
           "  --frames N         stop after N frames (default: headless, once the game scene is reached;\n"
           "                     in a window, when it is closed)\n"
           "  --data-dir DIR     keep saves in DIR instead of the user's data folder\n"
           "  --seed N           seed of the random source, for repeatable runs\n"
           "  --game TYPE        pick the game type (" +
           Configs::GameTypes::Arguments(" or ") +
           ") as the player's click would\n"
           "  --resolution WxH   window size in pixels (default 540x960)\n"
           "  --fullscreen       fill the screen\n"
           "  --fixed-dt S       every frame lasts S seconds (0.001 to 1) instead of the measured time\n"
           "  --screenshot PATH  with --frames N: write the last frame to PATH (.png) and exit;\n"
           "                     works without a display (offscreen)\n"
           "  --debug            show the debug console over the game\n"
           "  --check-assets [DIR]  load and check every asset under DIR (default: the game's own),\n"
           "                     print one line per problem and exit 1 when there is any\n"
           "  --autoplay         play the chosen game type (default " +
           autoplayType +
           ") by tapping as a player would,\n"
           "                     printing one row per completed level\n"
           "  --levels N         with --autoplay: stop after N completed levels (default: 1 headless,\n"
           "                     no limit in a window)\n"
           "  --shots DIR        with --autoplay in a window: a picture of each screen into DIR\n"
           "  --ledger FILE      with --autoplay: append a line to FILE for every coin paid or spent\n"
           "  --spend HOW        with --autoplay: how face upgrades are bought between levels: spread\n"
           "                     (default: the cheapest that still counts, over every dice owned, while\n"
           "                     the coins last) or first (the first affordable button, up to 12)\n"
           "  --economy FILE     with --autoplay: append a CSV line per level to FILE: coins banked,\n"
           "                     spent and on what, the cheapest upgrade left and what all left cost\n"
           "  --assets DIR       play on the content under DIR (checked before play)\n"
           "  --level N          play from level N: the saved level becomes N\n"
           "  --help             show this text\n"
           "In the window, F12 saves a screenshot into the data folder.\n"
           "One game runs per data folder: a second one started on it says so and exits with status 3,\n"
           "as does one whose lock file (instance.lock) cannot be used. Failed saves fail the run (1).\n";
}

// Returns either options with an empty error, or no options and a message. args must start with
// the first real argument, since a program name at index 0 would be refused as unknown. When an
// option with a value is repeated, the last one counts.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    // o.spend has a default, so its value cannot tell whether --spend was given; the check after
    // the loop needs this flag.
    bool spendGiven = false;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves i onto it, so the loop does not read it
        // again as an option; a still refers to the option itself. The value is taken whatever it
        // looks like, even with leading dashes. At the end of the list it returns false and i
        // stays.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Does not end the parsing: a bad argument after --help still gives an error.
            o.help = true;
        } else if (a == "--frames") {
            int n = 0;
            // Zero is a valid count and differs from no count at all, which leaves the optional
            // empty.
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
            const std::string choices = Configs::GameTypes::Arguments(" or ");
            if (!value(v)) return fail("--game needs " + choices);
            const Configs::GameTypeInfo* info = Configs::GameTypes::FindByArgument(v);
            if (!info) return fail("--game needs " + choices + ", not " + Quoted(v));
            o.game = info->Type;
        } else if (a == "--resolution") {
            if (!value(v) || !ParseResolution(v, o.width, o.height))
                return fail("--resolution needs WIDTHxHEIGHT in pixels, each 1 to " +
                            std::to_string(MAX_SIDE) + ", such as 540x960");
        } else if (a == "--check-assets") {
            o.checkAssets = "";
            // The folder is optional, so the next argument is taken only if it does not start with
            // two dashes: in "--check-assets --debug" the second is parsed as its own option.
            if (i + 1 < args.size() && !args[i + 1].starts_with("--")) o.checkAssets = args[++i];
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--debug") {
            o.debug = true;
        } else if (a == "--fixed-dt") {
            float s = 0;
            // The range is tested as a negated "inside", because from_chars accepts "nan": every
            // comparison with it is false, so this form refuses it where "s < MIN || s > MAX"
            // would let it through.
            if (!value(v) || !ParseNumber(v, s) || !(s >= MIN_FIXED_DT && s <= MAX_FIXED_DT))
                return fail("--fixed-dt needs seconds per frame, 0.001 to 1, such as 0.0166");
            o.fixedDt = s;
        } else if (a == "--screenshot") {
            if (!value(v) || !EndsWithPng(v)) return fail("--screenshot needs a file name ending in .png");
            o.screenshot = v;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--levels") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 1 || n > MAX_LEVELS)
                return fail("--levels needs a whole number of levels, 1 to " + std::to_string(MAX_LEVELS));
            o.levels = n;
        } else if (a == "--level") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 1 || n > MAX_LEVELS)
                return fail("--level needs a level number, 1 to " + std::to_string(MAX_LEVELS));
            o.level = n;
        } else if (a == "--shots") {
            if (!value(v) || v.empty()) return fail("--shots needs a folder");
            o.shots = v;
        } else if (a == "--ledger") {
            if (!value(v) || v.empty()) return fail("--ledger needs a file");
            o.ledger = v;
        } else if (a == "--spend") {
            if (!value(v)) return fail("--spend needs first or spread");
            if (v == "first")
                o.spend = Spend::First;
            else if (v == "spread")
                o.spend = Spend::Spread;
            else
                return fail("--spend needs first or spread, not " + Quoted(v));
            spendGiven = true;
        } else if (a == "--economy") {
            if (!value(v) || v.empty()) return fail("--economy needs a file");
            o.economy = v;
        } else if (a == "--assets") {
            if (!value(v) || v.empty()) return fail("--assets needs a folder");
            o.assets = v;
        } else {
            return fail("unknown argument " + Quoted(a));
        }
    }
    // These checks compare options with each other and so need the complete list: "--levels 5
    // --autoplay" and "--autoplay --levels 5" both pass.
    if (o.screenshot && o.headless) return fail("--screenshot draws a window's frame: drop --headless");
    // --frames 0 is fine by itself but leaves no last frame to write, so it is refused here.
    if (o.screenshot && (!o.frames || *o.frames < 1))
        return fail("--screenshot needs --frames N (1 or more) to know which frame to write");
    if (o.levels && !o.autoplay) return fail("--levels counts autoplayed levels: add --autoplay");
    if (o.shots && (!o.autoplay || o.headless))
        return fail("--shots pictures an autoplayed window: add --autoplay, drop --headless");
    if (o.ledger && !o.autoplay) return fail("--ledger records autoplayed rewards: add --autoplay");
    if (spendGiven && !o.autoplay) return fail("--spend is how the autoplay spends: add --autoplay");
    if (o.economy && !o.autoplay) return fail("--economy records autoplayed levels: add --autoplay");
    // Fills in a type only when none was given. BootSession then has a button to tap and does not
    // stop at the choice.
    if (o.autoplay && o.game == Logic::GameType::Unknown) o.game = AUTOPLAY_GAME;
    return ParseResult{o, {}};
}

}  // namespace Morvane::App

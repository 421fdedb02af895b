/*
 * Pins down what ParseCommandLine accepts, its defaults and its refusals. A good command line
 * gives a result with options set, a bad one gives no options and a reason in error. The tests
 * therefore assert options before reading it where a refusal would need explaining, and print the
 * error if it is missing.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using namespace Morvane::App;

namespace {

TEST(CommandLineTest, ParsesEveryFlag) {
    auto r = ParseCommandLine(
        {"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seed", "7", "--game", "dice"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 120);
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_EQ(r.options->seed, 7u);
    EXPECT_EQ(r.options->game, Morvane::Logic::GameType::Dice);
}

TEST(CommandLineTest, ParsesWindowFlags) {
    auto r = ParseCommandLine({"--resolution", "1080x1920", "--fullscreen", "--fixed-dt", "0.02", "--frames",
                               "3", "--screenshot", "out/Boot.PNG", "--debug"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_FALSE(r.options->headless);
    EXPECT_EQ(r.options->width, 1080);
    EXPECT_EQ(r.options->height, 1920);
    EXPECT_TRUE(r.options->fullscreen);
    // fixedDt is optional, so value_or(0) turns a missing value into a failed comparison instead
    // of an access to an empty optional.
    EXPECT_FLOAT_EQ(r.options->fixedDt.value_or(0), 0.02f);
    EXPECT_EQ(r.options->screenshot, "out/Boot.PNG");
    EXPECT_TRUE(r.options->debug);

    // The smallest step known here to be accepted; 0.0009 is among the refused ones below.
    EXPECT_FLOAT_EQ(ParseCommandLine({"--fixed-dt", "0.001"}).options->fixedDt.value_or(0), 0.001f);

    auto defaults = ParseCommandLine({});
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->width, 540);
    EXPECT_EQ(defaults.options->height, 960);
    EXPECT_FALSE(defaults.options->fixedDt);
    EXPECT_FALSE(defaults.options->debug);
}

TEST(CommandLineTest, CheckAssetsTakesAnOptionalFolder) {
    // An empty string means the flag was given without a folder, while an unset optional means it
    // was not given at all.
    EXPECT_EQ(ParseCommandLine({"--check-assets"}).options->checkAssets, "");
    EXPECT_EQ(ParseCommandLine({"--check-assets", "/tmp/a"}).options->checkAssets, "/tmp/a");
    // An argument that is itself a flag is not taken as the folder, so --headless still has its
    // own effect.
    auto r = ParseCommandLine({"--check-assets", "--headless"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->checkAssets, "");
    EXPECT_TRUE(r.options->headless);
    EXPECT_FALSE(ParseCommandLine({}).options->checkAssets);
}

TEST(CommandLineTest, AutoplayPicksDiceUnlessAGameIsGiven) {
    auto r = ParseCommandLine({"--autoplay", "--levels", "3", "--assets", "/tmp/content", "--level", "19"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->autoplay);
    EXPECT_EQ(r.options->levels, 3);
    EXPECT_EQ(r.options->level, 19);
    EXPECT_EQ(r.options->assets, "/tmp/content");
    EXPECT_EQ(r.options->game, Morvane::Logic::GameType::Dice);
    // The game comes before --autoplay here, so the autoplay's default of dice must not overwrite
    // a choice already made.
    EXPECT_EQ(ParseCommandLine({"--game", "tetris", "--autoplay"}).options->game,
              Morvane::Logic::GameType::Tetris);
}

TEST(CommandLineTest, AutoplaySpendsBySpreadUnlessToldFirst) {
    using Morvane::App::Spend;
    EXPECT_EQ(ParseCommandLine({"--autoplay"}).options->spend, Spend::Spread);
    EXPECT_EQ(ParseCommandLine({"--autoplay", "--spend", "first"}).options->spend, Spend::First);
    auto r = ParseCommandLine({"--autoplay", "--spend", "spread", "--economy", "/tmp/e.csv"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->spend, Spend::Spread);
    EXPECT_EQ(r.options->economy, "/tmp/e.csv");
}

TEST(CommandLineTest, RejectsBadInputWithAReason) {
    // Besides malformed values, the table holds flags that are refused for lack of a partner:
    // --levels, --spend and --economy without --autoplay, and --screenshot without a positive
    // --frames or together with --headless. "12x" and "0.02s" show that a number must use up its
    // whole argument.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--frames"},
        {"--frames", "-3"},
        {"--frames", "12x"},
        {"--seed", "abc"},
        {"--game", "chess"},
        {"--data-dir"},
        {"--data-dir", ""},
        {"--resolution"},
        {"--resolution", "540"},
        {"--resolution", "540x"},
        {"--resolution", "x960"},
        {"--resolution", "0x960"},
        {"--resolution", "540x-960"},
        {"--resolution", "540x960x2"},
        {"--resolution", "99999x960"},
        {"--fixed-dt"},
        {"--fixed-dt", "0"},
        {"--fixed-dt", "-0.1"},
        {"--fixed-dt", "2"},
        {"--fixed-dt", "0.0009"},  // below the floor a headless run could not reach its give-up
        {"--fixed-dt", "1e-9"},
        {"--fixed-dt", "1e-45"},
        {"--fixed-dt", "nan"},
        {"--fixed-dt", "0.02s"},
        {"--screenshot", "--frames", "3"},
        {"--screenshot", "boot.jpg", "--frames", "3"},
        {"--screenshot", ".png", "--frames", "3"},
        {"--screenshot", "boot.png"},
        {"--screenshot", "boot.png", "--frames", "0"},
        {"--screenshot", "boot.png", "--frames", "3", "--headless"},
        {"--levels", "2"},
        {"--autoplay", "--levels", "0"},
        {"--autoplay", "--levels", "two"},
        {"--assets"},
        {"--level", "0"},
        {"--level"},
        {"--autoplay", "--spend"},
        {"--autoplay", "--spend", "all"},
        {"--spend", "first"},
        {"--autoplay", "--economy"},
        {"--economy", "e.csv"},
    };
    for (const auto& args : bad) {
        auto r = ParseCommandLine(args);
        // The joined arguments label a failure, since the loop would otherwise not show which row
        // broke.
        std::string line;
        for (const auto& a : args) line += a + " ";
        EXPECT_FALSE(r.options) << line;
        EXPECT_FALSE(r.error.empty()) << line;
    }
}

TEST(CommandLineTest, EchoesARefusedArgumentShortAndOnOneLine) {
    const std::string huge(100000, 'a');
    // The inputs cover an unknown flag, a bad value, a line break inside an argument and a
    // two-byte UTF-8 character ahead of a long run. An echoed line break would make one refusal
    // look like two messages.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--" + huge}, {"--game", huge}, {"--bogus\nerror: forged"}, {"--game", "\xc3\xa9" + huge}}) {
        auto r = ParseCommandLine(args);
        ASSERT_FALSE(r.options);
        // The limit counts bytes of the whole message, not just of the echoed argument. The
        // failure text is cut as well, so a broken limit does not print 100,000 characters.
        EXPECT_LE(r.error.size(), 120u) << r.error.substr(0, 200);
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
    // A short argument is still echoed whole, in quotes.
    EXPECT_EQ(ParseCommandLine({"--game", "chess"}).error, "--game needs tetris or dice, not \"chess\"");
}

}  // namespace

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

TEST(CommandLineTest, RejectsBadInputWithAReason) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},       {"--frames"},        {"--frames", "-3"}, {"--frames", "12x"},
        {"--seed", "abc"}, {"--game", "chess"}, {"--data-dir"},     {"--data-dir", ""},
    };
    for (const auto& args : bad) {
        auto r = ParseCommandLine(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty()) << args[0];
    }
}

}  // namespace

/*
 * Tests the debug console in two ways: whether booting the game shows or hides it according to the
 * debug flag given to RegisterScenes, and which log lines it keeps between Install and Uninstall.
 * The console is static state, as are the engine and the settings store, so each test must leave
 * them all reset.
 */
#include "engine/platform/DebugConsole.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/BuildList.h"
#include "app/GameProcess.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/storage/DataFolder.h"
#include "engine/core/storage/SettingsStore.h"

namespace {

using engine::DebugConsole;

class DebugConsoleTest : public apptest::TempDirTest {
  protected:
    // The store is closed and the folder override dropped before the base class deletes the folder
    // they point to.
    void TearDown() override {
        engine::Engine::Reset();
        engine::SettingsStore::Close();
        engine::DataFolder::ClearOverride();
        DebugConsole::Uninstall();
        DebugConsole::SetVisible(false);
        apptest::TempDirTest::TearDown();
    }
};

TEST_F(DebugConsoleTest, ShownExactlyWhenTheAppConfigAsksForDebugging) {
    // The last false follows a true, so a console left visible by a debug boot would be caught.
    for (bool debug : {false, true, false}) {
        engine::Engine::Reset();
        engine::SettingsStore::Close();
        // Starting from the opposite state means the boot itself has to set the visibility for the
        // check to pass.
        DebugConsole::SetVisible(!debug);
        engine::DataFolder::SetOverride(dir);
        ASSERT_TRUE(engine::SettingsStore::Open(dir));
        Morvane::App::RegisterScenes(debug);
        engine::SceneManager::LoadScene(Morvane::App::BOOT_SCENE);
        for (int i = 0; i < 60; ++i) engine::Engine::Step(1.0f / 60.0f);
        EXPECT_EQ(DebugConsole::IsVisible(), debug) << "debug " << debug;
    }
}

TEST_F(DebugConsoleTest, KeepsTheLatestLinesWithTheirLevel) {
    DebugConsole::Install();
    DebugConsole::Install();  // a second install must not wrap its own sink
    engine::Debug::LogWarning("first");
    // With the warning, this logs one line more than MAX_LINES, so the oldest, "first", has to
    // drop out.
    for (size_t i = 0; i < DebugConsole::MAX_LINES; ++i) engine::Debug::Log("line " + std::to_string(i));
    const auto& lines = DebugConsole::Lines();
    ASSERT_EQ(lines.size(), DebugConsole::MAX_LINES);
    EXPECT_EQ(lines.front().Text, "line 0");
    EXPECT_EQ(lines.back().Text, "line " + std::to_string(DebugConsole::MAX_LINES - 1));
    EXPECT_EQ(lines.back().Level, engine::LogLevel::Info);
    DebugConsole::Uninstall();
    engine::Debug::Log("after");
    EXPECT_TRUE(DebugConsole::Lines().empty());
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameProcess.h"
#include "app/PictureCheck.h"
#include "engine/core/json/Json.h"
#include "engine/core/storage/AtomicFile.h"

namespace {

using engine::Vector2;

class ScreenPicturesTest : public apptest::TempDirTest {};

// One autoplayed level in an offscreen window pictures every screen the player passes through;
// each picture shows its key element where the scene put it.
TEST_F(ScreenPicturesTest, EveryScreenShowsItsKeyElementAtItsOwnRectangle) {
    auto shots = dir / "shots";
    // Long frames: the pictures need each screen, not smooth play, and a level takes a third of the frames.
    auto run = apptest::RunGame("--autoplay --levels 1 --seed 1 --fixed-dt 0.05 --shots " + shots.string() +
                                    " --data-dir " + (dir / "data").string(),
                                "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(run.status, 0) << run.output;

    // Where on the element to look: clear of its caption, its selection mark and the bar's fill.
    struct Expect {
        const char* screen;
        const char* element;
        Vector2 at;  // fraction of the rectangle
    };
    const Expect expected[] = {
        {"start", "StartButton", {0.06f, 0.5f}},      {"upgrade", "EdgeButton0", {0.1f, 0.75f}},
        {"dice-choice", "DiceChoice0", {0.5f, 0.5f}}, {"play", "XpBar", {0.5f, 0.97f}},
        {"cards", "CardButton0", {0.5f, 0.5f}},       {"level-complete", "ContinueButton", {0.06f, 0.5f}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.screen);
        auto note = apptest::ReadNote(shots / (std::string(e.screen) + ".json"));
        ASSERT_EQ(note.name, e.element);
        auto picture = apptest::ReadPicture(shots / (std::string(e.screen) + ".png"));
        ASSERT_EQ(picture.Width, 540);
        ASSERT_EQ(picture.Height, 960);
        EXPECT_TRUE(apptest::ElementShows(picture, note, e.at));
        // The note lists the whole screen, the key element among what it draws.
        auto text = engine::AtomicFile::Read(shots / (std::string(e.screen) + ".json"));
        auto json = text ? engine::Json::Parse(*text) : std::nullopt;
        ASSERT_TRUE(json);
        EXPECT_EQ((*json)["screen"], e.screen);
        EXPECT_EQ((*json)["window"], nlohmann::ordered_json({540, 960}));
        bool listed = false;
        for (const auto& element : (*json)["elements"])
            listed = listed || (element["name"] == e.element && element["rect"] == (*json)["rect"]);
        EXPECT_TRUE(listed);
        EXPECT_GT((*json)["elements"].size(), 5u);
    }
}

}  // namespace

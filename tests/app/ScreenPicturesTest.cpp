#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameProcess.h"
#include "app/PictureCheck.h"
#include "engine/core/json/Json.h"
#include "engine/core/storage/AtomicFile.h"
#include "engine/core/storage/Texture.h"

namespace {

using engine::Color;
using engine::Vector2;

struct KeyElement {
    std::string name;
    float x = 0, y = 0, width = 0, height = 0;
    Color color;
};

// What the autoplay noted beside a picture: its key element's screen rectangle and colour.
KeyElement ReadNote(const std::filesystem::path& file) {
    KeyElement e;
    auto text = engine::AtomicFile::Read(file);
    auto note = text ? engine::Json::Parse(*text) : std::nullopt;
    if (!note) return e;
    e.name = (*note)["element"].get<std::string>();
    const auto& r = (*note)["rect"];
    e.x = r[0], e.y = r[1], e.width = r[2], e.height = r[3];
    const auto& c = (*note)["color"];
    e.color = Color(c[0], c[1], c[2], c[3]);
    return e;
}

engine::Texture ReadPicture(const std::filesystem::path& file) {
    auto bytes = engine::AtomicFile::Read(file);
    return bytes ? engine::Texture::Decode(*bytes).value_or(engine::Texture{}) : engine::Texture{};
}

class ScreenPicturesTest : public apptest::TempDirTest {};

// One autoplayed level in an offscreen window pictures every screen the player passes through;
// each picture shows its key element where the scene put it.
TEST_F(ScreenPicturesTest, EveryScreenShowsItsKeyElementAtItsOwnRectangle) {
    auto shots = dir / "shots";
    auto run = apptest::RunGame("--autoplay --levels 1 --seed 1 --fixed-dt 0.02 --shots " + shots.string() +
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
        KeyElement note = ReadNote(shots / (std::string(e.screen) + ".json"));
        ASSERT_EQ(note.name, e.element);
        engine::Texture picture = ReadPicture(shots / (std::string(e.screen) + ".png"));
        ASSERT_EQ(picture.Width, 540);
        ASSERT_EQ(picture.Height, 960);
        ASSERT_GT(note.width, 0);
        ASSERT_LE(note.x + note.width, 540);
        ASSERT_LE(note.y + note.height, 960);
        Vector2 at{note.x + note.width * e.at.x, note.y + note.height * e.at.y};
        if (note.color.a >= 1) {
            EXPECT_TRUE(apptest::PixelIs(picture, at, note.color, e.element, 10));
        } else {
            // A translucent panel over the scene: it still stands out from what is just outside it.
            Vector2 outside{note.x + note.width * e.at.x, note.y - 6};
            if (outside.y < 0) outside.y = note.y + note.height + 6;
            const uint8_t* in = &picture.Pixels[(size_t(959 - int(at.y)) * 540 + size_t(at.x)) * 4];
            const uint8_t* out =
                &picture.Pixels[(size_t(959 - int(outside.y)) * 540 + size_t(outside.x)) * 4];
            int difference = std::abs(in[0] - out[0]) + std::abs(in[1] - out[1]) + std::abs(in[2] - out[2]);
            EXPECT_GT(difference, 24) << e.element << " does not stand out from its surroundings";
        }
    }
}

}  // namespace

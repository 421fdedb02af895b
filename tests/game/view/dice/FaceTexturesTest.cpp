#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ui/FontMetrics.h"
#include "engine/render/GlyphAtlas.h"
#include "game/view/dice/FaceTextures.h"

namespace {

using Morvane::View::FaceTextures;

TEST(FaceTexturesTest, ATextIsSharedWhileShownAndGoesWhenNoFaceShowsIt) {
    FaceTextures::Clear();
    const engine::Color ink = engine::Color::white(), back = engine::Color::black();
    auto seven = FaceTextures::Text("7", ink, back);
    EXPECT_EQ(FaceTextures::Text("7", ink, back), seven);
    EXPECT_NE(FaceTextures::Text("7", back, ink), seven);

    // A face that moved on to another number lets the old texture go.
    std::weak_ptr<engine::Texture2D> old = seven;
    seven.reset();
    EXPECT_TRUE(old.expired());
    EXPECT_NE(FaceTextures::Text("7", ink, back), nullptr);
    FaceTextures::Clear();
}

// Face numbers grow with upgrades and wider ones are drawn smaller; each width must still be drawn
// whole, and none may leave a glyph atlas behind (an atlas per size stays for the rest of the run).
TEST(FaceTexturesTest, NumbersOfEveryWidthAreDrawnWholeWithoutKeepingAtlases) {
    ASSERT_TRUE(engine::FontMetrics::HasFont()) << engine::FontMetrics::FontPath();
    FaceTextures::Clear();
    engine::GlyphAtlas::ClearAll();
    const engine::Color ink = engine::Color::white(), back = engine::Color::black();
    for (const std::string text : {"7", "42", "100", "2048", "123456", "x2"}) {
        SCOPED_TRACE(text);
        auto texture = FaceTextures::Text(text, ink, back);
        ASSERT_NE(texture, nullptr);
        const int size = FaceTextures::SIZE;
        int left = size, right = -1, top = size, bottom = -1;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (texture->GetPixel(x, y).r > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0) << "no ink";
        // Inside the face with a margin on every side, and centred across it.
        EXPECT_GT(left, 0);
        EXPECT_LT(right, size - 1);
        EXPECT_GT(top, 0);
        EXPECT_LT(bottom, size - 1);
        EXPECT_NEAR(left + right, size - 1, 4);
        EXPECT_GT(right - left, size / 8);
    }
    EXPECT_EQ(engine::GlyphAtlas::Count(), 0);
    FaceTextures::Clear();
}

// A dice's number turns on its round plate and content lets face numbers reach several hundred: every
// number lies inside the plate's circle, whole, and a short one stands large.
TEST(FaceTexturesTest, RoundPlatesKeepNumbersOfEveryLengthInsideTheirCircle) {
    ASSERT_TRUE(engine::FontMetrics::HasFont()) << engine::FontMetrics::FontPath();
    FaceTextures::Clear();
    const engine::Color ink = engine::Color::white(), plate = engine::Color::black();
    const struct {
        const char* text;
        float minHeight;  // of the ink, as a share of the side
    } cases[] = {{"7", 0.4f},    {"42", 0.25f},  {"100", 0.15f},
                 {"999", 0.15f}, {"2048", 0.1f}, {"123456", 0.05f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto texture = FaceTextures::Round(c.text, ink, plate);
        ASSERT_NE(texture, nullptr);
        const int size = texture->Width();
        const float centre = (size - 1) / 2.0f;
        float farthest = 0;
        int top = size, bottom = -1;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (texture->GetPixel(x, y).r > 40) {
                    farthest = std::max(farthest, std::hypot(x - centre, y - centre));
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(bottom, 0) << "no ink";
        EXPECT_LT(farthest, size / 2.0f - 1);
        EXPECT_GE(bottom - top + 1, c.minHeight * size);
    }
    FaceTextures::Clear();
}

}  // namespace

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

// A locked cell's label: a padlock over its price, both tall enough to read on a small tile (its
// texture is drawn down to a few dozen pixels on the largest grid at a landscape window), and the
// price shrinks only as far as its digits need to fit.
TEST(FaceTexturesTest, ALockLabelStacksALargePadlockOverALargePrice) {
    ASSERT_TRUE(engine::FontMetrics::HasFont()) << engine::FontMetrics::FontPath();
    FaceTextures::Clear();
    const engine::Color lock{1, 1, 1, 1}, price{1, 0, 0, 1}, back{0, 0, 0, 1};
    const int size = 128;
    const struct {
        const char* price;
        float minHeight;  // of the price's ink, as a share of the side
    } cases[] = {{"5", 0.3f}, {"60", 0.3f}, {"120", 0.22f}, {"2500", 0.16f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        auto texture = FaceTextures::Lines({{"", lock, 0.34f, true}, {c.price, price, 0.44f}}, back, size);
        ASSERT_NE(texture, nullptr);
        // Rows and columns each ink covers: white is the lock, red alone the price.
        int lockTop = size, lockBottom = -1, lockLeft = size, lockRight = -1, priceTop = size,
            priceBottom = -1;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const engine::Color32 p = texture->GetPixel(x, y);
                if (p.r > 200 && p.g > 200) {
                    lockTop = std::min(lockTop, y), lockBottom = std::max(lockBottom, y);
                    lockLeft = std::min(lockLeft, x), lockRight = std::max(lockRight, x);
                } else if (p.r > 200 && p.g < 60) {
                    priceTop = std::min(priceTop, y), priceBottom = std::max(priceBottom, y);
                }
            }
        ASSERT_GE(lockBottom, 0) << "no padlock";
        ASSERT_GE(priceBottom, 0) << "no price";
        EXPECT_GE(lockBottom - lockTop + 1, 0.28f * size);
        EXPECT_GE(lockRight - lockLeft + 1, 0.2f * size);
        EXPECT_NEAR(lockLeft + lockRight, size - 1, 3) << "centred";
        EXPECT_GE(priceBottom - priceTop + 1, c.minHeight * size);
        // One above the other, inside the tile.
        EXPECT_LT(lockBottom, priceTop);
        EXPECT_GT(lockTop, 0);
        EXPECT_LT(priceBottom, size - 1);
    }
    FaceTextures::Clear();
}

}  // namespace

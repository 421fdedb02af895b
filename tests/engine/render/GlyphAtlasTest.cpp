/*
 * Checks how glyph sizes are chosen and that the two ways to rasterise a glyph agree. The first
 * test sweeps requested sizes through DrawSize and bounds both the error and the number of
 * different results. The second compares a bitmap from Rasterise with the same glyph's area on its
 * atlas page, first the box, then pixel by pixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/ui/FontMetrics.h"
#include "engine/render/GlyphAtlas.h"

namespace {

using engine::GlyphAtlas;

TEST(GlyphAtlasTest, TextDrawnAtEverySizeUsesAHandfulOfAtlasSizes) {
    std::set<int> used;
    // Steps of 0.25 are exact in a float, so the sweep has no drift: 1598 sizes from 0.5 to
    // 399.75.
    for (float pixels = 0.5f; pixels < 400; pixels += 0.25f) {
        const int size = GlyphAtlas::DrawSize(pixels);
        used.insert(size);
        const int wanted = static_cast<int>(std::lround(pixels));
        if (wanted <= 24) EXPECT_EQ(size, std::max(wanted, 1)) << pixels;  // small text stays exact
        else if (wanted <= 256) {
            EXPECT_GE(size, wanted) << pixels;  // drawn from at least its size, so never blurred up
            EXPECT_LE(size, wanted * 1.13f) << pixels;
        } else {
            EXPECT_EQ(size, 256) << pixels;
        }
    }
    // 24 exact small sizes, plus at most 22 steps to cover 25 to 256.
    EXPECT_LE(used.size(), 24u + 22u);
}

// Text drawn once into a texture of its own rasterises without an atlas; it must come out as the
// atlas would have drawn it, box and coverage alike.
TEST(GlyphAtlasTest, AGlyphRasterisedAloneMatchesItsAtlasCopy) {
    ASSERT_TRUE(engine::FontMetrics::HasFont()) << engine::FontMetrics::FontPath();
    for (int size : {11, 29, 43})
        for (char32_t c : {U'7', U'g', U'W', U' '}) {
            SCOPED_TRACE(testing::Message() << "size " << size << " char " << char(c));
            const int glyph = GlyphAtlas::GlyphIndex(c);
            const GlyphAtlas::Bitmap alone = GlyphAtlas::Rasterise(glyph, size);
            GlyphAtlas* atlas = GlyphAtlas::ForSize(size);
            ASSERT_NE(atlas, nullptr);
            const GlyphAtlas::Glyph& g = atlas->Get(glyph);
            // A space has no ink: it gets no page, so the loop must move on before Page() is asked
            // for one.
            if (c == U' ') {
                EXPECT_EQ(g.page, -1);
                EXPECT_EQ(alone.width * alone.height, 0);
                continue;
            }
            ASSERT_GE(g.page, 0);
            EXPECT_EQ(alone.left, g.left);
            EXPECT_EQ(alone.left + alone.width, g.right);
            EXPECT_EQ(alone.top, g.top);
            EXPECT_EQ(alone.top - alone.height, g.bottom);
            GlyphAtlas::SyncAll();
            const auto& page = atlas->Page(g.page);
            // v counts from the bottom and pixel rows from the top: on a page 512 high, v1 = 0.75
            // gives row 128.
            const int x0 = int(std::lround(g.u0 * page->Width())), y0 = int(std::lround((1 - g.v1) * page->Height()));
            int differing = 0, inked = 0;
            for (int y = 0; y < alone.height; ++y)
                for (int x = 0; x < alone.width; ++x) {
                    const uint8_t a = alone.coverage[size_t(y) * alone.width + x];
                    differing += page->GetPixel(x0 + x, y0 + y).a != a;
                    inked += a > 0;
                }
            EXPECT_EQ(differing, 0);
            // Two blank bitmaps would also match, so some ink is required.
            EXPECT_GT(inked, 0);
        }
    GlyphAtlas::ClearAll();
}

}  // namespace

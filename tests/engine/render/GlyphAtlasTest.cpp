#include <gtest/gtest.h>

#include <set>

#include "engine/render/GlyphAtlas.h"

namespace {

using engine::GlyphAtlas;

TEST(GlyphAtlasTest, TextDrawnAtEverySizeUsesAHandfulOfAtlasSizes) {
    std::set<int> used;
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
    EXPECT_LE(used.size(), 24u + 22u);
}

}  // namespace

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

/// Glyphs of the UI font rasterised at one pixel size, packed into texture pages on demand. The
/// font is the one FontMetrics measures with, so drawn text advances exactly as it was laid out.
/// Pages are white with the glyph coverage in alpha.
class GlyphAtlas {
  public:
    struct Glyph {
        int page = -1;  // -1: nothing to draw (a space)
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        /// Bitmap box in pixels relative to the pen on the baseline, y up.
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    /// One glyph's coverage, rows top to bottom, placed relative to the pen on the baseline: x right,
    /// `top` up from the baseline to the first row.
    struct Bitmap {
        int width = 0, height = 0;
        int left = 0, top = 0;
        std::vector<uint8_t> coverage;
    };

    /// The atlas for `pixelSize` (clamped to 1..256), made on first use; null without a font file.
    static GlyphAtlas* ForSize(int pixelSize);
    /// The atlas size to draw text of `pixels` height with, scaled: exact up to 24 pixels, then the next
    /// of a ladder of sizes an eighth apart. Text that grows or shrinks on screen (a popping number)
    /// then passes through a handful of atlases instead of making one for every pixel size.
    static int DrawSize(float pixels);
    /// Copies newly rasterised glyphs into the page textures; the UI painter calls it once a frame.
    static void SyncAll();
    /// Drops every atlas (after the font changed, or to free memory).
    static void ClearAll();
    /// How many atlases (pixel sizes) exist now.
    static int Count();
    /// `glyph` rasterised at `pixelSize` (clamped to 1..256) without an atlas, for text drawn once into
    /// a texture of its own: an atlas's pages would outlive that one use. Empty without a font file.
    static Bitmap Rasterise(int glyph, int pixelSize);

    /// Font-wide measures for the pen: em scale to pixels of a `fontSize`, glyph index, advance
    /// and kerning in font units.
    static float EmScale(float fontSize);
    static int GlyphIndex(char32_t codePoint);
    static int Advance(int glyph);
    static int Kerning(int glyph, int next);

    int PixelSize() const { return _pixelSize; }
    const Glyph& Get(int glyph);
    /// The page texture; glyphs added since the last SyncAll show after the next one.
    const std::shared_ptr<Texture2D>& Page(int index);
    int PageCount() const { return int(_pages.size()); }

  private:
    struct PageData {
        Texture pixels;
        std::shared_ptr<Texture2D> texture;
        int penX = 1, penY = 1, rowHeight = 0;
        bool dirty = false;
    };
    explicit GlyphAtlas(int pixelSize);
    PageData& NewPage();

    int _pixelSize;
    int _side;
    std::vector<PageData> _pages;
    std::unordered_map<int, Glyph> _glyphs;
};

}  // namespace engine

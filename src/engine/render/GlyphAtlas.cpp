/*
 * Rasterises glyphs of one font file with stb_truetype and packs them into square RGBA pages, one
 * set of pages per pixel size. Font queries pass through LoadedFace, which reloads when
 * FontMetrics names another path and then drops the atlases, as their glyphs came from the old
 * font. Get writes a new glyph into the CPU copy of a page and marks it dirty; SyncAll later
 * passes dirty pages to their textures. Pointers from ForSize are valid until ClearAll runs.
 */
#include "engine/render/GlyphAtlas.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/core/ui/FontMetrics.h"

namespace engine {

namespace {

struct Face {
    std::string path;
    std::vector<unsigned char> data;
    // Keeps raw pointers into data, so data must stay unchanged while ok is true.
    stbtt_fontinfo info{};
    bool ok = false;
};

/// The font file FontMetrics uses, loaded again whenever its path changes.
Face& LoadedFace() {
    static Face face;
    // Makes the first call load whatever the path is. A failed load is remembered too and not
    // tried again until the path changes.
    static bool attempted = false;
    std::string path = FontMetrics::FontPath();
    if (attempted && path == face.path) return face;
    attempted = true;
    GlyphAtlas::ClearAll();
    face = Face{};
    face.path = path;
    std::ifstream in(path, std::ios::binary);
    if (in) face.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty buffer gets -1 because stb reads the header without a length check. Index 0 picks
    // the first font of a collection.
    int offset = face.data.empty() ? -1 : stbtt_GetFontOffsetForIndex(face.data.data(), 0);
    face.ok = offset >= 0 && stbtt_InitFont(&face.info, face.data.data(), offset);
    return face;
}

std::map<int, std::unique_ptr<GlyphAtlas>>& Atlases() {
    static std::map<int, std::unique_ptr<GlyphAtlas>> atlases;
    return atlases;
}

}  // namespace

GlyphAtlas* GlyphAtlas::ForSize(int pixelSize) {
    // Runs before the map lookup, since a font change empties the map. Clamping before the lookup
    // lets sizes 256 and 300 share one atlas.
    if (!LoadedFace().ok) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 256);
    auto& slot = Atlases()[pixelSize];
    if (!slot) slot.reset(new GlyphAtlas(pixelSize));
    return slot.get();
}

int GlyphAtlas::DrawSize(float pixels) {
    constexpr int EXACT = 24, MAX = 256;
    int size = static_cast<int>(std::lround(pixels));
    if (size <= EXACT) return std::max(size, 1);
    // Kept as a float so rounding does not build up over the steps. For 28 pixels it goes 24, 27,
    // 30.375, and the result is 30.
    float step = EXACT;
    while (step < MAX && static_cast<int>(std::lround(step)) < size) step *= 1.125f;
    return std::min(static_cast<int>(std::lround(step)), MAX);
}

void GlyphAtlas::ClearAll() {
    Atlases().clear();
}

int GlyphAtlas::Count() {
    return int(Atlases().size());
}

GlyphAtlas::Bitmap GlyphAtlas::Rasterise(int glyph, int pixelSize) {
    Bitmap b;
    Face& f = LoadedFace();
    if (!f.ok) return b;
    float scale = stbtt_ScaleForMappingEmToPixels(&f.info, float(std::clamp(pixelSize, 1, 256)));
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&f.info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    // Glyphs without an outline, such as a space, have an empty box and return with zero width.
    if (x1 <= x0 || y1 <= y0) return b;
    b.width = x1 - x0;
    b.height = y1 - y0;
    b.left = x0;
    // stb counts y downwards from the baseline: y0 = -12 and y1 = 3 give height 15 and top 12, and
    // Get then sets bottom to -3.
    b.top = -y0;
    b.coverage.resize(size_t(b.width) * b.height);
    stbtt_MakeGlyphBitmap(&f.info, b.coverage.data(), b.width, b.height, b.width, scale, scale, glyph);
    return b;
}

float GlyphAtlas::EmScale(float fontSize) {
    Face& f = LoadedFace();
    return f.ok ? stbtt_ScaleForMappingEmToPixels(&f.info, fontSize) : 0;
}

int GlyphAtlas::GlyphIndex(char32_t codePoint) {
    Face& f = LoadedFace();
    return f.ok ? stbtt_FindGlyphIndex(&f.info, int(codePoint)) : 0;
}

int GlyphAtlas::Advance(int glyph) {
    Face& f = LoadedFace();
    if (!f.ok) return 0;
    int advance, bearing;
    stbtt_GetGlyphHMetrics(&f.info, glyph, &advance, &bearing);
    return advance;
}

int GlyphAtlas::Kerning(int glyph, int next) {
    Face& f = LoadedFace();
    return f.ok ? stbtt_GetGlyphKernAdvance(&f.info, glyph, next) : 0;
}

GlyphAtlas::GlyphAtlas(int pixelSize) : _pixelSize(pixelSize) {
    // Room for about 150 glyphs on a page.
    _side = 256;
    while (_side < pixelSize * 14 && _side < 2048) _side *= 2;
}

// The returned reference holds only until the next page is added, which may move the vector's
// elements.
GlyphAtlas::PageData& GlyphAtlas::NewPage() {
    PageData page;
    page.pixels = Texture{_side, _side, std::vector<uint8_t>(size_t(_side) * _side * 4, 0)};
    for (size_t i = 0; i < page.pixels.Pixels.size(); i += 4)
        page.pixels.Pixels[i] = page.pixels.Pixels[i + 1] = page.pixels.Pixels[i + 2] = 255;
    page.texture = std::make_shared<Texture2D>(page.pixels, "Glyphs" + std::to_string(_pixelSize));
    page.texture->SetWrap(Texture2D::Wrap::Clamp);
    _pages.push_back(std::move(page));
    return _pages.back();
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(int glyph) {
    auto found = _glyphs.find(glyph);
    if (found != _glyphs.end()) return found->second;
    // Stored before rasterising, so a glyph that is empty or too large for a page is cached with
    // page -1 and not tried again. References into the map survive later insertions.
    Glyph& g = _glyphs[glyph];
    Bitmap b = Rasterise(glyph, _pixelSize);
    const int w = b.width, h = b.height;
    if (w <= 0 || h <= 0 || w + 2 > _side || h + 2 > _side) return g;
    if (_pages.empty()) NewPage();
    PageData* page = &_pages.back();
    // Starts a new row below the tallest glyph of this one, with a pixel between glyphs so
    // filtering does not pick up a neighbour.
    if (page->penX + w + 1 > _side) {
        page->penX = 1;
        page->penY += page->rowHeight + 1;
        page->rowHeight = 0;
    }
    // Only the last page is filled. The pointer is taken anew because adding a page may move the
    // others.
    if (page->penY + h + 1 > _side) page = &NewPage();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            page->pixels.Pixels[(size_t(page->penY + y) * _side + page->penX + x) * 4 + 3] =
                b.coverage[size_t(y) * w + x];
    page->dirty = true;
    g.page = int(&*page - _pages.data());
    // Texture rows run top to bottom and v = 1 is the top row.
    float s = float(_side);
    g.u0 = page->penX / s;
    g.u1 = (page->penX + w) / s;
    // With a side of 256, penY 1 and h 20, v1 is 255/256 and v0 is 235/256.
    g.v1 = 1 - page->penY / s;
    g.v0 = 1 - (page->penY + h) / s;
    g.left = float(b.left);
    g.right = float(b.left + w);
    g.top = float(b.top);
    g.bottom = float(b.top - h);
    page->penX += w + 1;
    page->rowHeight = std::max(page->rowHeight, h);
    return g;
}

const std::shared_ptr<Texture2D>& GlyphAtlas::Page(int index) {
    // Throws std::out_of_range for page -1, so callers must skip glyphs that have nothing to draw.
    return _pages.at(size_t(index)).texture;
}

void GlyphAtlas::SyncAll() {
    for (auto& [size, atlas] : Atlases())
        for (auto& page : atlas->_pages)
            if (page.dirty) {
                page.texture->SetPixels(page.pixels);
                page.dirty = false;
            }
}

}  // namespace engine

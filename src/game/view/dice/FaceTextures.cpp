#include "game/view/dice/FaceTextures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/ui/FontMetrics.h"
#include "engine/render/GlyphAtlas.h"

namespace Morvane::View {

namespace {

using Key = std::tuple<std::string, uint32_t, uint32_t>;

// Held weakly: a face's number changes with every upgrade, so a texture no face shows any more goes.
std::map<Key, std::weak_ptr<engine::Texture2D>>& Cache() {
    static std::map<Key, std::weak_ptr<engine::Texture2D>> cache;
    return cache;
}

engine::Color32 To32(engine::Color c) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

uint32_t Pack(engine::Color c) {
    engine::Color32 p = To32(c);
    return uint32_t(p.r) << 24 | uint32_t(p.g) << 16 | uint32_t(p.b) << 8 | p.a;
}

uint8_t Mix(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

// Text height in pixels of the texture; wider texts are scaled down to fit the width.
constexpr float TEXT_HEIGHT = 0.62f * FaceTextures::SIZE;
constexpr float MAX_WIDTH = 0.86f * FaceTextures::SIZE;

void Draw(engine::Texture& pixels, const std::string& text, engine::Color32 ink) {
    if (!engine::FontMetrics::HasFont() || text.empty()) return;
    float fontSize = TEXT_HEIGHT / std::max(engine::FontMetrics::Ascent(1.0f), 0.01f);
    float width = engine::FontMetrics::LineWidth(text, fontSize);
    if (width > MAX_WIDTH) fontSize *= MAX_WIDTH / width;
    width = engine::FontMetrics::LineWidth(text, fontSize);
    int pixelSize = static_cast<int>(std::lround(fontSize));
    const float em = engine::GlyphAtlas::EmScale(static_cast<float>(pixelSize));
    const float ascent = engine::FontMetrics::Ascent(static_cast<float>(pixelSize));
    // Baseline so that the cap height sits in the middle (rows counted from the top).
    const float baseline = (FaceTextures::SIZE + ascent * 0.72f) / 2.0f;
    float pen = (FaceTextures::SIZE - width) / 2.0f;
    int previous = 0;
    // Each text is drawn once and kept, and the size follows the text's width: the glyphs are
    // rasterised here rather than through an atlas, whose pages would stay for a size used once.
    for (size_t k = 0; k < text.size();) {
        int glyph = engine::GlyphAtlas::GlyphIndex(engine::FontMetrics::NextCodePoint(text, k));
        if (previous) pen += engine::GlyphAtlas::Kerning(previous, glyph) * em;
        const engine::GlyphAtlas::Bitmap g = engine::GlyphAtlas::Rasterise(glyph, pixelSize);
        const int dstX = static_cast<int>(std::lround(pen + g.left));
        const int dstY = static_cast<int>(std::lround(baseline - g.top));
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                int px = dstX + x, py = dstY + y;
                if (px < 0 || py < 0 || px >= pixels.Width || py >= pixels.Height) continue;
                float coverage = g.coverage[size_t(y) * g.width + x] / 255.0f;
                uint8_t* out = &pixels.Pixels[(size_t(py) * pixels.Width + px) * 4];
                out[0] = Mix(out[0], ink.r, coverage);
                out[1] = Mix(out[1], ink.g, coverage);
                out[2] = Mix(out[2], ink.b, coverage);
                out[3] = Mix(out[3], ink.a, coverage);
            }
        pen += engine::GlyphAtlas::Advance(glyph) * em;
        previous = glyph;
    }
}

}  // namespace

std::shared_ptr<engine::Texture2D> FaceTextures::Text(const std::string& text, engine::Color ink,
                                                      engine::Color background) {
    Key key{text, Pack(ink), Pack(background)};
    auto& cache = Cache();
    if (auto found = cache.find(key); found != cache.end())
        if (auto shared = found->second.lock()) return shared;
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    engine::Texture pixels;
    pixels.Width = pixels.Height = SIZE;
    pixels.Pixels.resize(size_t(SIZE) * SIZE * 4);
    const engine::Color32 back = To32(background);
    for (size_t i = 0; i < pixels.Pixels.size(); i += 4) {
        pixels.Pixels[i] = back.r;
        pixels.Pixels[i + 1] = back.g;
        pixels.Pixels[i + 2] = back.b;
        pixels.Pixels[i + 3] = back.a;
    }
    Draw(pixels, text, To32(ink));
    auto texture = std::make_shared<engine::Texture2D>(std::move(pixels), "Face " + text);
    texture->SetWrap(engine::Texture2D::Wrap::Clamp);
    cache.insert_or_assign(std::move(key), texture);
    return texture;
}

void FaceTextures::Clear() {
    Cache().clear();
}

}  // namespace Morvane::View

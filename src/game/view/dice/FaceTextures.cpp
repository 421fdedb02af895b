#include "game/view/dice/FaceTextures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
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

// Text height as a share of the texture; wider texts are scaled down to fit the width.
constexpr float TEXT_HEIGHT = 0.62f;
constexpr float MAX_WIDTH = 0.86f;
// On a round plate: the text's height, and the radius its box keeps inside, as shares of the side. The
// drawn glyphs stand about 0.72 of the text height (digits have no descenders).
constexpr float ROUND_TEXT_HEIGHT = 0.68f;
constexpr float ROUND_RADIUS = 0.44f;
constexpr float GLYPH_SHARE = 0.72f;

// `text` centred across the texture with its cap height centred on row `middle` (counted from the
// top); `height` is the text height as a share of the texture's width, kept unless the text is wider
// than MAX_WIDTH.
void Draw(engine::Texture& pixels, const std::string& text, engine::Color32 ink, float height, float middle,
          float maxShare = MAX_WIDTH) {
    if (!engine::FontMetrics::HasFont() || text.empty()) return;
    const float side = static_cast<float>(pixels.Width);
    const float maxWidth = maxShare * side;
    float fontSize = height * side / std::max(engine::FontMetrics::Ascent(1.0f), 0.01f);
    float width = engine::FontMetrics::LineWidth(text, fontSize);
    if (width > maxWidth) fontSize *= maxWidth / width;
    width = engine::FontMetrics::LineWidth(text, fontSize);
    int pixelSize = static_cast<int>(std::lround(fontSize));
    const float em = engine::GlyphAtlas::EmScale(static_cast<float>(pixelSize));
    const float ascent = engine::FontMetrics::Ascent(static_cast<float>(pixelSize));
    const float baseline = middle + ascent * 0.72f / 2.0f;
    float pen = (side - width) / 2.0f;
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

// A padlock `height` pixels high centred on (`x`, `y`) (rows counted from the top): a shackle arching over
// a rounded body with a keyhole, each pixel covered as much as its 4 x 4 samples fall inside.
void DrawLock(engine::Texture& pixels, engine::Color32 ink, float height, float x, float y) {
    const float h = height;
    const float top = y - h / 2, bodyTop = top + 0.42f * h, bottom = y + h / 2;
    const float bodyHalf = 0.4f * h, corner = 0.1f * h;
    const float shackleY = bodyTop - 0.06f * h, outer = 0.3f * h, inner = outer - 0.12f * h;
    const float hole = 0.075f * h, holeY = (bodyTop + bottom) / 2 - 0.04f * h;
    auto inside = [&](float px, float py) {
        const float dx = std::abs(px - x);
        // The body, its corners rounded.
        if (py >= bodyTop && py <= bottom && dx <= bodyHalf) {
            const float cx = std::max(0.0f, dx - (bodyHalf - corner));
            const float cy = std::max({0.0f, bodyTop + corner - py, py - (bottom - corner)});
            if (cx * cx + cy * cy > corner * corner) return false;
            // The keyhole: a round hole and the slot below it.
            const float hy = py - holeY;
            if (dx * dx + hy * hy <= hole * hole || (dx <= hole * 0.45f && hy >= 0 && hy <= 2.2f * hole))
                return false;
            return true;
        }
        // The shackle: a half ring over the body and its two legs down into it.
        if (py <= shackleY) {
            const float r = std::hypot(dx, shackleY - py);
            return r >= inner && r <= outer;
        }
        return py <= bodyTop && dx >= inner && dx <= outer;
    };
    const int x0 = std::max(0, static_cast<int>(x - h)),
              x1 = std::min(pixels.Width, static_cast<int>(x + h) + 1);
    const int y0 = std::max(0, static_cast<int>(top) - 1),
              y1 = std::min(pixels.Height, static_cast<int>(bottom) + 2);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(static_cast<float>(px) + (sx + 0.5f) / 4,
                                   static_cast<float>(py) + (sy + 0.5f) / 4);
            if (!hits) continue;
            const float coverage = static_cast<float>(hits) / 16;
            uint8_t* out = &pixels.Pixels[(size_t(py) * pixels.Width + px) * 4];
            out[0] = Mix(out[0], ink.r, coverage);
            out[1] = Mix(out[1], ink.g, coverage);
            out[2] = Mix(out[2], ink.b, coverage);
            out[3] = Mix(out[3], ink.a, coverage);
        }
}

// A texture from the cache, or drawn by `paint` on `background` and kept while in use.
template <class Paint>
std::shared_ptr<engine::Texture2D> Shared(Key key, int size, engine::Color background,
                                          const std::string& name, Paint paint) {
    auto& cache = Cache();
    if (auto found = cache.find(key); found != cache.end())
        if (auto shared = found->second.lock()) return shared;
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    engine::Texture pixels;
    pixels.Width = pixels.Height = size;
    pixels.Pixels.resize(size_t(size) * size * 4);
    const engine::Color32 back = To32(background);
    for (size_t i = 0; i < pixels.Pixels.size(); i += 4) {
        pixels.Pixels[i] = back.r;
        pixels.Pixels[i + 1] = back.g;
        pixels.Pixels[i + 2] = back.b;
        pixels.Pixels[i + 3] = back.a;
    }
    paint(pixels);
    auto texture = std::make_shared<engine::Texture2D>(std::move(pixels), "Face " + name);
    texture->SetWrap(engine::Texture2D::Wrap::Clamp);
    cache.insert_or_assign(std::move(key), texture);
    return texture;
}

}  // namespace

std::shared_ptr<engine::Texture2D> FaceTextures::Text(const std::string& text, engine::Color ink,
                                                      engine::Color background) {
    return Shared({text, Pack(ink), Pack(background)}, SIZE, background, text,
                  [&](engine::Texture& pixels) { Draw(pixels, text, To32(ink), TEXT_HEIGHT, SIZE / 2.0f); });
}

std::shared_ptr<engine::Texture2D> FaceTextures::Lines(const std::vector<Line>& lines,
                                                       engine::Color background, int size) {
    // The key spells out every line; a separator no label uses keeps "1" + "23" apart from "12" + "3".
    std::string name, key;
    for (const auto& line : lines) {
        name += (name.empty() ? "" : " ") + line.text;
        key += (line.lock ? "\x1c" : line.text) + '\x1f' + std::to_string(Pack(line.ink)) + '\x1f' +
               std::to_string(std::lround(line.height * 1000)) + '\x1e';
    }
    key += std::to_string(size);
    return Shared({key, 0, Pack(background)}, size, background, name, [&](engine::Texture& pixels) {
        // The lines stacked with a gap of a fifth of the larger neighbour, centred as a whole.
        float total = 0;
        for (size_t i = 0; i < lines.size(); ++i)
            total += lines[i].height + (i ? std::max(lines[i].height, lines[i - 1].height) * 0.2f : 0);
        float top = (1 - total) / 2 * static_cast<float>(size);
        for (size_t i = 0; i < lines.size(); ++i) {
            const float height = lines[i].height * static_cast<float>(size);
            if (i) top += std::max(lines[i].height, lines[i - 1].height) * 0.2f * static_cast<float>(size);
            if (lines[i].lock)
                DrawLock(pixels, To32(lines[i].ink), height, static_cast<float>(size) / 2, top + height / 2);
            else
                Draw(pixels, lines[i].text, To32(lines[i].ink), lines[i].height, top + height / 2);
            top += height;
        }
    });
}

std::shared_ptr<engine::Texture2D> FaceTextures::Round(const std::string& text, engine::Color ink,
                                                       engine::Color plate, int size) {
    return Shared({text + '\x1d' + std::to_string(size), Pack(ink), Pack(plate)}, size, plate, text,
                  [&](engine::Texture& pixels) {
                      // Shrunk until the corners of the text's box lie inside the circle, so a turned
                      // plate never cuts a digit.
                      float height = ROUND_TEXT_HEIGHT;
                      if (engine::FontMetrics::HasFont() && !text.empty()) {
                          const float fontSize = height / std::max(engine::FontMetrics::Ascent(1.0f), 0.01f);
                          const float width = engine::FontMetrics::LineWidth(text, fontSize);
                          const float corner = std::hypot(width / 2, height * GLYPH_SHARE / 2);
                          if (corner > ROUND_RADIUS) height *= ROUND_RADIUS / corner;
                      }
                      Draw(pixels, text, To32(ink), height, static_cast<float>(size) / 2, 1.0f);
                  });
}

void FaceTextures::Clear() {
    Cache().clear();
}

}  // namespace Morvane::View

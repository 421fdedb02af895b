/*
 * Turns the active canvases into layers, each a list of draws over one shared vertex array. Build
 * orders the canvases and walks each one's tree; Walk hands images and texts to PaintImage and
 * PaintText. These work in fractions of the element's rectangle, which Frame::At turns into
 * positions, and they end in Quad and Triangle, which append to the last layer. Each Build
 * discards the previous result, and glyph atlases are synced last, after all texts have asked for
 * their glyphs.
 */
#include "engine/render/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/math/Mathf.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/FontMetrics.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/RichText.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

namespace {

// Takes the digits without '#': "ff8000" gives about (1, 0.5, 0) with alpha 1, as six digits leave
// alpha at its default. `out` is written only on success.
bool ParseHex(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
        char* end = nullptr;
        std::string pair(hex.substr(i, 2));
        long v = std::strtol(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) return false;
        c[i / 2] = float(v) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// Names are matched exactly in lower case; RichRunColors lowers the tag before calling.
bool ParseColor(std::string value, Color& out) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') return ParseHex(std::string_view(value).substr(1), out);
    static const std::pair<const char*, Color> NAMED[] = {
        {"white", Color::white()}, {"black", Color::black()}, {"red", Color::red()},
        {"green", Color::green()}, {"blue", Color::blue()},   {"yellow", Color::yellow()},
        {"grey", Color::gray()},   {"gray", Color::gray()},   {"orange", {1, 0.65f, 0, 1}},
        {"cyan", {0, 1, 1, 1}},    {"magenta", {1, 0, 1, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},
    };
    for (auto& [name, color] : NAMED)
        if (value == name) {
            out = color;
            return true;
        }
    return false;
}

/// The colour of each non-empty run, in the order RichText::Layout emits them: the text is cut at
/// the same places (line breaks and tags), and <color=...> ... </color> nest.
std::vector<Color> RichRunColors(const std::string& text, Color base) {
    std::vector<Color> out;
    // The base colour at the bottom is never popped, so back() is valid throughout.
    std::vector<Color> stack{base};
    // True once the current stretch has a character. Empty stretches give no colour, which keeps
    // the list in step with the runs.
    bool pending = false;
    auto flush = [&] {
        if (pending) out.push_back(stack.back());
        pending = false;
    };
    // "a<color=red>b</color>c" gives base, red, base.
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') {
            flush();
            continue;
        }
        // A '<' with no '>' after it is ordinary text.
        size_t close = c == '<' ? text.find('>', i) : std::string::npos;
        if (close == std::string::npos) {
            pending = true;
            continue;
        }
        std::string tag = text.substr(i + 1, close - i - 1);
        for (auto& ch : tag) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        i = close;
        // The text before the tag takes its colour before the tag changes the stack.
        flush();
        // A tag that is unknown or whose colour does not parse still cuts the run but pushes
        // nothing. Alpha is multiplied by the base's, so fading the whole text fades its coloured
        // parts too.
        Color parsed;
        if (tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), parsed))
            stack.push_back({parsed.r, parsed.g, parsed.b, parsed.a * base.a});
        else if (tag == "/color" && stack.size() > 1)
            stack.pop_back();
    }
    flush();
    return out;
}

/// Point on the edge of the unit square around (0.5, 0.5) in direction `angle` (radians, from +X
/// counter-clockwise).
Vector2 SquareEdge(float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    // Dividing by the larger component puts the point on the edge: 45 degrees gives the corner (1,
    // 1), 0 degrees gives (1, 0.5). It cannot be zero, as sine and cosine never vanish together.
    float m = std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * 0.5f / m, 0.5f + dy * 0.5f / m};
}

}  // namespace

void UiPainter::Build(int width, int height) {
    _vertices.clear();
    _layers.clear();
    struct Entry {
        Canvas* canvas;
        bool overlay;
        int order;
        size_t seq;
    };
    std::vector<Entry> entries;
    for (Canvas* c : Canvas::ActiveCanvases())
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) {
            c->UpdateLayout();
            // A camera canvas with no camera set is treated as an overlay.
            bool overlay = c->GetRenderMode() == RenderMode::ScreenSpaceOverlay ||
                           (c->GetRenderMode() == RenderMode::ScreenSpaceCamera && !c->WorldCamera());
            entries.push_back({c, overlay, c->SortingOrder(), entries.size()});
        }
    // Canvases seen by a camera come first, so overlays end up on top. The sequence number settles
    // ties, because std::sort does not keep equal entries in order.
    auto byOrder = [](const Entry& a, const Entry& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    };
    std::sort(entries.begin(), entries.end(), byOrder);
    // Nested canvases with their own sorting order are found while walking and drawn as their own entry.
    for (size_t i = 0; i < entries.size(); ++i) {
        // Copied out, and the loop goes by index, because adding nested canvases below can
        // reallocate the vector.
        Canvas* canvas = entries[i].canvas;
        bool overlay = entries[i].overlay;
        Canvas* root = canvas->RootCanvas();
        Layer layer;
        layer.viewport = {0, 0, float(width), float(height)};
        layer.viewProjection = Matrix4x4::Ortho(0, float(width), 0, float(height), -1, 1);
        if (!overlay) {
            Camera* cam = root->EventCamera();
            // Without an active camera the canvas is skipped, along with the nested ones that only
            // its walk would find.
            if (!cam || !cam->IsActiveAndEnabled()) continue;
            Rect r = cam->GetRect();
            // The camera's rectangle is in fractions of the target; the viewport is in pixels.
            layer.viewport = {r.x * width, r.y * height, r.width * width, r.height * height};
            layer.viewProjection = cam->ProjectionMatrix() * cam->WorldToCameraMatrix();
        }
        // Pushed before the walk, since Triangle writes to the last layer.
        _layers.push_back(std::move(layer));
        std::vector<Canvas*> nested;
        Walk(canvas->GetTransform(), canvas, true, nested);
        // A nested canvas keeps the overlay state of the one it was found in but sorts by its own
        // order.
        for (Canvas* n : nested) entries.push_back({n, overlay, n->SortingOrder(), entries.size()});
        // No draws means no vertices were added either, so the layer can simply go.
        if (_layers.back().draws.empty()) _layers.pop_back();
        // Keep the entries still to come in order, now that nested ones joined.
        std::sort(entries.begin() + long(i) + 1, entries.end(), byOrder);
    }
    GlyphAtlas::SyncAll();
}

// Paints a node before its children and the children in order, so later ones cover earlier ones.
// An inactive object hides its whole subtree.
void UiPainter::Walk(Transform* node, Canvas* owner, bool isRoot, std::vector<Canvas*>& nested) {
    GameObject* go = node->GetGameObject();
    if (!go->ActiveSelf()) return;
    // The canvas that starts the walk is exempt, or a nested one would put itself back on the list
    // and never be painted.
    if (!isRoot)
        if (auto* c = go->GetComponent<Canvas>(); c && c->Enabled() && c->OverrideSorting()) {
            nested.push_back(c);
            return;
        }
    for (auto& component : go->Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        // Skips only this graphic; the node's children are still walked.
        if (!graphic || !graphic->Enabled() || graphic->IsDestroying()) continue;
        if (auto* image = dynamic_cast<Image*>(graphic))
            PaintImage(*image);
        else if (auto* text = dynamic_cast<TextGraphic*>(graphic))
            PaintText(*text, owner);
    }
    for (Transform* child : node->Children()) Walk(child, owner, false, nested);
}

// Extends the last draw when the texture is the same and otherwise starts a new one. It does not
// look further back, as that would change what covers what: white, glyphs, white makes three
// draws. Draws keep a bare pointer, so the textures must outlive their use.
void UiPainter::Triangle(const Texture2D* texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    auto& draws = _layers.back().draws;
    if (draws.empty() || draws.back().texture != texture)
        draws.push_back({texture, int(_vertices.size()), 0});
    _vertices.push_back(a);
    _vertices.push_back(b);
    _vertices.push_back(c);
    draws.back().count += 3;
}

// `st` is the part of the frame to cover and `uv` the texture region stretched over it. A part
// with no width or height takes the region's near edge instead of dividing by zero.
void UiPainter::Quad(const Texture2D* texture, const Frame& frame, Rect st, Rect uv, Color color) {
    auto vertex = [&](float s, float t) {
        Vector3 p = frame.At(s, t);
        float u = uv.x + uv.width * (st.width != 0 ? (s - st.x) / st.width : 0);
        float v = uv.y + uv.height * (st.height != 0 ? (t - st.y) / st.height : 0);
        return Vertex{p.x, p.y, p.z, u, v, color.r, color.g, color.b, color.a};
    };
    Vertex bl = vertex(st.xMin(), st.yMin()), tl = vertex(st.xMin(), st.yMax());
    Vertex tr = vertex(st.xMax(), st.yMax()), br = vertex(st.xMax(), st.yMin());
    // Two triangles share the diagonal from bottom left to top right and run the same way round.
    Triangle(texture, bl, tl, tr);
    Triangle(texture, bl, tr, br);
}

void UiPainter::PaintImage(Image& image) {
    Color color = image.DrawColor();
    RectTransform* rt = image.GetRectTransform();
    if (color.a <= 0 || !rt) return;
    Frame frame{rt->GetWorldCorners()};
    Rect local = rt->GetRect();
    // Stays in place when there is no sprite or its name is unknown, which gives plain colour.
    const Texture2D* texture = ProceduralTextures::White().get();
    Rect uv{0, 0, 1, 1};
    const Sprite& sprite = image.GetSprite();
    // A sprite named without a size takes its picture's size and border.
    Vector2 spriteSize = sprite.size;
    Vector4 border = sprite.border;
    if (const auto* entry = image.HasSprite() ? SpriteLibrary::Find(sprite.name) : nullptr) {
        texture = entry->texture.get();
        uv = entry->uv;
        if (spriteSize.x <= 0 || spriteSize.y <= 0) {
            spriteSize = entry->size;
            if (border == Vector4{}) border = entry->border;
        }
    }
    Rect st{0, 0, 1, 1};
    if (image.PreserveAspect() && spriteSize.x > 0 && spriteSize.y > 0 && local.width > 0 &&
        local.height > 0) {
        // A 200 x 100 sprite in a 300 x 100 rectangle has want = 2 and have = 3, so it covers 2/3
        // of the width. The pivot shares out the rest: at 0.5 it starts at 1/6.
        float want = spriteSize.x / spriteSize.y, have = local.width / local.height;
        if (have > want) {
            float w = want / have;
            st = {(1 - w) * image.GetRectTransform()->Pivot().x, 0, w, 1};
        } else {
            float h = have / want;
            st = {0, (1 - h) * image.GetRectTransform()->Pivot().y, 1, h};
        }
    }
    // From here 0..1 spans the fitted part. Sliced images below use the full frame instead, so
    // preserving the aspect does not affect them.
    Frame inner = frame;
    if (!(st == Rect{0, 0, 1, 1}))
        inner.corners = {frame.At(st.xMin(), st.yMin()), frame.At(st.xMin(), st.yMax()),
                         frame.At(st.xMax(), st.yMax()), frame.At(st.xMax(), st.yMin())};

    if (image.GetType() == Image::Type::Filled) {
        float amount = Mathf::Clamp01(image.FillAmount());
        if (amount <= 0) return;
        int origin = image.FillOrigin();
        switch (image.GetFillMethod()) {
            case Image::FillMethod::Horizontal: {
                // Origin 1 fills from the right: an amount of 0.25 covers 0.75 to 1. The texture
                // region is cut in the same way, so the picture is uncovered rather than squeezed.
                Rect part = origin == 1 ? Rect{1 - amount, 0, amount, 1} : Rect{0, 0, amount, 1};
                Rect partUv{uv.x + uv.width * part.x, uv.y, uv.width * part.width, uv.height};
                Quad(texture, inner, part, partUv, color);
                return;
            }
            case Image::FillMethod::Vertical: {
                // Origin 1 fills from the top down, other values from the bottom up.
                Rect part = origin == 1 ? Rect{0, 1 - amount, 1, amount} : Rect{0, 0, 1, amount};
                Rect partUv{uv.x, uv.y + uv.height * part.y, uv.width, uv.height * part.height};
                Quad(texture, inner, part, partUv, color);
                return;
            }
            case Image::FillMethod::Radial360: {
                // Start angles for origins 0 to 3: bottom, right, top, left.
                static constexpr float START[] = {-Mathf::PI / 2, 0, Mathf::PI / 2, Mathf::PI};
                // The double modulo brings negative origins into range too: -1 becomes 3.
                float start = START[((origin % 4) + 4) % 4];
                float dir = image.FillClockwise() ? -1.0f : 1.0f;
                float sweep = amount * 2 * Mathf::PI;
                // Sample at the ends and at every square corner crossed, so the edges stay straight.
                std::vector<float> steps{0, sweep};
                // Eight steps go round the four corners twice; equal angles are dropped below.
                for (int k = 0; k < 8; ++k) {
                    float corner = Mathf::PI / 4 + k * Mathf::PI / 2;
                    // Distance from the start in the fill direction; adding four turns keeps the
                    // fmod argument positive. From the top, clockwise, the corner at 45 degrees
                    // lies 45 degrees on, so an amount of 0.25 gives the steps 0, 45 and 90
                    // degrees: two triangles over the top right quarter.
                    float rel = std::fmod((corner - start) * dir + 8 * Mathf::PI, 2 * Mathf::PI);
                    if (rel > 0 && rel < sweep) steps.push_back(rel);
                }
                std::sort(steps.begin(), steps.end());
                steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
                auto vertex = [&](Vector2 p) {
                    Vector3 w = inner.At(p.x, p.y);
                    return Vertex{
                        w.x,     w.y,     w.z,    uv.x + uv.width * p.x, uv.y + uv.height * p.y, color.r,
                        color.g, color.b, color.a};
                };
                // A fan around the middle. Texture coordinates follow the position in the square,
                // so the picture stays still while the fill grows.
                Vertex centre = vertex({0.5f, 0.5f});
                for (size_t k = 0; k + 1 < steps.size(); ++k)
                    Triangle(texture, centre, vertex(SquareEdge(start + dir * steps[k])),
                             vertex(SquareEdge(start + dir * steps[k + 1])));
                return;
            }
        }
    }
    // Slicing needs a known sprite size and at least one border; otherwise the picture is
    // stretched whole.
    bool sliced = image.GetType() == Image::Type::Sliced && image.HasSprite() && spriteSize.x > 0 &&
                  spriteSize.y > 0 && local.width > 0 && local.height > 0 &&
                  (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0);
    if (!sliced) {
        Quad(texture, inner, {0, 0, 1, 1}, uv, color);
        return;
    }
    // Nine parts: the borders keep their size in canvas units (one sprite pixel each at 100 pixels
    // per unit), the middle stretches. Borders wider than the rect shrink together.
    float unit = 100.0f / (sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100.0f);
    float l = border.x * unit, b = border.y * unit, r = border.z * unit, t = border.w * unit;
    // In a rectangle 30 wide, two borders of 20 get the factor 0.75, so each takes 15 and the
    // middle vanishes.
    float fx = l + r > local.width ? local.width / (l + r) : 1,
          fy = b + t > local.height ? local.height / (b + t) : 1;
    // Cuts as fractions of the rectangle; us and vs hold the same cuts as fractions of the sprite.
    // A 60 pixel sprite with borders of 20, drawn 100 wide at 100 pixels per unit, has xs 0, 0.2,
    // 0.8, 1 and us 0, 1/3, 2/3, 1. The shrink factor is left out of us, so tight borders are
    // squeezed, not cropped.
    float xs[4] = {0, l * fx / local.width, 1 - r * fx / local.width, 1};
    float ys[4] = {0, b * fy / local.height, 1 - t * fy / local.height, 1};
    float us[4] = {0, border.x / spriteSize.x, 1 - border.z / spriteSize.x, 1};
    float vs[4] = {0, border.y / spriteSize.y, 1 - border.w / spriteSize.y, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // A side without a border gives an empty part.
            if (part.width <= 0 || part.height <= 0) continue;
            Rect partUv{uv.x + uv.width * us[i], uv.y + uv.height * vs[j], uv.width * (us[i + 1] - us[i]),
                        uv.height * (vs[j + 1] - vs[j])};
            Quad(texture, frame, part, partUv, color);
        }
}

// Measures all lines first, because vertical alignment needs the total height, then places each
// run glyph by glyph from the baseline.
void UiPainter::PaintText(TextGraphic& text, Canvas* canvas) {
    Color base = text.DrawColor();
    RectTransform* rt = text.GetRectTransform();
    if (base.a <= 0 || !rt || text.GetText().empty()) return;
    Rect local = rt->GetRect();
    if (local.width <= 0 || local.height <= 0) return;
    Frame frame{rt->GetWorldCorners()};
    auto lines = text.Layout();
    if (lines.empty()) return;
    std::vector<Color> runColors;
    if (dynamic_cast<RichText*>(&text)) runColors = RichRunColors(text.GetText(), base);
    // Counts runs across all lines, matching the single list from RichRunColors.
    size_t runIndex = 0;

    // Screen pixels per canvas unit decide the raster size of the glyphs.
    Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    float pixelsPerUnit = 1;
    // An overlay's projection maps one unit to one pixel, so the bottom edge's length over the
    // local width is the scale. Camera canvases use their scale factor, but at least 1.
    if (!root || root->GetRenderMode() == RenderMode::ScreenSpaceOverlay || !root->EventCamera())
        pixelsPerUnit = Vector3::Distance(frame.corners[0], frame.corners[3]) / local.width;
    else
        pixelsPerUnit = std::max(1.0f, root->ScaleFactor());

    float spacing = text.LineSpacing();
    std::vector<float> sizes, widths;
    float total = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // An empty line keeps the text's own font size, so blank lines take up room; others follow
        // their largest run.
        float size = lines[i].empty() ? text.FontSize() : 0;
        float width = 0;
        for (auto& run : lines[i]) {
            size = std::max(size, run.fontSize);
            width += FontMetrics::LineWidth(run.text, run.fontSize);
        }
        sizes.push_back(size);
        widths.push_back(width);
        float h = FontMetrics::LineHeight(size);
        // Spacing applies between lines only: three lines of height 20 at spacing 1.5 total 30 +
        // 30 + 20 = 80.
        total += i + 1 < lines.size() ? h * spacing : h;
    }
    int anchor = int(text.Alignment());
    int column = anchor % 3, row = anchor / 3;  // row 0 upper, 1 middle, 2 lower
    // Measured up from the rectangle's bottom. With height 100 and total 80, the text starts at
    // 100, 90 or 80.
    float top = row == 0 ? local.height : row == 1 ? (local.height + total) / 2 : total;

    float lineTop = top;
    for (size_t i = 0; i < lines.size(); ++i) {
        float baseline = lineTop - FontMetrics::Ascent(sizes[i]);
        float pen = column == 0 ? 0 : column == 1 ? (local.width - widths[i]) / 2 : local.width - widths[i];
        for (auto& run : lines[i]) {
            Color color = runIndex < runColors.size() ? runColors[runIndex] : base;
            // Advanced before the skip below, so a run that is not drawn still uses up its colour.
            ++runIndex;
            int pixelSize = GlyphAtlas::DrawSize(run.fontSize * pixelsPerUnit);
            GlyphAtlas* atlas = run.fontSize > 0 ? GlyphAtlas::ForSize(pixelSize) : nullptr;
            if (!atlas) {
                // Moves on by the run's width, so what follows keeps its place.
                pen += FontMetrics::LineWidth(run.text, run.fontSize);
                continue;
            }
            // Two scales: em for advances and kerning, toUnits for glyph boxes measured in the
            // atlas's pixels.
            float em = GlyphAtlas::EmScale(run.fontSize);
            float toUnits = run.fontSize / float(atlas->PixelSize());
            int previous = 0;
            // NextCodePoint moves k on, so the loop has no step of its own.
            for (size_t k = 0; k < run.text.size();) {
                int glyph = GlyphAtlas::GlyphIndex(FontMetrics::NextCodePoint(run.text, k));
                // Starts at 0 in each run, so there is no kerning across a run's edge.
                if (previous) pen += GlyphAtlas::Kerning(previous, glyph) * em;
                const GlyphAtlas::Glyph& g = atlas->Get(glyph);
                // A glyph with no page draws nothing but still moves the pen.
                if (g.page >= 0) {
                    float x0 = pen + g.left * toUnits, x1 = pen + g.right * toUnits;
                    float y0 = baseline + g.bottom * toUnits, y1 = baseline + g.top * toUnits;
                    // Quad expects fractions of the rectangle, so canvas units are divided by its
                    // size, which was checked to be positive above.
                    Rect st{x0 / local.width, y0 / local.height, (x1 - x0) / local.width,
                            (y1 - y0) / local.height};
                    Quad(atlas->Page(g.page).get(), frame, st, {g.u0, g.v0, g.u1 - g.u0, g.v1 - g.v0}, color);
                }
                pen += GlyphAtlas::Advance(glyph) * em;
                previous = glyph;
            }
        }
        lineTop -= FontMetrics::LineHeight(sizes[i]) * spacing;
    }
}

}  // namespace engine

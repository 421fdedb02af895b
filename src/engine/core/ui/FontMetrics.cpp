// Kept private: libimgui links against libstb's copy, whose rectangle packer differs from the
// fallback one compiled here.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include "engine/core/ui/FontMetrics.h"

#include <stb/stb_truetype.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {

namespace {

// Estimates when no font can be read; close to DejaVu Sans on average text.
constexpr float FALLBACK_ADVANCE = 0.6f;
constexpr float FALLBACK_ASCENT = 0.93f;
constexpr float FALLBACK_DESCENT = 0.24f;

struct FontState {
    std::string overridePath;
    std::string loadedPath;
    bool attempted = false;
    bool ok = false;
    std::vector<unsigned char> data;
    // Points into `data`, so those bytes must stay in place for as long as it is used.
    stbtt_fontinfo info{};
    float ascent = 0, descent = 0, lineGap = 0;  // font units
    std::string warnedPath;
};

FontState& F() {
    static FontState f;
    return f;
}

// SetFontPath wins over the environment variable, which wins over the default; an empty variable
// counts as unset.
std::string ChosenPath() {
    auto& f = F();
    if (!f.overridePath.empty()) return f.overridePath;
    if (const char* env = std::getenv("MORVANE_FONT"); env && *env) return env;
    return FontMetrics::DEFAULT_FONT_PATH;
}

// Loads the chosen font on first use and again only when the path changes. Failures are remembered
// too, so a missing file is not reopened at each measurement, nor noticed if it appears later
// under the same path.
FontState& Loaded() {
    auto& f = F();
    std::string path = ChosenPath();
    if (f.attempted && path == f.loadedPath) return f;
    f.attempted = true;
    f.loadedPath = path;
    f.ok = false;
    f.data.clear();
    // Opened at the end, so tellg gives the file size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (in) {
        std::streamoff size = in.tellg();
        in.seekg(0);
        if (size > 0) {
            f.data.resize(size_t(size));
            if (!in.read(reinterpret_cast<char*>(f.data.data()), size)) f.data.clear();
        }
    }
    int offset = f.data.empty() ? -1 : stbtt_GetFontOffsetForIndex(f.data.data(), 0);
    if (offset >= 0 && stbtt_InitFont(&f.info, f.data.data(), offset)) {
        int a, d, g;
        stbtt_GetFontVMetrics(&f.info, &a, &d, &g);
        f.ascent = float(a);
        // stb_truetype reports the descent as negative, below the baseline; it is kept as a
        // positive length.
        f.descent = float(-d);
        f.lineGap = float(g);
        f.ok = true;
    } else if (f.warnedPath != path) {
        f.warnedPath = path;
        Debug::LogWarning("font \"" + path + "\" could not be read; text sizes are estimated");
    }
    return f;
}

float Scale(FontState& f, float fontSize) {
    return stbtt_ScaleForMappingEmToPixels(&f.info, fontSize);
}

}  // namespace

void FontMetrics::SetFontPath(std::string path) {
    auto& f = F();
    // A new override path may warn again, even about a file already reported.
    if (path != f.overridePath) f.warnedPath.clear();
    f.overridePath = std::move(path);
}

std::string FontMetrics::FontPath() {
    return ChosenPath();
}

bool FontMetrics::HasFont() {
    return Loaded().ok;
}

// Needs i < s.size(). It moves `i` on by at least one byte, so loops over damaged text still end.
char32_t FontMetrics::NextCodePoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    // A stray continuation byte or a sequence cut off by the end of the text costs one byte.
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return U'\uFFFD';
    }
    // Keeps the payload bits of the lead byte. For E2 82 AC, `extra` is 2, the mask 0x0F leaves 2,
    // and the two following bytes bring it to 0x82 and then 0x20AC, the euro sign.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = byte(i + k);
        if ((cc & 0xC0) != 0x80) {
            // Stops on the offending byte without consuming it, as it may begin a valid character.
            i += k;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

float FontMetrics::LineWidth(std::string_view utf8, float fontSize) {
    auto& f = Loaded();
    float width = 0;
    if (!f.ok) {
        for (size_t i = 0; i < utf8.size();) {
            NextCodePoint(utf8, i);
            width += FALLBACK_ADVANCE * fontSize;
        }
        return width;
    }
    float scale = Scale(f, fontSize);
    // Summed in whole font units and scaled once at the end. Glyph 0 means no previous glyph or
    // one missing from the font, and gets no kerning.
    int units = 0, prevGlyph = 0;
    for (size_t i = 0; i < utf8.size();) {
        int glyph = stbtt_FindGlyphIndex(&f.info, int(NextCodePoint(utf8, i)));
        int advance, bearing;
        stbtt_GetGlyphHMetrics(&f.info, glyph, &advance, &bearing);
        if (prevGlyph) units += stbtt_GetGlyphKernAdvance(&f.info, prevGlyph, glyph);
        units += advance;
        prevGlyph = glyph;
    }
    return units * scale;
}

float FontMetrics::Ascent(float fontSize) {
    auto& f = Loaded();
    return f.ok ? f.ascent * Scale(f, fontSize) : FALLBACK_ASCENT * fontSize;
}

float FontMetrics::Descent(float fontSize) {
    auto& f = Loaded();
    return f.ok ? f.descent * Scale(f, fontSize) : FALLBACK_DESCENT * fontSize;
}

float FontMetrics::LineHeight(float fontSize) {
    auto& f = Loaded();
    if (!f.ok) return (FALLBACK_ASCENT + FALLBACK_DESCENT) * fontSize;
    return (f.ascent + f.descent + f.lineGap) * Scale(f, fontSize);
}

}  // namespace engine

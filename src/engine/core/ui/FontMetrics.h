#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Text measurement from the UI font's real metrics. The font is DejaVu Sans unless the
/// MORVANE_FONT environment variable or SetFontPath names another TrueType file; without a readable
/// font, sizes are estimated from a fixed advance and one warning is logged. Font sizes are in
/// pixels per em; results in pixels.
class FontMetrics {
  public:
    static constexpr const char* DEFAULT_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    /// Uses this font from the next measurement on; empty returns to the environment or the default.
    static void SetFontPath(std::string path);
    /// The font file in use (or tried).
    static std::string FontPath();
    /// Whether real metrics are available.
    static bool HasFont();

    /// Width of one line of UTF-8 text, kerning included.
    static float LineWidth(std::string_view utf8, float fontSize);
    /// Distance between baselines of two lines.
    static float LineHeight(float fontSize);
    static float Ascent(float fontSize);
    /// Below the baseline, as a positive length.
    static float Descent(float fontSize);

    /// Next code point of `s` from `i` (advanced past it); invalid bytes read as U+FFFD.
    static char32_t NextCodePoint(std::string_view s, size_t& i);
};

}  // namespace engine

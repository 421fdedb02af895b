#pragma once

#include <string>

namespace tamsel {

/// Text for the widgets' values. Formats hold one placeholder {0}, optionally with a number
/// pattern: {0:F2} fixed decimals, {0:N0} decimals with thousands separators, {0:D3} zero-padded
/// whole numbers, or a picture such as {0:0.0#} or {0:#,0}. {{ and }} stand for braces.
class ValueFormat {
  public:
    ValueFormat() = delete;

    /// Whole numbers without decimals; otherwise up to six decimals without trailing zeros.
    static std::string Number(double value);
    /// `format` with the number in place of every {0}.
    static std::string Format(const std::string& format, double value);
    /// `format` with `text` in place of every {0} (a number pattern is ignored for text).
    static std::string Format(const std::string& format, const std::string& text);
    /// Upper case for ASCII, Latin-1 and Cyrillic letters; other text unchanged.
    static std::string ToUpper(const std::string& text);
};

}  // namespace tamsel

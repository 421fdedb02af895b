/*
 * Turns numbers and strings into display text. Both Format overloads run the same placeholder scan
 * in Substitute and differ only in the callback that fills a placeholder: numbers go through
 * Pattern, while text is inserted as it is. Pattern builds its result from a fixed-decimal string
 * that it then trims, pads and groups. ToUpper works separately, decoding UTF-8, mapping each code
 * point and encoding it again.
 */
#include "framework/ui/ValueFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/core/ui/FontMetrics.h"

namespace tamsel {

namespace {

std::string Fixed(double value, int decimals) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

// Removes trailing zeros but leaves at least keepDecimals decimals: "2.500000" with 0 gives "2.5",
// and "3.00" with 1 gives "3.0". Text without a point is returned untouched, so the zeros of "100"
// survive.
std::string TrimZeros(std::string s, size_t keepDecimals) {
    size_t dot = s.find('.');
    if (dot == std::string::npos) return s;
    while (s.size() > dot + 1 + keepDecimals && s.back() == '0') s.pop_back();
    // With no decimals left, as in "3.", the point goes too.
    if (s.back() == '.') s.pop_back();
    return s;
}

// Adds a comma wherever a multiple of three whole digits remains, leaving the sign and decimals
// alone: "-1234567.50" becomes "-1,234,567.50".
std::string Group(const std::string& s) {
    size_t start = s[0] == '-' ? 1 : 0;
    size_t end = s.find('.');
    if (end == std::string::npos) end = s.size();
    std::string out = s.substr(0, start);
    for (size_t i = start; i < end; ++i) {
        out += s[i];
        size_t left = end - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out + s.substr(end);
}

std::string Pattern(double value, const std::string& pattern) {
    if (pattern.empty()) return ValueFormat::Number(value);
    char kind = pattern[0];
    // A letter followed by anything but digits is not a letter format and is treated as a picture
    // below.
    bool digitsOnly = pattern.size() == 1 || pattern.find_first_not_of("0123456789", 1) == std::string::npos;
    if (digitsOnly && std::string("FfNnDd").find(kind) != std::string::npos) {
        // Without a count, F and N use two decimals and D uses no padding.
        int n = pattern.size() > 1 ? std::atoi(pattern.c_str() + 1) : (kind == 'D' || kind == 'd' ? 0 : 2);
        if (kind == 'F' || kind == 'f') return Fixed(value, n);
        if (kind == 'N' || kind == 'n') return Group(Fixed(value, n));
        // The sign is left out here and added after the padding, so -7 with D3 gives "-007". A
        // value that rounds to zero gets no sign.
        std::string digits = Fixed(std::fabs(std::round(value)), 0);
        while (int(digits.size()) < n) digits.insert(digits.begin(), '0');
        return (value < 0 && digits.find_first_not_of('0') != std::string::npos ? "-" : "") + digits;
    }
    // A picture: '0' a required digit, '#' an optional one, ',' before the point groups thousands.
    size_t dot = pattern.find('.');
    std::string intPart = pattern.substr(0, dot);
    std::string fracPart = dot == std::string::npos ? "" : pattern.substr(dot + 1);
    size_t required = 0, optional = 0;
    for (char c : fracPart) {
        // A '0' makes every decimal up to its position required, so "0.0#" has one required and
        // two at most: 2 gives "2.0" and 2.345 keeps two decimals.
        if (c == '0') required = ++optional;
        if (c == '#') ++optional;
    }
    std::string s = TrimZeros(Fixed(value, int(optional)), required);
    size_t minInt = 0;
    for (char c : intPart) minInt += c == '0';
    size_t sign = s[0] == '-' ? 1 : 0;
    size_t intLen = (s.find('.') == std::string::npos ? s.size() : s.find('.')) - sign;
    // A picture without a '0' before the point drops a lone zero, so 0.5 with "#.##" gives ".5".
    if (intLen == 1 && s[sign] == '0' && minInt == 0) s.erase(sign, 1);
    while (intLen < minInt) {
        s.insert(s.begin() + long(sign), '0');
        ++intLen;
    }
    // Grouping comes after padding so that padded zeros count as digits: 12 with "0,000" becomes
    // "0012", then "0,012".
    if (intPart.find(',') != std::string::npos) s = Group(s);
    return s;
}

// Replaces each {0} or {0:pattern} with what `fill(pattern)` gives.
std::string Substitute(const std::string& format,
                       const std::function<std::string(const std::string&)>& fill) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are handled before placeholders, so "{{0}}" comes out as the literal
        // "{0}".
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        size_t close = c == '{' ? format.find('}', i) : std::string::npos;
        if (close != std::string::npos) {
            std::string inner = format.substr(i + 1, close - i - 1);
            size_t colon = inner.find(':');
            // Any other content, such as "{1}", is copied literally, brace by brace. Inserted text
            // is not scanned again.
            if (inner.substr(0, colon) == "0") {
                out += fill(colon == std::string::npos ? "" : inner.substr(colon + 1));
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Writes one code point as one to four UTF-8 bytes. For example, U+042F takes the second branch
// and becomes D0 AF.
void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

char32_t Upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // 0xF7 is the division sign, which has no case. 0xFF is outside the range because its capital
    // is not in Latin-1.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // Latin-1
    if (c >= 0x430 && c <= 0x44F) return c - 32;             // Cyrillic а..я
    if (c >= 0x450 && c <= 0x45F) return c - 80;             // ѐ..џ
    return c;
}

}  // namespace

std::string ValueFormat::Number(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    // A negative zero is replaced by plain zero, which would otherwise print as "-0".
    if (value == std::trunc(value) && std::fabs(value) < 1e15) return Fixed(value == 0 ? 0.0 : value, 0);
    return TrimZeros(Fixed(value, 6), 0);
}

std::string ValueFormat::Format(const std::string& format, double value) {
    return Substitute(format, [value](const std::string& pattern) { return Pattern(value, pattern); });
}

std::string ValueFormat::Format(const std::string& format, const std::string& text) {
    return Substitute(format, [&text](const std::string&) { return text; });
}

std::string ValueFormat::ToUpper(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t start = i;
        char32_t cp = engine::FontMetrics::NextCodePoint(text, i);
        // A genuine U+FFFD takes three bytes in UTF-8, so one that consumed a single byte of 0x80
        // or above stands for a byte that could not be decoded.
        if (cp == U'\uFFFD' && i - start == 1 && static_cast<unsigned char>(text[start]) >= 0x80)
            out += text[start];  // keep a stray byte as it was
        else
            Append(out, Upper(cp));
    }
    return out;
}

}  // namespace tamsel

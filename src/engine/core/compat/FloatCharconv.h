#pragma once

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine::FloatCharconv {

/// std::to_chars and std::from_chars for float and double, built on the C library, for standard
/// libraries that lack them (the web toolchain's). Same results as the standard ones: the shortest
/// text that reads back as the same value, "C" locale forms whatever the process locale, no
/// leading whitespace, '+' or "0x" accepted.

namespace detail {

template <class T>
T Parse(const char* text, char** end) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text, end);
    else
        return std::strtod(text, end);
}

// printf's conversion for `format`, with `precision` digits, into `out`; the length written.
inline int Print(std::string& out, double value, std::chars_format format, int precision) {
    const char* conversion = format == std::chars_format::scientific ? "%.*e"
                             : format == std::chars_format::fixed    ? "%.*f"
                                                                     : "%.*g";
    int n = std::snprintf(nullptr, 0, conversion, precision, value);
    out.resize(static_cast<size_t>(n) + 1);
    std::snprintf(out.data(), out.size(), conversion, precision, value);
    out.resize(static_cast<size_t>(n));
    return n;
}

// The fewest digits in `format` that read back as `value`.
template <class T>
std::string Shortest(T value, std::chars_format format) {
    std::string text;
    // Fixed notation of tiny values needs as many decimals as the exponent is deep.
    const int most = format == std::chars_format::fixed ? 1100 : 20;
    for (int precision = 0; precision <= most; ++precision) {
        Print(text, static_cast<double>(value), format, precision);
        if (Parse<T>(text.c_str(), nullptr) == value) break;
    }
    return text;
}

inline std::to_chars_result Copy(char* first, char* last, const std::string& text) {
    if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

}  // namespace detail

/// Shortest round-trip text; with no format the shorter of fixed and scientific (fixed on a tie).
/// The format is fixed, scientific or general; hex is not supported.
template <class T>
std::to_chars_result ToChars(char* first, char* last, T value, std::optional<std::chars_format> format = {}) {
    if (std::isnan(value)) return detail::Copy(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return detail::Copy(first, last, value < 0 ? "-inf" : "inf");
    if (format == std::chars_format::fixed || format == std::chars_format::scientific)
        return detail::Copy(first, last, detail::Shortest(value, *format));
    std::string fixed = detail::Shortest(value, std::chars_format::fixed);
    std::string scientific = detail::Shortest(value, std::chars_format::scientific);
    if (!format) return detail::Copy(first, last, scientific.size() < fixed.size() ? scientific : fixed);
    // General: fixed for decimal exponents from -4 up to 5, as printf's %g at its default precision.
    int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    return detail::Copy(first, last, exponent >= -4 && exponent < 6 ? fixed : scientific);
}

/// `precision` digits as printf gives them.
template <class T>
std::to_chars_result ToChars(char* first, char* last, T value, std::chars_format format, int precision) {
    std::string text;
    detail::Print(text, static_cast<double>(value), format, precision);
    return detail::Copy(first, last, text);
}

/// Reads a decimal number, "inf" or "nan" (general format). Leaves `value` alone on an error.
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    // The C library would take a sign, spaces or a hexadecimal form; the standard takes none.
    if (p == last || !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' ||
                       std::isalpha(static_cast<unsigned char>(*p))))
        return {first, std::errc::invalid_argument};
    std::string text(first, last);
    if (size_t x = text.find_first_of("xX"); x != std::string::npos) text.resize(x);
    char* end = nullptr;
    errno = 0;
    T parsed = detail::Parse<T>(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

}  // namespace engine::FloatCharconv

// Included before every source of the web build: the floating-point conversions that the web
// toolchain's standard library (libc++ 13) declares in no header.
#pragma once

#include <charconv>

#include "engine/core/compat/FloatCharconv.h"

namespace std {

// Declared inside std so that ordinary std::to_chars calls find it, and inline because every
// source includes this header. Without a float overload the argument would widen to double,
// turning 0.1f into about 0.10000000149 before conversion.
inline to_chars_result to_chars(char* first, char* last, float value) {
    return engine::FloatCharconv::ToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return engine::FloatCharconv::ToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    return engine::FloatCharconv::ToChars(first, last, value, format);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return engine::FloatCharconv::ToChars(first, last, value, format);
}
// The precision goes on to ToChars unchanged, as do the buffer bounds and the format.
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format, int precision) {
    return engine::FloatCharconv::ToChars(first, last, value, format, precision);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    return engine::FloatCharconv::ToChars(first, last, value, format, precision);
}
// The format parameter is unnamed and not passed on, so parsing is the same whichever format a
// caller gives. It is there to accept both the three-argument and four-argument calls.
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return engine::FloatCharconv::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return engine::FloatCharconv::FromChars(first, last, value);
}

}  // namespace std

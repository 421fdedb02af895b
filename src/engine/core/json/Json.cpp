/*
 * Wraps the nlohmann parser so that bad text comes back as nullopt with a short reason, and reads
 * typed fields with a fallback value. Parse measures the nesting first and only then lets the
 * recursive value type be built. A field read goes from Get through Mismatch to Holds, and the
 * library's own conversion runs only once Holds has accepted the value. The template bodies stay
 * here and are instantiated at the end for the types listed in the header.
 */
#include "engine/core/json/Json.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

/// Deepest bracket nesting outside strings; stops counting once past `limit`.
int NestingDepth(std::string_view text, int limit) {
    // Stray closing brackets take this below zero. That does no harm to the limit, as the parser
    // stops with an error at the first of them.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string and brackets
            // after it are still ignored.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // With a limit of 256 the scan ends at the 257th open level, however long the text is.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

/// nlohmann's what() starts with "[json.exception.parse_error.101] parse error at "; keep the useful tail.
std::string ShortReason(const char* what) {
    std::string_view s(what);
    if (auto close = s.find("] "); s.starts_with("[json.exception.") && close != std::string_view::npos)
        s.remove_prefix(close + 2);
    if (s.starts_with("parse error at ")) s.remove_prefix(15);
    std::string reason(s);
    // The bytes where parsing stopped are the text's own, which may be anything (a link to a system
    // file, a save's private bytes): the line and column say where to look instead.
    constexpr std::string_view QUOTE = "; last read: '";
    // Cuts from the quoted bytes up to and including their closing quote: "a; last read: 'xy';
    // expected b" becomes "a; expected b". Without an expected part everything from the quote on
    // goes. The search for that part runs from the end because the quoted bytes could contain the
    // same words.
    if (auto quoted = reason.find(QUOTE); quoted != std::string::npos) {
        auto expected = reason.rfind("'; expected ");
        reason.erase(quoted, expected != std::string::npos && expected > quoted ? expected + 1 - quoted
                                                                                : std::string::npos);
    }
    return reason;
}

}  // namespace

std::optional<ordered_json> Json::Parse(std::string_view text, std::string* error) {
    if (NestingDepth(text, MAX_DEPTH) > MAX_DEPTH) {
        if (error != nullptr) *error = "nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
        return std::nullopt;
    }
    try {
        // The base exception is caught because a number too large for a double, such as 1e999,
        // raises out_of_range and not parse_error.
        return ordered_json::parse(text);
    } catch (const ordered_json::exception& e) {
        if (error != nullptr) *error = ShortReason(e.what());
        return std::nullopt;
    }
}

std::string Json::Pretty(const ordered_json& value) {
    // The `false` leaves non-ASCII characters as UTF-8 and does not escape them.
    return value.dump(4, ' ', false, nlohmann::detail::error_handler_t::replace);
}

std::string Json::Compact(const ordered_json& value) {
    // An indent of -1 is the library's sign for a single line.
    return value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

std::string_view Json::TypeName(const ordered_json& value) {
    switch (value.type()) {
        case ordered_json::value_t::object:
            return "object";
        case ordered_json::value_t::array:
            return "array";
        case ordered_json::value_t::string:
            return "string";
        // The parser stores 5 as unsigned and -5 as signed, and both are plain integers to a
        // reader of the message.
        case ordered_json::value_t::number_integer:
        case ordered_json::value_t::number_unsigned:
            return "integer";
        case ordered_json::value_t::number_float:
            return "number";
        case ordered_json::value_t::boolean:
            return "boolean";
        case ordered_json::value_t::null:
            return "null";
        default:
            return "binary";
    }
}

template <class T>
bool Json::Holds(const ordered_json& value) {
    if constexpr (std::is_same_v<T, ordered_json>) {
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        // Must come before the integral branch, since bool is an integral type too and the number
        // 1 would pass as a bool.
        return value.is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
        // Tested first because is_number_integer is also true for unsigned values, and one above
        // int64_t's range would wrap when read as signed. For uint8_t, 300 fails here against 255.
        if (value.is_number_unsigned()) {
            auto v = value.get<uint64_t>();
            return v <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        }
        if (value.is_number_integer()) {
            auto v = value.get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                // The sign is checked before the cast, which would turn -1 into a huge positive
                // number.
                return v >= 0 &&
                       static_cast<uint64_t>(v) <= static_cast<uint64_t>(std::numeric_limits<T>::max());
            } else {
                return v >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                       v <= static_cast<int64_t>(std::numeric_limits<T>::max());
            }
        }
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        return value.is_number();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string();
    } else {
        // The condition depends on T, so it fires only when this branch is really instantiated.
        static_assert(sizeof(T) == 0, "Json::Holds: unsupported type");
    }
}

template <class T>
std::string_view Json::ExpectedName() {
    if constexpr (std::is_same_v<T, ordered_json>) {
        return "any value";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "boolean";
    } else if constexpr (std::is_integral_v<T>) {
        return "integer";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "number";
    } else {
        return "string";
    }
}

template <class T>
std::optional<std::string> Json::Mismatch(const ordered_json& value) {
    if (Holds<T>(value)) return std::nullopt;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // Gives range errors their own text: 3000000000 read as int says "integer 3000000000 out
        // of range", while 2.5 says "expected integer, got number".
        if (value.is_number_integer()) return "integer " + value.dump() + " out of range";
    }
    std::string line = "expected ";
    line += ExpectedName<T>();
    line += ", got ";
    line += TypeName(value);
    return line;
}

template <class T>
T Json::Get(const ordered_json& object, std::string_view field, T defaultValue, JsonProblems* problems) {
    if (!object.is_object()) return defaultValue;
    auto it = object.find(field);
    if (it == object.end()) return defaultValue;
    // A field that is present but null counts as a mismatch, unlike a missing one. Problems are
    // appended, so one list can gather those of many reads.
    if (auto mismatch = Mismatch<T>(*it)) {
        if (problems != nullptr) problems->push_back(std::string(field) + ": " + *mismatch);
        return defaultValue;
    }
    if constexpr (std::is_same_v<T, ordered_json>) {
        return *it;
    } else {
        // Holds has already checked type and range, so an integer arrives here unchanged.
        return it->template get<T>();
    }
}

// Matches the header's extern template declarations. Both use the same type list, so a type added
// there is declared and built together.
#define MORVANE_JSON_BUILD_READS(T)                                                   \
    template bool Json::Holds<T>(const ordered_json&);                                \
    template T Json::Get<T>(const ordered_json&, std::string_view, T, JsonProblems*); \
    template std::optional<std::string> Json::Mismatch<T>(const ordered_json&);       \
    template std::string_view Json::ExpectedName<T>();
MORVANE_JSON_READ_TYPES(MORVANE_JSON_BUILD_READS)
#undef MORVANE_JSON_BUILD_READS

}  // namespace engine

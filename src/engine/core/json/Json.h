#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

using ordered_json = nlohmann::ordered_json;

/// Reading problems, one "<field>: <message>" line each.
using JsonProblems = std::vector<std::string>;

/// Non-throwing JSON text handling and typed field reads for records.
class Json {
  public:
    /// Deeper nesting is refused by Parse: dumping or copying such a value would recurse past the stack.
    static constexpr int MAX_DEPTH = 256;

    /// The parsed value, or nullopt with a one-line reason ("line 1, column 4: ...") in *error.
    static std::optional<ordered_json> Parse(std::string_view text, std::string* error = nullptr);
    /// Four-space indentation. Invalid UTF-8 in strings is written as U+FFFD instead of throwing.
    static std::string Pretty(const ordered_json& value);
    /// No whitespace at all. Invalid UTF-8 as in Pretty.
    static std::string Compact(const ordered_json& value);

    /// "object", "array", "string", "integer", "number", "boolean", "null".
    static std::string_view TypeName(const ordered_json& value);

    /// True when `value` holds a T without loss (an integer in T's range for integral T; any number for
    /// floating T).
    template <class T>
    static bool Holds(const ordered_json& value);

    /// object[field] as T. A missing field (or a non-object `object`) gives defaultValue quietly; a field
    /// of another type gives defaultValue and adds "<field>: expected <type>, got <type>" to *problems.
    template <class T>
    static T Get(const ordered_json& object, std::string_view field, T defaultValue,
                 JsonProblems* problems = nullptr);

    /// "expected <type>, got <type>" when `value` does not hold a T (see Holds); nullopt when it does.
    template <class T>
    static std::optional<std::string> Mismatch(const ordered_json& value);

    /// The name the messages use for T.
    template <class T>
    static std::string_view ExpectedName();
};

template <class T>
bool Json::Holds(const ordered_json& value) {
    if constexpr (std::is_same_v<T, ordered_json>) {
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            auto v = value.get<uint64_t>();
            return v <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        }
        if (value.is_number_integer()) {
            auto v = value.get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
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
    if (auto mismatch = Mismatch<T>(*it)) {
        if (problems != nullptr) problems->push_back(std::string(field) + ": " + *mismatch);
        return defaultValue;
    }
    if constexpr (std::is_same_v<T, ordered_json>) {
        return *it;
    } else {
        return it->template get<T>();
    }
}

}  // namespace engine

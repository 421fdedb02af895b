#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

using ordered_json = nlohmann::ordered_json;

/// Reading problems, one "<field>: <message>" line each.
using JsonProblems = std::vector<std::string>;

/// Non-throwing JSON text handling and typed field reads for records. Only the forward declaration
/// of the JSON value comes with this header; code that works on values includes <nlohmann/json.hpp>.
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

// The reads are built in Json.cpp for these types only; another one fails to link.
#define MORVANE_JSON_READ_TYPES(X) \
    X(bool)                        \
    X(int) X(unsigned) X(int64_t) X(uint64_t) X(uint8_t) X(float) X(double) X(std::string) X(ordered_json)
#define MORVANE_JSON_DECLARE_READS(T)                                                        \
    extern template bool Json::Holds<T>(const ordered_json&);                                \
    extern template T Json::Get<T>(const ordered_json&, std::string_view, T, JsonProblems*); \
    extern template std::optional<std::string> Json::Mismatch<T>(const ordered_json&);       \
    extern template std::string_view Json::ExpectedName<T>();
MORVANE_JSON_READ_TYPES(MORVANE_JSON_DECLARE_READS)
#undef MORVANE_JSON_DECLARE_READS

}  // namespace engine

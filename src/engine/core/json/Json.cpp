#include "engine/core/json/Json.h"

namespace engine {

namespace {

/// Deepest bracket nesting outside strings; stops counting once past `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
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
        return ordered_json::parse(text);
    } catch (const ordered_json::exception& e) {
        if (error != nullptr) *error = ShortReason(e.what());
        return std::nullopt;
    }
}

std::string Json::Pretty(const ordered_json& value) {
    return value.dump(4, ' ', false, nlohmann::detail::error_handler_t::replace);
}

std::string Json::Compact(const ordered_json& value) {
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

}  // namespace engine

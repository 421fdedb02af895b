/*
 * Turns single JSON fields into enumerations, integer pairs, colours and integer lists for the
 * configuration records. The readers share one policy: an absent or null field quietly gives a
 * default, while a value of the wrong form is reported to the asset context and replaced or
 * skipped, so that reading goes on. Two name tables serve both directions, from text to
 * enumeration and back. Problems found inside a nested object are gathered first and then reported
 * under the path of the outer field.
 */
#include "game/configs/ConfigJson.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace Morvane::Configs {

namespace {

// The only list of weapon names here: reading, parsing and naming all search it. A new enumerator
// needs a row and a larger array size, or its name and number are rejected on reading and it is
// printed as "Unknown".
constexpr std::array<std::pair<WeaponType, std::string_view>, 5> WEAPON_NAMES{{
    {WeaponType::Unknown, "Unknown"},
    {WeaponType::Machinegun, "Machinegun"},
    {WeaponType::Saw, "Saw"},
    {WeaponType::Laser, "Laser"},
    {WeaponType::Rocket, "Rocket"},
}};

// Plays the same part for cards, and has to grow together with CardType.
constexpr std::array<std::pair<CardType, std::string_view>, 6> CARD_NAMES{{
    {CardType::Unknown, "Unknown"},
    {CardType::ChangeOneSide, "ChangeOneSide"},
    {CardType::ChangeTwoSides, "ChangeTwoSides"},
    {CardType::ChangeThreeSides, "ChangeThreeSides"},
    {CardType::Cooldown, "Cooldown"},
    {CardType::NewDice, "NewDice"},
}};

// An enumeration written as its name or its integer value; Unknown (0) when absent or wrong.
template <class E, size_t N>
E ReadEnum(const engine::ordered_json& json, std::string_view field, engine::AssetContext& context,
           const std::array<std::pair<E, std::string_view>, N>& names) {
    if (!json.is_object()) return E{};
    auto it = json.find(field);
    // Absence is no problem at this level; a record that requires the field must test for Unknown
    // itself, as CardConfig::Validate does.
    if (it == json.end() || it->is_null()) return E{};
    if (it->is_string()) {
        const auto& text = it->template get_ref<const std::string&>();
        // The comparison is exact, so "laser" does not match "Laser".
        for (const auto& [value, name] : names)
            if (name == text) return value;
        context.Problem(field, "unknown value '" + text + "'");
        return E{};
    }
    // A number written with a fraction, such as 3.0, is not an integer to the JSON library and
    // falls through to the type problem below.
    if (it->is_number_integer()) {
        // Compared in 64 bits so that an oversized number cannot wrap onto a valid one: 4294967297
        // matches no row, whereas cut to 32 bits it would become 1.
        auto number = it->template get<int64_t>();
        for (const auto& [value, name] : names)
            if (static_cast<int64_t>(value) == number) return value;
        context.Problem(field, "unknown value " + std::to_string(number));
        return E{};
    }
    context.Problem(field, "expected a name or an integer, got " + std::string(engine::Json::TypeName(*it)));
    return E{};
}

std::optional<float> HexChannel(std::string_view text, size_t at) {
    if (at + 2 > text.size()) return std::nullopt;
    std::string pair(text.substr(at, 2));
    char* end = nullptr;
    long value = std::strtol(pair.c_str(), &end, 16);
    // Parsing must have consumed both characters, so "1G" fails although strtol would return 1 for
    // it.
    if (end != pair.c_str() + 2) return std::nullopt;
    return static_cast<float>(value) / 255.0f;
}

// Json::Get lines read "<key>: <message>"; they are reported as "<prefix>.<key>: <message>".
void ReportUnder(const std::string& prefix, const engine::JsonProblems& problems,
                 engine::AssetContext& context) {
    // Under the prefix "GridSize", a line "x: message" is reported as field "GridSize.x". Only the
    // first separator splits the line, so a later ": " stays within the message.
    for (const auto& line : problems) {
        size_t colon = line.find(": ");
        if (colon == std::string::npos) {
            context.Problem(prefix, line);
        } else {
            context.Problem(prefix + "." + line.substr(0, colon), line.substr(colon + 2));
        }
    }
}

}  // namespace

WeaponType ConfigJson::ReadWeaponType(const engine::ordered_json& json, std::string_view field,
                                      engine::AssetContext& context) {
    return ReadEnum(json, field, context, WEAPON_NAMES);
}

CardType ConfigJson::ReadCardType(const engine::ordered_json& json, std::string_view field,
                                  engine::AssetContext& context) {
    return ReadEnum(json, field, context, CARD_NAMES);
}

engine::Vector2Int ConfigJson::ReadVector2Int(const engine::ordered_json& json, std::string_view field,
                                              engine::AssetContext& context) {
    engine::Vector2Int out;
    if (!json.is_object()) return out;
    auto it = json.find(field);
    if (it == json.end() || it->is_null()) return out;
    if (!it->is_object()) {
        context.Problem(field,
                        "expected {\"x\": int, \"y\": int}, got " + std::string(engine::Json::TypeName(*it)));
        return out;
    }
    std::string prefix(field);
    engine::JsonProblems problems;
    // Each coordinate is read on its own with 0 as its fallback, so a bad x does not discard a
    // good y.
    out.x = engine::Json::Get<int>(*it, "x", 0, &problems);
    out.y = engine::Json::Get<int>(*it, "y", 0, &problems);
    ReportUnder(prefix, problems, context);
    return out;
}

engine::Color ConfigJson::ReadColor(const engine::ordered_json& json, std::string_view field,
                                    engine::AssetContext& context, engine::Color defaultValue) {
    if (!json.is_object()) return defaultValue;
    auto it = json.find(field);
    if (it == json.end() || it->is_null()) return defaultValue;
    if (it->is_string()) {
        std::string_view text = it->template get_ref<const std::string&>();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            // "#FF8000" gives r = 255/255 = 1, g = 128/255, about 0.502, and b = 0; with only 7
            // characters, alpha is 1.
            auto r = HexChannel(text, 1), g = HexChannel(text, 3), b = HexChannel(text, 5);
            auto a = text.size() == 9 ? HexChannel(text, 7) : std::optional<float>(1.0f);
            // One unreadable channel rejects the whole text; control then reaches the same problem
            // report as a wrong length.
            if (r && g && b && a) return {*r, *g, *b, *a};
        }
        context.Problem(field, "expected \"#RRGGBB\" or \"#RRGGBBAA\", got '" + std::string(text) + "'");
        return defaultValue;
    }
    if (!it->is_object()) {
        context.Problem(field, "expected a colour, got " + std::string(engine::Json::TypeName(*it)));
        return defaultValue;
    }
    engine::JsonProblems problems;
    // A channel beyond a float's range would turn into an infinity: it keeps its default instead.
    auto channel = [&](const char* name, float fallback) {
        // The range is tested on the double, before narrowing: 1e39 fits a double but exceeds the
        // largest float, about 3.4e38. Values that are not numbers are left to Json::Get.
        auto found = it->find(name);
        if (found != it->end() && found->is_number() &&
            !(std::fabs(found->get<double>()) <= std::numeric_limits<float>::max())) {
            // Built in the "key: message" form that ReportUnder splits, so the problem names the
            // channel.
            problems.push_back(std::string(name) + ": number " + found->dump() + " out of range");
            return fallback;
        }
        return engine::Json::Get<float>(*it, name, fallback, &problems);
    };
    // In an object, alpha falls back to 1 rather than to the default colour's alpha, which matches
    // "#RRGGBB". The default's alpha is used only when the whole colour is absent or rejected.
    engine::Color out(channel("r", defaultValue.r), channel("g", defaultValue.g), channel("b", defaultValue.b),
                      channel("a", 1.0f));
    ReportUnder(std::string(field), problems, context);
    return out;
}

std::vector<int> ConfigJson::ReadIntList(const engine::ordered_json& json, std::string_view field,
                                         engine::AssetContext& context) {
    std::vector<int> out;
    if (!json.is_object()) return out;
    auto it = json.find(field);
    if (it == json.end() || it->is_null()) return out;
    if (!it->is_array()) {
        context.Problem(field,
                        "expected an array of integers, got " + std::string(engine::Json::TypeName(*it)));
        return out;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& item = (*it)[i];
        if (auto mismatch = engine::Json::Mismatch<int>(item)) {
            context.Problem(std::string(field) + "[" + std::to_string(i) + "]", *mismatch);
            // A bad item is dropped without a placeholder, so later ones move up: [1, "a", 3]
            // gives {1, 3} and a problem at index 1.
            continue;
        }
        out.push_back(item.get<int>());
    }
    return out;
}

// The returned view points at a string literal, so it stays valid for the whole run.
std::string_view ConfigJson::WeaponTypeName(WeaponType type) {
    for (const auto& [value, name] : WEAPON_NAMES)
        if (value == type) return name;
    return "Unknown";
}

// Accepts names only, not numbers. The text "Unknown" is a match and returns WeaponType::Unknown;
// nullopt means that no row has that name.
std::optional<WeaponType> ConfigJson::ParseWeaponType(std::string_view text) {
    for (const auto& [value, name] : WEAPON_NAMES)
        if (name == text) return value;
    return std::nullopt;
}

std::string_view ConfigJson::CardTypeName(CardType type) {
    for (const auto& [value, name] : CARD_NAMES)
        if (value == type) return name;
    return "Unknown";
}

// As with weapons, a caller must tell a parsed CardType::Unknown from nullopt.
std::optional<CardType> ConfigJson::ParseCardType(std::string_view text) {
    for (const auto& [value, name] : CARD_NAMES)
        if (name == text) return value;
    return std::nullopt;
}

}  // namespace Morvane::Configs

/*
 * Holds the resource amounts of one save and converts them to and from JSON. Lookups go through
 * GetResourceData, which creates a missing entry from the configured default, and changes pass
 * through Bounded, which clamps them to StoredRange. FromJson checks the same ranges but refuses
 * the whole record instead of clamping, so what ToJson writes after such changes can be read back.
 * Fields it does not know travel beside the data from FromJson to ToJson.
 */
#include "framework/services/UserData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/json/Json.h"
#include "framework/services/ResourcesService.h"

namespace tamsel {

std::pair<double, double> UserData::StoredRange(const std::string& id) {
    for (const char* counted : {ResourcesService::CoinKey, ResourcesService::CoinInLevelKey,
                                ResourcesService::XpKey, UserData::SESSIONS, UserData::GAME_PLAYS})
        if (id == counted) return {0, UserData::MAX_AMOUNT};
    // The lower end is open below 1 so that a save with level 0 still loads and can be repaired,
    // instead of being refused as a whole.
    if (id == ResourcesService::LevelKey) return {-UserData::MAX_AMOUNT, UserData::MAX_LEVEL};
    return {-UserData::MAX_AMOUNT, UserData::MAX_AMOUNT};
}

namespace {

/// `value` held to the range of `id`, so that every record written can be read back; `old` for NaN.
double Bounded(const std::string& id, double value, double old) {
    // Only NaN differs from itself. It is caught first because std::clamp would pass it through;
    // infinities are clamped to the nearer end.
    if (value != value) return old;
    const auto [low, high] = UserData::StoredRange(id);
    return std::clamp(value, low, high);
}

std::string Number(double value) {
    char text[32];
    // 17 significant digits identify a double exactly, so a value just past a limit does not print
    // as the limit itself; the longest result fits the buffer.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace

// The reference points into `Resources`: creating or deleting another entry may invalidate it, so
// use it before the next lookup. `defaultValue` counts only when the entry is missing and the
// configuration does not list it.
ResourceData& UserData::GetResourceData(const std::string& id, int defaultValue) {
    for (auto& r : Resources)
        if (r.Id == id) return r;
    Resources.push_back(ResourceData{id, Bounded(id, GetResourceDefaultValue(id, defaultValue), 0)});
    return Resources.back();
}

double UserData::GetResourceDefaultValue(const std::string& id, double defaultValue) const {
    if (!_resourcesConfigData) return defaultValue;
    for (auto& c : _resourcesConfigData->ResourcesDouble)
        if (c.Id == id) return c.DefaultValue;
    return defaultValue;
}

double UserData::ChangeResource(const std::string& id, double delta) {
    auto& r = GetResourceData(id);
    // With 30 coins and a delta of -50 the sum is -20, which is held to 0, and 0 is returned.
    r.Value = Bounded(id, r.Value + delta, r.Value);
    return r.Value;
}

void UserData::SetResource(const std::string& id, double value) {
    // A missing entry is created with its default first, so setting NaN leaves that default in
    // place.
    auto& r = GetResourceData(id);
    r.Value = Bounded(id, value, r.Value);
}

void UserData::DeleteResource(const std::string& id) {
    // An id that is not in the record is ignored.
    auto it = std::find_if(Resources.begin(), Resources.end(), [&](auto& r) { return r.Id == id; });
    if (it != Resources.end()) Resources.erase(it);
}

std::optional<engine::Sprite> UserData::GetResourceSprite(const std::string& id) const {
    if (!_resourcesConfigData) return std::nullopt;
    for (auto& c : _resourcesConfigData->ResourcesDouble)
        if (c.Id == id) return c.Sprite;
    return std::nullopt;
}

std::string UserData::GetResourceString(const std::string&) const {
    throw std::logic_error("string resources are not implemented");
}

std::string UserData::ToJson() const {
    engine::ordered_json resources = engine::ordered_json::array();
    for (auto& r : Resources) {
        engine::ordered_json entry;
        entry["Id"] = r.Id;
        // Whole values (counters, levels) are written as integers, so the text reads "Value":2.
        if (std::isfinite(r.Value) && r.Value == std::trunc(r.Value) && std::fabs(r.Value) < 9.0e15)
            entry["Value"] = static_cast<int64_t>(r.Value);
        else if (std::isfinite(r.Value))
            entry["Value"] = r.Value;
        else
            entry["Value"] = 0;
        // Unknown fields follow the known ones. FromJson never files a known name among them, so
        // they cannot replace an amount written above.
        if (auto extra = _unknownEntryFields.find(r.Id); extra != _unknownEntryFields.end())
            for (const auto& [key, value] : extra->second.items()) entry[key] = value;
        resources.push_back(std::move(entry));
    }
    engine::ordered_json root;
    root["Name"] = Name;
    root["Resources"] = std::move(resources);
    for (const auto& [key, value] : _unknownFields.items()) root[key] = value;
    return engine::Json::Compact(root);
}

// One bad entry refuses the whole record, which lets the caller keep the original text rather than
// play on with part of it. Missing parts are accepted: no "Name" gives an empty one, no
// "Resources" an empty list, and an entry without "Value" holds 0.
std::optional<UserData> UserData::FromJson(std::string_view text, std::string* why) {
    auto refuse = [why](std::string reason) -> std::optional<UserData> {
        if (why != nullptr) *why = std::move(reason);
        return std::nullopt;
    };
    auto parsed = engine::Json::Parse(text);
    if (!parsed || !parsed->is_object()) return refuse("not a JSON object");
    UserData data;
    if (auto name = parsed->find("Name"); name != parsed->end()) {
        if (!name->is_string()) return refuse("\"Name\" is not text");
        data.Name = name->get<std::string>();
    }
    for (const auto& [key, field] : parsed->items())
        if (key != "Name" && key != "Resources") data._unknownFields[key] = field;
    auto list = parsed->find("Resources");
    if (list == parsed->end()) return data;
    if (!list->is_array()) return refuse("\"Resources\" is not a list");
    for (auto& item : *list) {
        if (!item.is_object()) return refuse("a resource is not an object");
        auto id = item.find("Id");
        auto value = item.find("Value");
        if (id == item.end() || !id->is_string()) return refuse("a resource has no text \"Id\"");
        ResourceData r{id->get<std::string>(), 0};
        if (value != item.end()) {
            if (!value->is_number())
                return refuse("\"" + engine::AssetDatabase::Printable(r.Id) + "\" is not a number");
            r.Value = value->get<double>();
            const auto [low, high] = StoredRange(r.Id);
            // Written as a negated test so that NaN would fail too. A coin amount of -1 or a level
            // of 1000001 is refused, while level 0 passes.
            if (!(r.Value >= low && r.Value <= high))
                return refuse("\"" + engine::AssetDatabase::Printable(r.Id) + "\" is " + Number(r.Value) +
                              ", outside " + Number(low) + " to " + Number(high));
        }
        for (const auto& [key, field] : item.items())
            if (key != "Id" && key != "Value") data._unknownEntryFields[r.Id][key] = field;
        data.Resources.push_back(std::move(r));
    }
    return data;
}

}  // namespace tamsel

#include "framework/services/UserData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/json/Json.h"

namespace tamsel {

ResourceData& UserData::GetResourceData(const std::string& id, int defaultValue) {
    for (auto& r : Resources)
        if (r.Id == id) return r;
    Resources.push_back(ResourceData{id, GetResourceDefaultValue(id, defaultValue)});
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
    r.Value += delta;
    return r.Value;
}

void UserData::SetResource(const std::string& id, double value) {
    GetResourceData(id).Value = value;
}

void UserData::DeleteResource(const std::string& id) {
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

std::optional<UserData> UserData::FromJson(std::string_view text) {
    auto parsed = engine::Json::Parse(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    UserData data;
    if (auto name = parsed->find("Name"); name != parsed->end()) {
        if (!name->is_string()) return std::nullopt;
        data.Name = name->get<std::string>();
    }
    for (const auto& [key, field] : parsed->items())
        if (key != "Name" && key != "Resources") data._unknownFields[key] = field;
    auto list = parsed->find("Resources");
    if (list == parsed->end()) return data;
    if (!list->is_array()) return std::nullopt;
    for (auto& item : *list) {
        if (!item.is_object()) return std::nullopt;
        auto id = item.find("Id");
        auto value = item.find("Value");
        if (id == item.end() || !id->is_string()) return std::nullopt;
        ResourceData r{id->get<std::string>(), 0};
        if (value != item.end()) {
            if (!value->is_number()) return std::nullopt;
            r.Value = value->get<double>();
        }
        for (const auto& [key, field] : item.items())
            if (key != "Id" && key != "Value") data._unknownEntryFields[r.Id][key] = field;
        data.Resources.push_back(std::move(r));
    }
    return data;
}

}  // namespace tamsel

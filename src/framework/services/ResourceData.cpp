/*
 * Reads the default resource amounts from JSON and checks them against the range a save may hold.
 * ReadEntries builds both lists, one with numeric and one with text defaults, and reports
 * malformed entries to the asset context while it goes on with the rest. The numeric list is then
 * checked with the limits UserData applies to saved records, so both must change together.
 */
#include "framework/services/ResourceData.h"

#include <string>

#include "framework/services/ResourcesService.h"
#include "framework/services/UserData.h"

namespace tamsel {

namespace {

template <class Entry, class Value>
std::vector<Entry> ReadEntries(const engine::ordered_json& json, std::string_view field,
                               engine::AssetContext& context) {
    std::vector<Entry> out;
    auto list = json.find(field);
    if (list == json.end() || list->is_null()) return out;
    if (!list->is_array()) {
        context.Problem(field, "expected an array of resource entries");
        return out;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& item = (*list)[i];
        std::string where = std::string(field) + "[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            context.Problem(where, "expected an object");
            continue;
        }
        Entry entry;
        entry.Id = context.Field<std::string>(item, "Id", "");
        if (entry.Id.empty()) {
            context.Problem(where + ".Id", "missing");
            continue;
        }
        entry.Sprite = engine::Sprite(context.Field<std::string>(item, "Sprite", ""));
        entry.DefaultValue = context.Field<Value>(item, "DefaultValue", Value{});
        out.push_back(std::move(entry));
    }
    return out;
}

// The bounds printed here are whole and fit a long long; std::to_string on the double itself would
// print 1 as "1.000000".
std::string Whole(double value) {
    return std::to_string(static_cast<long long>(value));
}

}  // namespace

void ResourcesConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    ResourcesDouble = ReadEntries<ResourceConfigDouble, double>(json, "ResourcesDouble", context);
    ResourcesString = ReadEntries<ResourceConfigString, std::string>(json, "ResourcesString", context);
    // A default becomes the stored amount: it must be one a save may hold.
    for (size_t i = 0; i < ResourcesDouble.size(); ++i) {
        const auto& entry = ResourcesDouble[i];
        auto [low, high] = UserData::StoredRange(entry.Id);
        // StoredRange lets a saved level go below 1 because the service repairs it at Init; a
        // configured default gets the tighter bound, so 0 is reported.
        if (entry.Id == ResourcesService::LevelKey) low = 1;  // a level below 1 offers no dice
        // Out of range is only reported: the entry stays in the list with its value.
        if (!(entry.DefaultValue >= low && entry.DefaultValue <= high))
            context.Problem("ResourcesDouble[" + std::to_string(i) + "].DefaultValue",
                            "must be " + Whole(low) + " to " + Whole(high));
    }
}

}  // namespace tamsel

#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>  // unknown fields are kept as values
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/services/ResourceData.h"

namespace tamsel {

/// The player's saved record: named numeric resources in creation order.
class UserData {
  public:
    static constexpr const char* SESSIONS = "sessions";
    static constexpr const char* GAME_PLAYS = "gamePlays";
    /// The largest amount a stored resource may hold: the largest whole number a double keeps exactly,
    /// so that one more coin is never lost. Far above what play pays (a level pays at most a few
    /// billion coins).
    static constexpr double MAX_AMOUNT = 9007199254740992.0;
    /// The highest stored level: a million levels, years of play.
    static constexpr double MAX_LEVEL = 1000000;

    std::string Name;
    std::vector<ResourceData> Resources;

    /// The amounts a resource may hold, ends included; changes and stored records are held to it.
    static std::pair<double, double> StoredRange(const std::string& id);

    void Init(std::shared_ptr<const ResourcesConfig> config) { _resourcesConfigData = std::move(config); }

    /// The entry for `id`; reading a missing resource creates it with its default.
    ResourceData& GetResourceData(const std::string& id, int defaultValue = 0);
    double GetResourceDefaultValue(const std::string& id, double defaultValue) const;
    double ChangeResource(const std::string& id, double delta);
    void SetResource(const std::string& id, double value);
    void DeleteResource(const std::string& id);
    std::optional<engine::Sprite> GetResourceSprite(const std::string& id) const;
    /// String resources are not supported; throws std::logic_error.
    [[noreturn]] std::string GetResourceString(const std::string& id) const;

    /// {"Name":"","Resources":[{"Id":"sessions","Value":2}]}; whole numbers are written without a fraction.
    /// Fields this build does not know, of the record and of its entries, are written back as read.
    std::string ToJson() const;
    /// Nullopt when the text is not such a record, or holds an amount play cannot produce: coins, the
    /// level's coins, experience and the counters 0 to MAX_AMOUNT; the level at most MAX_LEVEL (a level
    /// below 1 is repaired by the service); any other resource a finite number within ±MAX_AMOUNT.
    /// `why` then says what is wrong, when given.
    static std::optional<UserData> FromJson(std::string_view text, std::string* why = nullptr);

  private:
    std::shared_ptr<const ResourcesConfig> _resourcesConfigData;
    // A later version's fields, kept so that an older build's save does not drop them.
    engine::ordered_json _unknownFields = engine::ordered_json::object();
    std::map<std::string, engine::ordered_json> _unknownEntryFields;  // by resource Id
};

}  // namespace tamsel

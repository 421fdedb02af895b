#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>  // unknown fields are kept as values
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/ResourceData.h"

namespace tamsel {

/// The player's saved record: named numeric resources in creation order.
class UserData {
  public:
    static constexpr const char* SESSIONS = "sessions";
    static constexpr const char* GAME_PLAYS = "gamePlays";

    std::string Name;
    std::vector<ResourceData> Resources;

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
    /// Nullopt when the text is not such a record.
    static std::optional<UserData> FromJson(std::string_view text);

  private:
    std::shared_ptr<const ResourcesConfig> _resourcesConfigData;
    // A later version's fields, kept so that an older build's save does not drop them.
    engine::ordered_json _unknownFields = engine::ordered_json::object();
    std::map<std::string, engine::ordered_json> _unknownEntryFields;  // by resource Id
};

}  // namespace tamsel

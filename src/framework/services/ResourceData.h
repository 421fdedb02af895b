#pragma once

#include <string>
#include <vector>

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/ui/Sprite.h"

namespace tamsel {

/// One saved resource value.
struct ResourceData {
    std::string Id;
    double Value = 0;
};

struct ResourceConfigDouble {
    std::string Id;
    engine::Sprite Sprite;
    double DefaultValue = 0;
};

struct ResourceConfigString {
    std::string Id;
    engine::Sprite Sprite;
    std::string DefaultValue;
};

/// Defaults and icons of the player's resources; shipped as "resources/ResourcesConfig".
struct ResourcesConfig {
    std::vector<ResourceConfigDouble> ResourcesDouble;
    std::vector<ResourceConfigString> ResourcesString;

    /// Entries are {"Id", "Sprite" (a sprite name), "DefaultValue"}; an entry without an Id is reported
    /// and left out.
    void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
};

}  // namespace tamsel

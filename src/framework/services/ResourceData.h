#pragma once

#include <string>
#include <vector>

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

/// Defaults and icons of the player's resources.
struct ResourcesConfig {
    std::vector<ResourceConfigDouble> ResourcesDouble;
    std::vector<ResourceConfigString> ResourcesString;
};

}  // namespace tamsel

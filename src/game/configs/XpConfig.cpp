/*
 * Reads the experience thresholds and reports an empty list or an entry below 1.
 */
#include "game/configs/XpConfig.h"

#include <string>

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

void XpConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    Levels = ConfigJson::ReadIntList(json, "Levels", context);
}

void XpConfig::Validate(engine::AssetContext& context) const {
    if (Levels.empty()) context.Problem("Levels", "empty; experience needs at least one threshold");
    // Order is not checked: 5 followed by 3 passes, while a 0 is reported under its own index.
    for (size_t i = 0; i < Levels.size(); ++i)
        if (Levels[i] < 1) context.Problem("Levels[" + std::to_string(i) + "]", "must be at least 1");
}

}  // namespace Morvane::Configs

/*
 * Reads a surface's colour, texture name and shader numbers, and looks those numbers up by name. A
 * bad entry in "Floats" is reported and skipped, so the remaining ones still load.
 */
#include "game/configs/MaterialConfig.h"

#include <cmath>

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

float MaterialConfig::GetFloat(const std::string& name, float defaultValue) const {
    auto it = Floats.find(name);
    return it == Floats.end() ? defaultValue : it->second;
}

void MaterialConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    Color = ConfigJson::ReadColor(json, "Color", context, Color);
    Texture = context.Field<std::string>(json, "Texture", Texture);
    auto floats = json.find("Floats");
    // An explicit null means the same as leaving the key out: no numbers and no report.
    if (floats == json.end() || floats->is_null()) return;
    if (!floats->is_object()) {
        context.Problem("Floats",
                        "expected an object of numbers, got " + std::string(engine::Json::TypeName(*floats)));
        return;
    }
    for (const auto& [name, value] : floats->items()) {
        if (!value.is_number()) {
            context.Problem("Floats." + name,
                            "expected number, got " + std::string(engine::Json::TypeName(value)));
            continue;
        }
        // A shader's parameters are small numbers; this keeps them far inside a float.
        const double number = value.get<double>();
        // Negated so that a NaN, which fails every comparison, is reported as well.
        if (!(std::fabs(number) <= 1000000)) {
            context.Problem("Floats." + name, "must be within 1000000 either way");
            continue;
        }
        // Assigning by name replaces an earlier value and leaves the map's other entries alone.
        Floats[name] = static_cast<float>(number);
    }
}

}  // namespace Morvane::Configs

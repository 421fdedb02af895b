#include "game/configs/MaterialConfig.h"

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
        Floats[name] = value.get<float>();
    }
}

}  // namespace Morvane::Configs

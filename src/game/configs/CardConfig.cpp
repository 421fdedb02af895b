#include "game/configs/CardConfig.h"

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

void CardConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    Type = ConfigJson::ReadCardType(json, "Type", context);
    Value = context.Field<float>(json, "Value", Value);
    Weight = context.Field<float>(json, "Weight", Weight);
    Icon = context.Field<std::string>(json, "Icon", Icon);
    Title = context.Field<std::string>(json, "Title", Title);
    Description = context.Field<std::string>(json, "Description", Description);
}

void CardConfig::Validate(engine::AssetContext& context) const {
    if (Type == CardType::Unknown) context.Problem("Type", "missing card type");
    if (Weight < 0) context.Problem("Weight", "must not be negative");
}

}  // namespace Morvane::Configs

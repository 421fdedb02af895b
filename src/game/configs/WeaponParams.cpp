#include "game/configs/WeaponParams.h"

namespace Morvane::Configs {

void WeaponParams::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    DiceNumber = context.Field<int>(json, "DiceNumber", DiceNumber);
    AddedDamage = context.Field<float>(json, "AddedDamage", AddedDamage);
    CountBullets = context.Field<int>(json, "CountBullets", CountBullets);
}

void WeaponParams::Validate(engine::AssetContext& context) const {
    if (CountBullets < 1) context.Problem("CountBullets", "must be at least 1");
}

}  // namespace Morvane::Configs

/*
 * Reads and checks the row fields that weapon kinds share; the rocket and saw rows call these
 * methods first and then handle their own field.
 */
#include "game/configs/WeaponParams.h"

#include <cmath>

namespace Morvane::Configs {

void WeaponParams::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    DiceNumber = context.Field<int>(json, "DiceNumber", DiceNumber);
    AddedDamage = context.Field<float>(json, "AddedDamage", AddedDamage);
    CountBullets = context.Field<int>(json, "CountBullets", CountBullets);
}

// DiceNumber gets no range check here.
void WeaponParams::Validate(engine::AssetContext& context) const {
    if (CountBullets < 1 || CountBullets > MAX_COUNT_BULLETS)
        context.Problem("CountBullets", "must be 1 to " + std::to_string(MAX_COUNT_BULLETS));
    // Negated so that NaN, which fails both comparisons, is reported as well.
    if (!(AddedDamage >= 0 && AddedDamage <= MAX_ADDED_DAMAGE))
        context.Problem("AddedDamage", "must be 0 to " + std::to_string(int(MAX_ADDED_DAMAGE)));
}

}  // namespace Morvane::Configs

/*
 * Reads and checks the fields that weapon kinds share. The rocket and saw classes call this
 * FromJson first and then fill their own rows. Validate reaches the rows through the virtual
 * AllParams, so it must run after the concrete FromJson is done. It checks how many rows there
 * are, not what they contain.
 */
#include "game/configs/WeaponConfig.h"

#include <string>

#include "game/configs/ConfigJson.h"
#include "game/configs/LaserWeaponConfig.h"
#include "game/configs/MachinegunWeaponConfig.h"
#include "game/configs/RocketWeaponConfig.h"
#include "game/configs/SawWeaponConfig.h"

namespace Morvane::Configs {

namespace {

// The weapon type a concrete configuration class is made for.
WeaponType ClassWeaponType(const WeaponConfig& config) {
    // dynamic_cast on a pointer yields null for a mismatch, so the first class that fits decides.
    // A class outside these four gives Unknown, which turns off the mismatch check in Validate.
    if (dynamic_cast<const MachinegunWeaponConfig*>(&config)) return WeaponType::Machinegun;
    if (dynamic_cast<const SawWeaponConfig*>(&config)) return WeaponType::Saw;
    if (dynamic_cast<const LaserWeaponConfig*>(&config)) return WeaponType::Laser;
    if (dynamic_cast<const RocketWeaponConfig*>(&config)) return WeaponType::Rocket;
    return WeaponType::Unknown;
}

}  // namespace

void WeaponConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    Type = ConfigJson::ReadWeaponType(json, "Type", context);
    // An absent or null Color leaves the optional as it was; white is the fallback passed along
    // when no colour was set before.
    if (auto color = json.find("Color"); color != json.end() && !color->is_null())
        Color = ConfigJson::ReadColor(json, "Color", context, Color.value_or(engine::Color::white()));
    Icon = context.Field<std::string>(json, "Icon", Icon);
    Damage = context.Field<int>(json, "Damage", Damage);
    DelayBetweenAttacks = context.Field<float>(json, "DelayBetweenAttacks", DelayBetweenAttacks);
    Health = context.Field<int>(json, "Health", Health);
    BaseDamage = context.Field<float>(json, "BaseDamage", BaseDamage);
}

void WeaponConfig::Validate(engine::AssetContext& context) const {
    WeaponType expected = ClassWeaponType(*this);
    // Unknown is handled first, so a missing type gives one message, not two. A file typed Saw but
    // loaded as a RocketWeaponConfig lands in the second branch.
    if (Type == WeaponType::Unknown) {
        context.Problem("Type", "missing weapon type");
    } else if (expected != WeaponType::Unknown && Type != expected) {
        context.Problem("Type", std::string(ConfigJson::WeaponTypeName(Type)) + " on a " +
                                    std::string(ConfigJson::WeaponTypeName(expected)) + " configuration");
    }
    if (AllParams().empty()) context.Problem("Params", "empty; the weapon has no row for any dice value");
    if (AllParams().size() > MAX_PARAMS)
        context.Problem("Params",
                        std::to_string(AllParams().size()) + " rows; at most " + std::to_string(MAX_PARAMS));
    // The negated form makes NaN a problem as well; Damage below is an int and needs no such care.
    if (!(DelayBetweenAttacks >= 0.01f && DelayBetweenAttacks <= 60))
        context.Problem("DelayBetweenAttacks", "must be 0.01 to 60 seconds");
    // Negative damage would heal a voxel, and a wall that heals never falls.
    if (!(BaseDamage >= 0 && BaseDamage <= WeaponParams::MAX_ADDED_DAMAGE))
        context.Problem("BaseDamage", "must be 0 to " + std::to_string(int(WeaponParams::MAX_ADDED_DAMAGE)));
    if (Damage < 0 || Damage > WeaponParams::MAX_ADDED_DAMAGE)
        context.Problem("Damage", "must be 0 to " + std::to_string(int(WeaponParams::MAX_ADDED_DAMAGE)));
}

}  // namespace Morvane::Configs

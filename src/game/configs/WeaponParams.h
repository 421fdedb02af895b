#pragma once

#include "engine/core/assets/AssetDatabase.h"

namespace Morvane::Configs {

/// One row of a weapon's parameters, chosen by the dice value.
class WeaponParams {
  public:
    static constexpr int MAX_COUNT_BULLETS = 100;
    static constexpr float MAX_ADDED_DAMAGE = 1000000;

    virtual ~WeaponParams() = default;

    /// The dice value this row applies to (only the machine gun looks rows up by it).
    int DiceNumber = 0;
    /// Added to the weapon's BaseDamage per projectile.
    float AddedDamage = 0;
    /// Projectiles per shot.
    int CountBullets = 1;

    virtual void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    virtual void Validate(engine::AssetContext& context) const;
};

}  // namespace Morvane::Configs

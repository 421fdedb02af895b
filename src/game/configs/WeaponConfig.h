#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/math/Color.h"
#include "game/configs/WeaponParams.h"
#include "game/configs/WeaponType.h"

namespace Morvane::Configs {

/// A weapon and its parameter rows by dice value. Files name the concrete weapon in "$type"
/// ("MachinegunWeaponConfig", "SawWeaponConfig", "LaserWeaponConfig", "RocketWeaponConfig").
class WeaponConfig {
  public:
    /// Most parameter rows a weapon may have.
    static constexpr size_t MAX_PARAMS = 256;

    virtual ~WeaponConfig() = default;

    WeaponType Type = WeaponType::Unknown;
    /// The weapon kind's colour wherever it shows: grid cells, dice, screens. Empty when the file gives
    /// none (a content error).
    std::optional<engine::Color> Color;
    /// Sprite name of the weapon picture.
    std::string Icon;
    /// Flat damage of one laser tick per voxel hit.
    int Damage = 1;
    /// Seconds between two laser ticks.
    float DelayBetweenAttacks = 0.5f;
    /// Stored only; nothing reads it.
    int Health = 1;
    /// Damage of one projectile before the row's AddedDamage.
    float BaseDamage = 0;

    /// The parameter row for a dice value; nullptr when the weapon has no rows. The rows live as long
    /// as this configuration.
    virtual const WeaponParams* GetParams(int diceNumber) const = 0;

    /// GetParams(diceNumber) as a T; nullptr when there is no row; throws std::bad_cast when the row
    /// is of another parameter type.
    template <class T>
    const T* GetParams(int diceNumber) const {
        const WeaponParams* row = GetParams(diceNumber);
        if (row == nullptr) return nullptr;
        if (auto* typed = dynamic_cast<const T*>(row)) return typed;
        throw std::bad_cast();
    }

    /// Every row in list order.
    virtual std::vector<const WeaponParams*> AllParams() const = 0;

    virtual void FromJson(const engine::ordered_json& json, engine::AssetContext& context);
    virtual void Validate(engine::AssetContext& context) const;

  protected:
    /// The row at index diceNumber - 1, clamped into the list; nullptr for an empty list.
    template <class Row>
    static const WeaponParams* PositionalRow(const std::vector<Row>& rows, int diceNumber) {
        if (rows.empty()) return nullptr;
        long index = static_cast<long>(diceNumber) - 1;
        if (index < 0) index = 0;
        if (index >= static_cast<long>(rows.size())) index = static_cast<long>(rows.size()) - 1;
        return &rows[static_cast<size_t>(index)];
    }
    template <class Row>
    static std::vector<const WeaponParams*> RowPointers(const std::vector<Row>& rows) {
        std::vector<const WeaponParams*> out;
        for (const Row& row : rows) out.push_back(&row);
        return out;
    }
};

}  // namespace Morvane::Configs

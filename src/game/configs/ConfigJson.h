#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "game/configs/CardType.h"
#include "game/configs/WeaponType.h"

namespace Morvane::Configs {

/// Field readers shared by the configuration records. Enumerations are written either as their name
/// ("Laser") or as their integer value; pairs as {"x": 4, "y": 4}; colours as {"r","g","b","a"} in 0..1.
class ConfigJson {
  public:
    static WeaponType ReadWeaponType(const engine::ordered_json& json, std::string_view field,
                                     engine::AssetContext& context);
    static CardType ReadCardType(const engine::ordered_json& json, std::string_view field,
                                 engine::AssetContext& context);
    static engine::Vector2Int ReadVector2Int(const engine::ordered_json& json, std::string_view field,
                                             engine::AssetContext& context);
    static engine::Color ReadColor(const engine::ordered_json& json, std::string_view field,
                                   engine::AssetContext& context, engine::Color defaultValue);
    static std::vector<int> ReadIntList(const engine::ordered_json& json, std::string_view field,
                                        engine::AssetContext& context);

    /// json[field] is an array of inline records of exactly type T (no "$type" needed); problems are
    /// reported under "field[i].".
    template <class T>
    static std::vector<T> ReadInlineList(const engine::ordered_json& json, std::string_view field,
                                         engine::AssetContext& context) {
        std::vector<T> out;
        for (auto& item : context.PolymorphicList<T>(json, field)) out.push_back(*item);
        return out;
    }

    static std::string_view WeaponTypeName(WeaponType type);
    static std::optional<WeaponType> ParseWeaponType(std::string_view name);
    static std::string_view CardTypeName(CardType type);
    static std::optional<CardType> ParseCardType(std::string_view name);
};

}  // namespace Morvane::Configs

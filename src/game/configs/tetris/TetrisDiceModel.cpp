/*
 * Loads one dice kind and checks the ranges its jump, shot and sides rely on. FromJson reads the
 * plain fields itself and leaves the sides to ReadSides, which drops entries that are not objects.
 * Validate then looks at the result, so a dropped side can show up again as a wrong side count.
 * Both report through the context and carry on after a problem.
 */
#include "game/configs/tetris/TetrisDiceModel.h"

#include <set>
#include <string>

#include "game/configs/ConfigJson.h"
#include "game/configs/dice/DiceEdgeConfig.h"

namespace Morvane::Tetris::Models {

namespace {

constexpr int SIDE_COUNT = 6;

// Returns an empty list when the key is absent, null or not an array. Only the last case is
// reported here, but Validate reports the missing sides in all three.
std::vector<DiceSideStats> ReadSides(const engine::ordered_json& json, engine::AssetContext& context) {
    std::vector<DiceSideStats> out;
    auto it = json.find("StartDiceStats");
    if (it == json.end() || it->is_null()) return out;
    if (!it->is_array()) {
        context.Problem("StartDiceStats", "expected an array of {\"Id\", \"Value\"}, got " +
                                              std::string(engine::Json::TypeName(*it)));
        return out;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& item = (*it)[i];
        const std::string where = "StartDiceStats[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            context.Problem(where,
                            "expected {\"Id\", \"Value\"}, got " + std::string(engine::Json::TypeName(item)));
            continue;
        }
        engine::JsonProblems problems;
        DiceSideStats side;
        // The fallback -1 lies outside 0 to 5, so a side without an Id is caught by Validate
        // instead of passing as side 0. The fallback 0 for Value is likewise below the minimum of
        // 1.
        side.Id = engine::Json::Get<int>(item, "Id", -1, &problems);
        side.Value = engine::Json::Get<int>(item, "Value", 0, &problems);
        for (const auto& line : problems) context.Problem(where, line);
        out.push_back(side);
    }
    return out;
}

}  // namespace

void TetrisDiceModel::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    WeaponType = Configs::ConfigJson::ReadWeaponType(json, "WeaponType", context);
    Material = context.Reference<Configs::MaterialConfig>(json, "Material");
    Icon = context.Field<std::string>(json, "Icon", Icon);
    Title = context.Field<std::string>(json, "Title", Title);
    JumpDuration = context.Field<float>(json, "JumpDuration", JumpDuration);
    JumpPower = context.Field<float>(json, "JumpPower", JumpPower);
    ShootDuration = context.Field<float>(json, "ShootDuration", ShootDuration);
    ShootScale = context.Field<float>(json, "ShootScale", ShootScale);
    AttackCooldown = context.Field<float>(json, "AttackCooldown", AttackCooldown);
    // Reset first, so a missing or null curve leaves no keys for Validate to find, rather than the
    // curve of an earlier read.
    JumpCurve = engine::AnimationCurve();
    if (auto curve = json.find("JumpCurve"); curve != json.end() && !curve->is_null()) {
        engine::JsonProblems problems;
        JumpCurve = engine::FromJson(*curve, &problems);
        for (const auto& line : problems) context.Problem("JumpCurve", line);
    }
    StartDiceStats = ReadSides(json, context);
}

void TetrisDiceModel::Validate(engine::AssetContext& context) const {
    if (WeaponType == ::Morvane::WeaponType::Unknown) context.Problem("WeaponType", "missing weapon type");
    // The range tests negate an inside test because every ordered comparison with NaN is false: a
    // NaN duration is reported here, while "below 0.05 or above 10" would let it pass.
    if (!(JumpDuration >= 0.05f && JumpDuration <= 10))
        context.Problem("JumpDuration", "must be 0.05 to 10 seconds");
    if (!(JumpPower >= 0 && JumpPower <= 100)) context.Problem("JumpPower", "must be 0 to 100");
    if (!(ShootDuration >= 0 && ShootDuration <= 10))
        context.Problem("ShootDuration", "must be 0 to 10 seconds");
    if (!(ShootScale >= 0.1f && ShootScale <= 10)) context.Problem("ShootScale", "must be 0.1 to 10");
    if (!(AttackCooldown >= 0 && AttackCooldown <= 60))
        context.Problem("AttackCooldown", "must be 0 to 60 seconds");
    if (JumpCurve.Keys().empty()) context.Problem("JumpCurve", "missing; the jump needs a height profile");

    // Cards address the sides by the ids 0 to 5, and each jump lands on a side of another id.
    if (StartDiceStats.size() != static_cast<size_t>(SIDE_COUNT))
        context.Problem("StartDiceStats", std::to_string(StartDiceStats.size()) + " sides; a dice has " +
                                              std::to_string(SIDE_COUNT));
    // Receives only ids in range, because an id outside it never reaches the insert: ids 0, 0, 7
    // leave just {0}, with one message for the repeat and one for the 7.
    std::set<int> ids;
    for (size_t i = 0; i < StartDiceStats.size(); ++i) {
        const DiceSideStats& side = StartDiceStats[i];
        const std::string where = "StartDiceStats[" + std::to_string(i) + "]";
        if (side.Id < 0 || side.Id >= SIDE_COUNT)
            context.Problem(where + ".Id", std::to_string(side.Id) + " is not a side id 0 to 5");
        else if (!ids.insert(side.Id).second)
            context.Problem(where + ".Id", "side " + std::to_string(side.Id) + " is listed twice");
        if (side.Value < 1 || side.Value > Configs::DiceEdgeConfig::MAX_NUMBER)
            context.Problem(where + ".Value",
                            "must be 1 to " + std::to_string(Configs::DiceEdgeConfig::MAX_NUMBER));
    }
    // Six sides that all have id 2 pass the count test but leave a single id here. An empty list
    // is already covered by the count message.
    if (!StartDiceStats.empty() && ids.size() < 2)
        context.Problem("StartDiceStats", "fewer than two distinct side ids; the dice could never jump");
}

}  // namespace Morvane::Tetris::Models

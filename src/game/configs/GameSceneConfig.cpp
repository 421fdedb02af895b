/*
 * Reads the tuning shared by the game scenes and checks that it lies in usable ranges. FromJson
 * passes each field's current value as the fallback, so a key left out keeps the default from the
 * class. Reading reports values of the wrong shape, while Validate judges ranges and the relations
 * between fields, so it belongs after FromJson. Problems are collected in the context rather than
 * thrown, which lets one load list them together. Derived scene configs can reuse the protected
 * vector readers for fields of their own.
 */
#include "game/configs/GameSceneConfig.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

namespace {

// N finite floats in a list, or nothing (the field is then reported).
template <size_t N>
bool ReadNumbers(const engine::ordered_json& json, const char* field, engine::AssetContext& context,
                 float (&parts)[N]) {
    auto it = json.find(field);
    // An absent field is not a problem; the caller silently keeps its default.
    if (it == json.end()) return false;
    // An explicit null or a list of the wrong length fails here, and the loop then never indexes
    // into it.
    bool ok = it->is_array() && it->size() == N;
    // Stops at the first bad item, so a field is reported once however many of its items are
    // wrong.
    for (size_t i = 0; ok && i < N; ++i) {
        const auto& item = (*it)[i];
        // A double beyond a float's range would turn into an infinity.
        ok = item.is_number() && std::isfinite(item.get<double>()) &&
             std::fabs(item.get<double>()) <= std::numeric_limits<float>::max();
        // On failure the earlier parts may already be written, which is why callers must ignore
        // the array when the result is false.
        if (ok) parts[i] = item.get<float>();
    }
    if (!ok) context.Problem(field, "must be a list of " + std::to_string(N) + " numbers");
    return ok;
}

}  // namespace

engine::Vector3 GameSceneConfig::ReadVector3(const engine::ordered_json& json, const char* field,
                                             engine::AssetContext& context, engine::Vector3 value) {
    // Left uninitialised on purpose of the contract above: it is read only when ReadNumbers
    // returned true. A vector is taken whole or not at all, so [1, 2, "a"] keeps all three old
    // components.
    float p[3];
    return ReadNumbers(json, field, context, p) ? engine::Vector3{p[0], p[1], p[2]} : value;
}

engine::Vector2 GameSceneConfig::ReadVector2(const engine::ordered_json& json, const char* field,
                                             engine::AssetContext& context, engine::Vector2 value) {
    float p[2];
    return ReadNumbers(json, field, context, p) ? engine::Vector2{p[0], p[1]} : value;
}

// Limits each axis separately, so the allowed region is a cube, edges included, and not a sphere.
// A NaN component compares false and fails the check.
bool GameSceneConfig::Within(engine::Vector3 v, float limit) {
    return std::fabs(v.x) <= limit && std::fabs(v.y) <= limit && std::fabs(v.z) <= limit;
}

// A new field needs a line here with its own current value as fallback, and a range in Validate if
// it can be set too far. A second call on the same object would keep earlier values for keys the
// new JSON lacks.
void GameSceneConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    CameraOffset = ReadVector3(json, "CameraOffset", context, CameraOffset);
    CameraAngles = ReadVector3(json, "CameraAngles", context, CameraAngles);
    CameraFieldOfView = context.Field<float>(json, "CameraFieldOfView", CameraFieldOfView);
    CameraTopMargin = context.Field<float>(json, "CameraTopMargin", CameraTopMargin);
    CameraBottomMargin = context.Field<float>(json, "CameraBottomMargin", CameraBottomMargin);
    CameraSideMargin = context.Field<float>(json, "CameraSideMargin", CameraSideMargin);
    BackgroundColor = ConfigJson::ReadColor(json, "BackgroundColor", context, BackgroundColor);
    LightAngles = ReadVector3(json, "LightAngles", context, LightAngles);
    LightColor = ConfigJson::ReadColor(json, "LightColor", context, LightColor);
    LightIntensity = context.Field<float>(json, "LightIntensity", LightIntensity);
    AmbientColor = ConfigJson::ReadColor(json, "AmbientColor", context, AmbientColor);
    Shadows = context.Field<std::string>(json, "Shadows", Shadows);
    ShadowStrength = context.Field<float>(json, "ShadowStrength", ShadowStrength);
    ShadowDistance = context.Field<float>(json, "ShadowDistance", ShadowDistance);
    ShadowMapSize = context.Field<int>(json, "ShadowMapSize", ShadowMapSize);
    PlayerStart = ReadVector3(json, "PlayerStart", context, PlayerStart);
    WallsOrigin = ReadVector3(json, "WallsOrigin", context, WallsOrigin);
    DebrisLifetimeCap = context.Field<float>(json, "DebrisLifetimeCap", DebrisLifetimeCap);
    DebrisPoolSize = context.Field<int>(json, "DebrisPoolSize", DebrisPoolSize);
    VoxelPoolSize = context.Field<int>(json, "VoxelPoolSize", VoxelPoolSize);
    FlyPoolSize = context.Field<int>(json, "FlyPoolSize", FlyPoolSize);
    RerollPrice = context.Field<int>(json, "RerollPrice", RerollPrice);
    CoinSprite = context.Field<std::string>(json, "CoinSprite", CoinSprite);
    XpSprite = context.Field<std::string>(json, "XpSprite", XpSprite);
    LevelSprite = context.Field<std::string>(json, "LevelSprite", LevelSprite);
    LockSprite = context.Field<std::string>(json, "LockSprite", LockSprite);
    SoundOnSprite = context.Field<std::string>(json, "SoundOnSprite", SoundOnSprite);
    SoundOffSprite = context.Field<std::string>(json, "SoundOffSprite", SoundOffSprite);
    PauseSprite = context.Field<std::string>(json, "PauseSprite", PauseSprite);
    ArrowSprite = context.Field<std::string>(json, "ArrowSprite", ArrowSprite);
    CheckSprite = context.Field<std::string>(json, "CheckSprite", CheckSprite);
    PanelSprite = context.Field<std::string>(json, "PanelSprite", PanelSprite);
}

void GameSceneConfig::CheckSpriteName(const std::string& name, const char* field,
                                      engine::AssetContext& context) {
    constexpr size_t MAX_NAME = 64;
    bool ok = name.size() <= MAX_NAME;
    // The cast matters: passing a negative char to isalnum is undefined, and bytes of non-ASCII
    // text can be negative. Carrying ok along keeps a failed length check failed, and an empty
    // name passes because the loop does not run.
    for (char c : name) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (!ok) context.Problem(field, "must be a sprite name: up to 64 letters, digits and underscores");
}

// Runs through every check without stopping, so an author sees the whole list of problems at once.
// Float ranges are written as !(low <= value && value <= high) because a NaN then counts as out of
// range; the direct form, value < low || value > high, would let it through.
void GameSceneConfig::Validate(engine::AssetContext& context) const {
    constexpr float FAR = 1000;
    if (!Within(CameraOffset, FAR)) context.Problem("CameraOffset", "must stay within 1000 units");
    if (!Within(PlayerStart, FAR)) context.Problem("PlayerStart", "must stay within 1000 units");
    if (!Within(WallsOrigin, FAR)) context.Problem("WallsOrigin", "must stay within 1000 units");
    // The player drives along +z, so a wall at the same depth or behind could not be driven
    // towards. Equal z is rejected too; the defaults, 0 and 9, leave 9 units to cover.
    if (WallsOrigin.z <= PlayerStart.z)
        context.Problem("WallsOrigin", "must stand ahead of PlayerStart (larger z)");
    if (!(CameraFieldOfView >= 10 && CameraFieldOfView <= 150))
        context.Problem("CameraFieldOfView", "must be 10 to 150 degrees");
    // At most 0.4 a side means two opposite margins take 0.8 together, so at least 0.2 of the
    // screen remains for the framed level.
    for (auto [field, margin] :
         {std::pair{"CameraTopMargin", CameraTopMargin}, std::pair{"CameraBottomMargin", CameraBottomMargin},
          std::pair{"CameraSideMargin", CameraSideMargin}})
        if (!(margin >= 0 && margin <= 0.4f)) context.Problem(field, "must be 0 to 0.4 of the screen");
    if (!(LightIntensity >= 0 && LightIntensity <= 10)) context.Problem("LightIntensity", "must be 0 to 10");
    // The comparison is exact, so "map" in lower case is reported.
    if (Shadows != "Map" && Shadows != "Blob" && Shadows != "Off")
        context.Problem("Shadows", "must be \"Map\", \"Blob\" or \"Off\"");
    if (!(ShadowStrength >= 0 && ShadowStrength <= 1)) context.Problem("ShadowStrength", "must be 0 to 1");
    // The lower bound keeps the distance above zero, so the shadowed range in front of the camera
    // cannot be empty.
    if (!(ShadowDistance >= 5 && ShadowDistance <= 200))
        context.Problem("ShadowDistance", "must be 5 to 200");
    if (ShadowMapSize < 256 || ShadowMapSize > 4096) context.Problem("ShadowMapSize", "must be 256 to 4096");
    // Unlike the pool sizes, which may be 0, the lifetime cap must be positive.
    if (!(DebrisLifetimeCap >= 0.1f && DebrisLifetimeCap <= 30))
        context.Problem("DebrisLifetimeCap", "must be 0.1 to 30 seconds");
    if (DebrisPoolSize < 0 || DebrisPoolSize > 20000) context.Problem("DebrisPoolSize", "must be 0 to 20000");
    if (VoxelPoolSize < 0 || VoxelPoolSize > 20000) context.Problem("VoxelPoolSize", "must be 0 to 20000");
    if (FlyPoolSize < 0 || FlyPoolSize > 1000) context.Problem("FlyPoolSize", "must be 0 to 1000");
    if (RerollPrice < 0 || RerollPrice > 1000000) context.Problem("RerollPrice", "must be 0 to 1000000");
    // Pairs each name with its JSON key for the report. The pointers refer to this object's own
    // members, which outlive the loop, so no string is copied. A new sprite field needs an entry
    // here as well as in FromJson.
    const std::pair<const std::string*, const char*> sprites[] = {
        {&CoinSprite, "CoinSprite"},   {&XpSprite, "XpSprite"},           {&LevelSprite, "LevelSprite"},
        {&LockSprite, "LockSprite"},   {&SoundOnSprite, "SoundOnSprite"}, {&SoundOffSprite, "SoundOffSprite"},
        {&PauseSprite, "PauseSprite"}, {&ArrowSprite, "ArrowSprite"},     {&CheckSprite, "CheckSprite"},
        {&PanelSprite, "PanelSprite"},
    };
    for (const auto& [name, field] : sprites) CheckSpriteName(*name, field, context);
}

}  // namespace Morvane::Configs

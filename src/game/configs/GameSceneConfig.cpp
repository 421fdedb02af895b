#include "game/configs/GameSceneConfig.h"

#include <cmath>
#include <limits>
#include <string>

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

namespace {

// N finite floats in a list, or nothing (the field is then reported).
template <size_t N>
bool ReadNumbers(const engine::ordered_json& json, const char* field, engine::AssetContext& context,
                 float (&parts)[N]) {
    auto it = json.find(field);
    if (it == json.end()) return false;
    bool ok = it->is_array() && it->size() == N;
    for (size_t i = 0; ok && i < N; ++i) {
        const auto& item = (*it)[i];
        // A double beyond a float's range would turn into an infinity.
        ok = item.is_number() && std::isfinite(item.get<double>()) &&
             std::fabs(item.get<double>()) <= std::numeric_limits<float>::max();
        if (ok) parts[i] = item.get<float>();
    }
    if (!ok) context.Problem(field, "must be a list of " + std::to_string(N) + " numbers");
    return ok;
}

}  // namespace

engine::Vector3 GameSceneConfig::ReadVector3(const engine::ordered_json& json, const char* field,
                                             engine::AssetContext& context, engine::Vector3 value) {
    float p[3];
    return ReadNumbers(json, field, context, p) ? engine::Vector3{p[0], p[1], p[2]} : value;
}

engine::Vector2 GameSceneConfig::ReadVector2(const engine::ordered_json& json, const char* field,
                                             engine::AssetContext& context, engine::Vector2 value) {
    float p[2];
    return ReadNumbers(json, field, context, p) ? engine::Vector2{p[0], p[1]} : value;
}

bool GameSceneConfig::Within(engine::Vector3 v, float limit) {
    return std::fabs(v.x) <= limit && std::fabs(v.y) <= limit && std::fabs(v.z) <= limit;
}

void GameSceneConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    CameraOffset = ReadVector3(json, "CameraOffset", context, CameraOffset);
    CameraAngles = ReadVector3(json, "CameraAngles", context, CameraAngles);
    CameraFieldOfView = context.Field<float>(json, "CameraFieldOfView", CameraFieldOfView);
    CameraFitWidth = context.Field<float>(json, "CameraFitWidth", CameraFitWidth);
    BackgroundColor = ConfigJson::ReadColor(json, "BackgroundColor", context, BackgroundColor);
    LightAngles = ReadVector3(json, "LightAngles", context, LightAngles);
    LightColor = ConfigJson::ReadColor(json, "LightColor", context, LightColor);
    LightIntensity = context.Field<float>(json, "LightIntensity", LightIntensity);
    AmbientColor = ConfigJson::ReadColor(json, "AmbientColor", context, AmbientColor);
    PlayerStart = ReadVector3(json, "PlayerStart", context, PlayerStart);
    WallsOrigin = ReadVector3(json, "WallsOrigin", context, WallsOrigin);
    DebrisLifetimeCap = context.Field<float>(json, "DebrisLifetimeCap", DebrisLifetimeCap);
    DebrisPoolSize = context.Field<int>(json, "DebrisPoolSize", DebrisPoolSize);
    VoxelPoolSize = context.Field<int>(json, "VoxelPoolSize", VoxelPoolSize);
    FlyPoolSize = context.Field<int>(json, "FlyPoolSize", FlyPoolSize);
    RerollPrice = context.Field<int>(json, "RerollPrice", RerollPrice);
}

void GameSceneConfig::Validate(engine::AssetContext& context) const {
    constexpr float FAR = 1000;
    if (!Within(CameraOffset, FAR)) context.Problem("CameraOffset", "must stay within 1000 units");
    if (!Within(PlayerStart, FAR)) context.Problem("PlayerStart", "must stay within 1000 units");
    if (!Within(WallsOrigin, FAR)) context.Problem("WallsOrigin", "must stay within 1000 units");
    if (WallsOrigin.z <= PlayerStart.z)
        context.Problem("WallsOrigin", "must stand ahead of PlayerStart (larger z)");
    if (!(CameraFieldOfView >= 10 && CameraFieldOfView <= 150))
        context.Problem("CameraFieldOfView", "must be 10 to 150 degrees");
    if (!(CameraFitWidth >= 1 && CameraFitWidth <= 100))
        context.Problem("CameraFitWidth", "must be 1 to 100");
    if (!(LightIntensity >= 0 && LightIntensity <= 10)) context.Problem("LightIntensity", "must be 0 to 10");
    if (!(DebrisLifetimeCap >= 0.1f && DebrisLifetimeCap <= 30))
        context.Problem("DebrisLifetimeCap", "must be 0.1 to 30 seconds");
    if (DebrisPoolSize < 0 || DebrisPoolSize > 20000) context.Problem("DebrisPoolSize", "must be 0 to 20000");
    if (VoxelPoolSize < 0 || VoxelPoolSize > 20000) context.Problem("VoxelPoolSize", "must be 0 to 20000");
    if (FlyPoolSize < 0 || FlyPoolSize > 1000) context.Problem("FlyPoolSize", "must be 0 to 1000");
    if (RerollPrice < 0 || RerollPrice > 1000000) context.Problem("RerollPrice", "must be 0 to 1000000");
}

}  // namespace Morvane::Configs

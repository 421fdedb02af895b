#include "game/configs/DiceSceneConfig.h"

#include <cmath>

#include "game/configs/ConfigJson.h"

namespace Morvane::Configs {

namespace {

// [x, y, z] (or [x, y]) of finite numbers; anything else keeps the default and is reported.
template <class V, size_t N>
V ReadVector(const engine::ordered_json& json, const char* field, engine::AssetContext& context, V value) {
    auto it = json.find(field);
    if (it == json.end()) return value;
    if (!it->is_array() || it->size() != N) {
        context.Problem(field, "must be a list of " + std::to_string(N) + " numbers");
        return value;
    }
    float parts[N];
    for (size_t i = 0; i < N; ++i) {
        const auto& item = (*it)[i];
        if (!item.is_number() || !std::isfinite(item.get<double>())) {
            context.Problem(field, "must be a list of " + std::to_string(N) + " numbers");
            return value;
        }
        parts[i] = item.get<float>();
    }
    if constexpr (N == 3)
        return V{parts[0], parts[1], parts[2]};
    else
        return V{parts[0], parts[1]};
}

bool Within(engine::Vector3 v, float limit) {
    return std::fabs(v.x) <= limit && std::fabs(v.y) <= limit && std::fabs(v.z) <= limit;
}

}  // namespace

void DiceSceneConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    using engine::Vector2;
    using engine::Vector3;
    CameraOffset = ReadVector<Vector3, 3>(json, "CameraOffset", context, CameraOffset);
    CameraAngles = ReadVector<Vector3, 3>(json, "CameraAngles", context, CameraAngles);
    CameraFieldOfView = context.Field<float>(json, "CameraFieldOfView", CameraFieldOfView);
    CameraFitWidth = context.Field<float>(json, "CameraFitWidth", CameraFitWidth);
    BackgroundColor = ConfigJson::ReadColor(json, "BackgroundColor", context, BackgroundColor);
    LightAngles = ReadVector<Vector3, 3>(json, "LightAngles", context, LightAngles);
    LightColor = ConfigJson::ReadColor(json, "LightColor", context, LightColor);
    LightIntensity = context.Field<float>(json, "LightIntensity", LightIntensity);
    AmbientColor = ConfigJson::ReadColor(json, "AmbientColor", context, AmbientColor);
    PlayerStart = ReadVector<Vector3, 3>(json, "PlayerStart", context, PlayerStart);
    WallsOrigin = ReadVector<Vector3, 3>(json, "WallsOrigin", context, WallsOrigin);
    DiceView = context.Field<std::string>(json, "DiceView", DiceView);
    DiceAnimationDuration = context.Field<float>(json, "DiceAnimationDuration", DiceAnimationDuration);
    CellSize = ReadVector<Vector2, 2>(json, "CellSize", context, CellSize);
    DebrisLifetimeCap = context.Field<float>(json, "DebrisLifetimeCap", DebrisLifetimeCap);
    DebrisPoolSize = context.Field<int>(json, "DebrisPoolSize", DebrisPoolSize);
    VoxelPoolSize = context.Field<int>(json, "VoxelPoolSize", VoxelPoolSize);
    FlyPoolSize = context.Field<int>(json, "FlyPoolSize", FlyPoolSize);
    RerollPrice = context.Field<int>(json, "RerollPrice", RerollPrice);
}

void DiceSceneConfig::Validate(engine::AssetContext& context) const {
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
    if (DiceView != "NonPhysic" && DiceView != "Physic")
        context.Problem("DiceView", "must be \"NonPhysic\" or \"Physic\"");
    if (!(DiceAnimationDuration > 0 && DiceAnimationDuration <= 5))
        context.Problem("DiceAnimationDuration", "must be more than 0 and at most 5 seconds");
    if (!(CellSize.x >= 0.5f && CellSize.x <= 5 && CellSize.y >= 0.5f && CellSize.y <= 5))
        context.Problem("CellSize", "each spacing must be 0.5 to 5");
    if (!(DebrisLifetimeCap > 0 && DebrisLifetimeCap <= 30))
        context.Problem("DebrisLifetimeCap", "must be more than 0 and at most 30 seconds");
    if (DebrisPoolSize < 0 || DebrisPoolSize > 20000) context.Problem("DebrisPoolSize", "must be 0 to 20000");
    if (VoxelPoolSize < 0 || VoxelPoolSize > 20000) context.Problem("VoxelPoolSize", "must be 0 to 20000");
    if (FlyPoolSize < 0 || FlyPoolSize > 1000) context.Problem("FlyPoolSize", "must be 0 to 1000");
    if (RerollPrice < 0 || RerollPrice > 1000000) context.Problem("RerollPrice", "must be 0 to 1000000");
}

}  // namespace Morvane::Configs

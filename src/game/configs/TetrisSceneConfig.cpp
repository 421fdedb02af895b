#include "game/configs/TetrisSceneConfig.h"

namespace Morvane::Configs {

TetrisSceneConfig::TetrisSceneConfig() {
    // The field and its spawn points lie between the camera and the machine.
    CameraOffset = {0, 11, -13};
    CameraAngles = {42, 0, 0};
    CameraFieldOfView = 62;
}

void TetrisSceneConfig::FromJson(const engine::ordered_json& json, engine::AssetContext& context) {
    GameSceneConfig::FromJson(json, context);
    FieldOffset = ReadVector3(json, "FieldOffset", context, FieldOffset);
    BlockPoolSize = context.Field<int>(json, "BlockPoolSize", BlockPoolSize);
    PopupPoolSize = context.Field<int>(json, "PopupPoolSize", PopupPoolSize);
}

void TetrisSceneConfig::Validate(engine::AssetContext& context) const {
    GameSceneConfig::Validate(context);
    if (!Within(FieldOffset, 100)) context.Problem("FieldOffset", "must stay within 100 units of the player");
    if (BlockPoolSize < 0 || BlockPoolSize > 200) context.Problem("BlockPoolSize", "must be 0 to 200");
    if (PopupPoolSize < 0 || PopupPoolSize > 200) context.Problem("PopupPoolSize", "must be 0 to 200");
}

}  // namespace Morvane::Configs

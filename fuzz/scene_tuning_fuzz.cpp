// The Dice scene's tuning record and the resources configuration, each read from one asset text. The first
// input byte picks the record (even: the scene tuning, odd: the resources configuration); the rest is the
// text, served at that record's path.
//
// Invariants: no crash or undefined behaviour; every problem line is led by the file that was read; a
// load without problems gives values the scene can build with as they are (finite, within the bounds the
// content check promises) and resource entries that each name a resource.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/assets/AssetDatabase.h"
#include "framework/services/ResourceData.h"
#include "framework/services/ResourcesService.h"
#include "game/configs/DiceSceneConfig.h"

namespace {

using Morvane::Configs::DiceSceneConfig;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

bool Finite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(engine::Color c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

void CheckTuning(const DiceSceneConfig& t) {
    for (auto v : {t.CameraOffset, t.CameraAngles, t.LightAngles, t.PlayerStart, t.WallsOrigin})
        if (!Finite(v)) Fail("a clean tuning with a vector that is not finite");
    for (auto c : {t.BackgroundColor, t.LightColor, t.AmbientColor})
        if (!Finite(c)) Fail("a clean tuning with a colour that is not finite");
    if (!(t.WallsOrigin.z > t.PlayerStart.z)) Fail("a clean tuning with the walls behind the player");
    if (!(t.CameraFieldOfView >= 10 && t.CameraFieldOfView <= 150)) Fail("a clean tuning's field of view");
    for (float margin : {t.CameraTopMargin, t.CameraBottomMargin, t.CameraSideMargin})
        if (!(margin >= 0 && margin <= 0.4f)) Fail("a clean tuning's screen margin");
    if (!(t.LightIntensity >= 0 && t.LightIntensity <= 10)) Fail("a clean tuning's light intensity");
    if (t.DiceView != "NonPhysic" && t.DiceView != "Physic") Fail("a clean tuning's dice view");
    if (!(t.DiceAnimationDuration > 0 && t.DiceAnimationDuration <= 5)) Fail("a clean tuning's hop time");
    if (!(t.CellSize.x >= 0.5f && t.CellSize.x <= 5 && t.CellSize.y >= 0.5f && t.CellSize.y <= 5))
        Fail("a clean tuning's cell size");
    if (!(t.DebrisLifetimeCap > 0 && t.DebrisLifetimeCap <= 30)) Fail("a clean tuning's debris lifetime");
    if (t.DebrisPoolSize < 0 || t.DebrisPoolSize > 20000 || t.VoxelPoolSize < 0 || t.VoxelPoolSize > 20000 ||
        t.FlyPoolSize < 0 || t.FlyPoolSize > 1000)
        Fail("a clean tuning's pool size out of bounds");
    if (t.RerollPrice < 0 || t.RerollPrice > 1000000) Fail("a clean tuning's reroll price");
}

void CheckResources(const tamsel::ResourcesConfig& config) {
    for (const auto& entry : config.ResourcesDouble)
        if (entry.Id.empty()) Fail("a number resource without an id");
    for (const auto& entry : config.ResourcesString)
        if (entry.Id.empty()) Fail("a text resource without an id");
}

template <class T, class Check>
void LoadAs(const std::string& path, std::string_view text, Check check) {
    const std::string file = path + ".json";
    engine::AssetDatabase database([&](const std::string& name) -> std::optional<std::string> {
        if (name == file) return std::string(text);
        return std::nullopt;
    });
    auto record = database.Load<T>(path);
    if (record && database.Load<T>(path) != record) Fail("one path gave two instances");
    for (const auto& line : database.Problems())
        if (!line.starts_with(file + ": ")) Fail("problem line not led by its file: " + line);
    if (record && database.Problems().empty()) check(*record);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    engine::AssetDatabase::RegisterType<DiceSceneConfig, DiceSceneConfig>("DiceSceneConfig");
    engine::AssetDatabase::RegisterType<tamsel::ResourcesConfig, tamsel::ResourcesConfig>("ResourcesConfig");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        LoadAs<DiceSceneConfig>(DiceSceneConfig::PATH, text, CheckTuning);
    else
        LoadAs<tamsel::ResourcesConfig>(tamsel::ResourcesService::CONFIG_PATH, text, CheckResources);
    return 0;
}

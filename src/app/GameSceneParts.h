#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/math/Vector.h"

namespace engine {
class Transform;
}
namespace tamsel {
class UIService;
struct UIsConfig;
}  // namespace tamsel
namespace Morvane::Configs {
class BaseLevelConfig;
class GameConfig;
class GameSceneConfig;
}  // namespace Morvane::Configs
namespace Morvane::View {
class WallsSpawnerView;
struct WorldTuning;
}  // namespace Morvane::View

namespace Morvane::App {

/// The pieces every game scene builds alike: its tuning, the running game's configuration, light,
/// ground and walls, the camera riding with the player and framing the level, and the screens' canvas.
namespace GameSceneParts {

/// The scene's tuning at `path`; the built-in values (and a warning) when it cannot be used.
template <class Tuning>
std::shared_ptr<Tuning> LoadTuning(engine::AssetDatabase& database, const std::string& path,
                                   const char* sceneName) {
    auto tuning = database.Load<Tuning>(path);
    if (!tuning) {
        database.ReportProblems();
        engine::Debug::LogWarning(std::string(sceneName) +
                                  " scene: no usable tuning, playing with the built-in values");
        tuning = std::make_shared<Tuning>();
    }
    return tuning;
}

/// The running game's configuration; the one at `fallbackPath` when the scene was opened without a
/// game (the launcher then goes back to the boot scene, but the scene must still build).
std::shared_ptr<Configs::GameConfig> CurrentConfig(engine::AssetDatabase& database,
                                                   const std::string& fallbackPath);

void BuildLight(const Configs::GameSceneConfig& tuning);
/// The pools and caps the world's views use.
View::WorldTuning World(const Configs::GameSceneConfig& tuning);
/// Ground and walls under a "World" root; returns the walls' spawner view.
View::WallsSpawnerView* BuildWorld(const Configs::GameSceneConfig& tuning);
/// The level about to play: the saved level number's configuration; null without levels.
std::shared_ptr<Configs::BaseLevelConfig> LevelToPlay(const Configs::GameConfig& config);
/// Corners of the level's front wall in the player's space, where it stands at the start and once the
/// player has driven up to it.
std::vector<engine::Vector3> WallCorners(const Configs::GameSceneConfig& tuning,
                                         const Configs::GameConfig& config);
/// The camera riding with `player`, kept framing `framed` (points in the player's space) between the
/// tuning's screen margins at every window shape.
void BuildCamera(const Configs::GameSceneConfig& tuning, std::vector<engine::Vector3> framed,
                 engine::Transform* player);
/// The screens' canvas above the scene's own canvases, with the UI service showing `screens`, and above
/// it the notice that progress is not being saved.
tamsel::UIService* BuildScreens(std::shared_ptr<const tamsel::UIsConfig> screens);

}  // namespace GameSceneParts

}  // namespace Morvane::App

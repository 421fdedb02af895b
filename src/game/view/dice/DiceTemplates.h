#pragma once

#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Prefab.h"
#include "game/configs/WeaponType.h"

namespace engine {
class Transform;
}

namespace Morvane::View {

class DicePlayerView;
class DiceView;
class GridCellView;
class PlatformView;
class TouchControl;

/// Tuning of the Dice game's board as the scene asset gives it; distances in world units, times in
/// seconds.
struct DiceTuning {
    /// Spacing of the grid's cells along x and z.
    engine::Vector2 cellSize{1.1f, 1.1f};
    /// Edge of one tile.
    float tileSize = 1.0f;
    /// Edge of a dice model.
    float diceSize = 0.9f;
    float animationDuration = 0.7f;
    /// Thrown by physics instead of tweened.
    bool physicDice = false;
    /// Grid sizes with a platform each, in the order PlayerView searches them.
    std::vector<engine::Vector2Int> platformSizes{{3, 3}, {3, 4}, {4, 4}};
    /// The tap area's canvas order, below the screens.
    int touchCanvasOrder = -20;
    engine::Color unlockAvailableColor{0.45f, 0.9f, 0.4f, 1};
    engine::Color unlockUnavailableColor{0.95f, 0.35f, 0.3f, 1};
    engine::Color lockedColor{0.32f, 0.33f, 0.38f, 1};
    engine::Color hullColor{0.36f, 0.42f, 0.5f, 1};
    engine::Color wheelColor{0.16f, 0.17f, 0.2f, 1};
    engine::Color platformColor{0.25f, 0.28f, 0.33f, 1};
    engine::Color lightOffColor{0.12f, 0.12f, 0.14f, 1};
    float lightShowSeconds = 0.15f;
    float lightHideSeconds = 0.25f;
};

/// Builders of the Dice game's board objects from a DiceTuning.
class DiceTemplates {
  public:
    static constexpr int FACE_COUNT = 6;
    /// Outward direction of face i in the model's own axes.
    static engine::Vector3 FaceNormal(int face);
    /// Orientation of the model (Euler degrees, world space) that puts face i on top.
    static engine::Vector3 FaceAngles(int face);

    /// The dice model: tweened by default, thrown when tuning.physicDice.
    static engine::Prefab<DiceView> Dice(const DiceTuning& tuning);
    static engine::Prefab<GridCellView> Cell(const DiceTuning& tuning);
    /// A deck for `size` with its grid view, under `parent`.
    static PlatformView* Platform(const DiceTuning& tuning, engine::Vector2Int size,
                                  engine::Transform* parent);
    /// The machine: hull, wheels, turret mount, one platform per tuning.platformSizes and the dice
    /// template. Its weapons container is the scene's to add.
    static DicePlayerView* Player(const DiceTuning& tuning, engine::Transform* parent = nullptr);
    /// The tap area for the cells on its own full-screen canvas.
    static TouchControl* Touch(const DiceTuning& tuning);
    /// Corners of the board of a `size` grid with dice standing on it, in the machine's space.
    static std::vector<engine::Vector3> BoardCorners(const DiceTuning& tuning, engine::Vector2Int size);
};

}  // namespace Morvane::View

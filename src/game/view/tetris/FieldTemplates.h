#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Prefab.h"

namespace engine {
class Transform;
}
namespace Morvane::Tetris::Models {
class BlockModel;
class TetrisConfig;
class TetrisGridConfig;
}  // namespace Morvane::Tetris::Models

namespace Morvane::Tetris::View {

class BlockSpawner;
class BlockView;
class FieldView;
class LockedBlockView;
class TileView;

/// Looks of the Tetris field as the scene asset gives them; distances in world units.
struct FieldTuning {
    engine::Color tileColor{0.82f, 0.84f, 0.88f, 1};
    engine::Color occupiedColor{0.35f, 0.36f, 0.42f, 1};
    engine::Color selectedColor{0.45f, 0.85f, 0.45f, 1};
    engine::Color boardColor{0.25f, 0.28f, 0.33f, 1};
    engine::Color coverColor{0.3f, 0.3f, 0.34f, 1};
    engine::Color spawnPlaneColor{0.4f, 0.44f, 0.5f, 1};
    engine::Color spawnSelectedColor{0.95f, 0.8f, 0.25f, 1};
    /// Height of a block's cells.
    float blockHeight = 0.35f;
    /// Spawn points along the near edge, and their depth in the field's space (beyond Z_NEAR, so
    /// blocks there lean like waiting blocks).
    int spawnPointCount = 3;
    float spawnDepth = -3.4f;
    /// Free blocks the pool makes up front.
    int poolSize = 8;
};

/// Builders of the Tetris field's objects. Shapes are modelled from their cells: the central cell at
/// the shape child's origin and one cell per checkpoint, laid flat when the child turns by ANGLE_FAR.
class FieldTemplates {
  public:
    static engine::Prefab<TileView> Tile(const FieldTuning& tuning);
    /// A block carrying one child per shape of `config`, for a field with that spacing.
    static engine::Prefab<BlockView> Block(const FieldTuning& tuning, const Models::TetrisConfig& config,
                                           float spacing);
    /// A cover carrying one child per lock shape of `grid`.
    static engine::Prefab<LockedBlockView> Cover(const FieldTuning& tuning,
                                                 const Models::TetrisGridConfig& grid);
    /// The field view with its board, cell and cover templates and one dice placement per column
    /// along the far edge, under `parent`; not yet built (Init).
    static FieldView* Field(const FieldTuning& tuning, std::shared_ptr<const Models::TetrisGridConfig> grid,
                            engine::Transform* parent = nullptr);
    /// Corners of what the field shows, in the field's space: its board with the spawn points, the
    /// dice along its far edge and a block held above it.
    static std::vector<engine::Vector3> FieldCorners(const FieldTuning& tuning,
                                                     const Models::TetrisGridConfig& grid);
    /// The spawner with its spawn points on the near side of `field` and its pool of blocks.
    static BlockSpawner* Spawner(const FieldTuning& tuning,
                                 std::shared_ptr<const Models::TetrisConfig> config, FieldView* field);
};

}  // namespace Morvane::Tetris::View

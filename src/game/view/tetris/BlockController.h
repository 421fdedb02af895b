#pragma once

#include "engine/core/Event.h"
#include "engine/core/Hook.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Transform.h"
#include "game/logic/tetris/IFieldBlock.h"

namespace Morvane {
struct BlockVariant;
}
namespace Morvane::Tetris::View {
class BlockView;
class FieldView;
class TileView;
struct SpawnPoint;
}  // namespace Morvane::Tetris::View

namespace Morvane::Tetris::Logic {

/// Drag and place of one bought block. A press by any pointer (mouse or finger) on the block's root
/// collider selects it, and only that pointer's release ends the drag. While held the block tilts
/// with its depth over the field and snaps to the cell under it; on release it merges, parks on a free
/// spawn point, takes the cells it fits, or goes back where it came from.
class BlockController : public IBlockController {
  public:
    /// Local depths in the field's space, and the shape child's lean about x (degrees) there: the
    /// spawn side leans at ANGLE_NEAR, the field lies flat at ANGLE_FAR.
    static constexpr float Z_NEAR = -2.8f;
    static constexpr float Z_FAR = -1.5f;
    static constexpr float ANGLE_NEAR = -117;
    static constexpr float ANGLE_FAR = -90;
    /// Height of a held shape above the field, in world units.
    static constexpr float LIFT_HEIGHT = 2.4f;
    /// Root scale off a spawn point.
    static constexpr float FIELD_SCALE = 0.9f;
    /// The snapping ray starts this far above the probed point.
    static constexpr float RAY_HEIGHT = 10;
    /// The pulse when a dice counts the block: seconds (unscaled) and peak factor.
    static constexpr float PULSE_SECONDS = 0.2f;
    static constexpr float PULSE_SCALE = 1.3f;

    /// The field view comes from the injection service, now or at the next Reset.
    BlockController(engine::Transform* transform, int fieldMask, int spawnMask, int obstacleMask);

    /// The block left play; the owning view returns itself to its pool.
    engine::Event<> OnRemoved;

    /// Class-wide hooks, each answered by the scene's block spawner. Without it nothing is highlighted,
    /// nothing merges and no spawn point takes a block.
    static inline engine::Hook<void(engine::Transform*, BlockController*)> OnHoverSpawnPoint;
    static inline engine::Hook<bool(BlockController*, engine::Transform*)> OnMerge;
    static inline engine::Hook<View::SpawnPoint*(engine::Transform*)> OnReleasedOnSpawnPoint;
    /// A free spawn point, for a field block that cannot go back to its cells.
    static inline engine::Hook<View::SpawnPoint*()> OnNeedFreeSpawnPoint;

    /// Tilt of the shape child at root local depth `z` in the field's space.
    static float TiltAngle(float z);

    ITile* CentralTile() const override;
    const Models::BlockModel* Model() const override;
    void OnShoot() override;

    bool IsDragging() const { return _isDragging; }
    bool IsSelected() const { return _isSelected; }
    bool IsPlaced() const { return _isPlaced; }
    /// The last fit test passed.
    bool IsValidatePosition() const { return _isValidatePosition; }
    View::SpawnPoint* SpawnPoint() const { return _spawnPoint; }
    BlockVariant* CurrentVariant() const { return _currentVariant; }
    View::TileView* CentralTileView() const;
    engine::Transform* Root() const { return _transform; }

    /// Forgets every state of an earlier use: a pooled block starts waiting for its new spawn point.
    void Reset();
    /// Polled every frame: selects the block when a pointer went down on it this frame.
    void OnMouseDown();
    /// Every frame while selected and play runs: tilt, spawn point highlight, and the pick-up of a
    /// placed block.
    void OnMouseHold(View::BlockView& view);
    /// Every frame while dragging and play runs: repaint and snap under the pointer.
    void Moving(View::BlockView& view);
    /// The release; nothing for a block that is not selected. While the time scale is 0 it neither
    /// merges nor parks: the block is placed where it stands when it fits there, else returned.
    void OnMouseUp(View::BlockView& view);
    /// Releases once the pressing pointer is up, cancelled (then the block returns) or gone, paused or
    /// not, so a later press with the same pointer id never takes the block over.
    void CheckRelease(View::BlockView& view);
    /// Parks the block on `spawnPoint`.
    void SetSpawnPoint(View::SpawnPoint* spawnPoint);
    /// Takes the block out of play: its spawn point and cells are freed, OnRemoved is raised.
    void RemoveBlock();
    void SetVariant(BlockVariant* variant) { _currentVariant = variant; }
    /// A placed block shows its normal look when some dice reaches it (OnPlaced), else its gray look;
    /// without an OnPlaced handler it keeps the look it has.
    void RefreshLook();

  private:
    View::BlockView* OwnView() const;
    bool IsOnSpawnAnchor() const;
    /// Screen position of the pressing pointer, or of its last frame.
    engine::Vector2 PointerPosition() const;
    engine::Vector3 GetMouseWorldPos() const;
    engine::Transform* RaycastToSpawnPoint() const;
    View::TileView* RaycastToTile(engine::Vector3 origin, engine::Transform*& hitTransform) const;
    void SetPosition(engine::Vector3 origin, View::BlockView& view);
    void PlaceBlock(View::BlockView& view);
    void ResetBlockPosition(View::BlockView& view);
    /// Places the block on the first cells of the field, column by column, where it fits now.
    bool PlaceOnFreeCells(View::BlockView& view);
    void SetChildAngle(float angle);
    void RepaintField();

    engine::Ref<View::FieldView> _fieldView;
    bool _isDragging = false;
    bool _isSelected = false;
    bool _isPlaced = false;
    bool _isValidatePosition = false;
    engine::Vector3 _mouseOffset;
    engine::Vector3 _localStartPoint;
    int _fieldMask;
    int _spawnMask;
    int _obstacleMask;
    engine::Transform* _transform;
    View::SpawnPoint* _spawnPoint = nullptr;
    BlockVariant* _currentVariant = nullptr;
    engine::Ref<View::TileView> _centralTile;
    /// The pointer that pressed the block; -1 while not selected.
    int _pointerId = -1;
    engine::Vector2 _pointerPosition;
};

}  // namespace Morvane::Tetris::Logic

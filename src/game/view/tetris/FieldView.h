#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Prefab.h"
#include "game/logic/tetris/FieldController.h"
#include "game/view/tetris/DicePlacement.h"
#include "game/view/tetris/LockedBlockView.h"
#include "game/view/tetris/TileView.h"

namespace Morvane::Tetris::Models {
class TetrisGridConfig;
}
namespace Morvane::Tetris::Logic {
class LockState;
}

namespace Morvane::Tetris::View {

class BlockView;

/// The field of the Tetris scene: builds its cells, their FieldController, and the covers of the locks
/// still closed, and owns the field's unlock state. Registers nothing itself; the player view makes it
/// known to the injection service.
class FieldView : public engine::Component {
  public:
    FieldView();
    ~FieldView() override;

    /// Builds the cells column by column and the covers of the locks that are not open (replacing an
    /// earlier build).
    void Init();
    /// Fit test and tint of the block's shape on its last snapped cell.
    bool DrawSelection(BlockView& blockView);
    void ToggleBox(BaseBlockView* blockView, const BlockVariant* variant, TileView* centralTile, bool value);
    void ShowAvailableTiles();
    /// Works out again the look of every placed block (reached by some dice or gray): after a place, a
    /// pick-up, a new dice or an opened lock.
    void RefreshLooks();
    /// The anchor of the dice that comes after `diceID` placed dice; null past the placements present.
    const DicePlacement* GetNextDicePlacement(int diceID) const;

    /// Null before Init.
    Logic::FieldController* Controller() const { return _controller.get(); }
    Logic::LockState* Locks() const { return _lockState.get(); }
    /// The cell at column x, row y; null outside the field or before Init.
    TileView* Tile(int x, int y) const;
    /// Covers still on the field.
    std::vector<LockedBlockView*> Covers() const;

    // Content, set by the scene's builder.
    std::shared_ptr<const Models::TetrisGridConfig> GridConfig;
    engine::Prefab<TileView> tilePrefab;
    engine::Prefab<LockedBlockView> lockedBlockPrefab;
    std::vector<DicePlacement> dicePlacements;

  protected:
    void OnDestroy() override;

  private:
    void InitLockedTiles();
    void Clear();

    std::unique_ptr<Logic::FieldController> _controller;
    std::vector<std::vector<engine::Ref<TileView>>> _tiles;
    std::vector<engine::Ref<LockedBlockView>> _covers;
    std::unique_ptr<Logic::LockState> _lockState;
    engine::ScopedSubscription _openedSubscription;
};

}  // namespace Morvane::Tetris::View

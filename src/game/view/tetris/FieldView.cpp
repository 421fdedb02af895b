/*
 * Builds the cells and covers from GridConfig and passes requests about them on to the
 * FieldController. Init clears the old build, makes the cells, then the controller over them, then
 * the lock state and covers, and last marks the available cells. Cells are held as [column][row]
 * throughout. Calls made before Init, or without a grid, find no controller and do nothing.
 */
#include "game/view/tetris/FieldView.h"

#include <algorithm>

#include "engine/core/scene/GameObject.h"
#include "game/configs/tetris/TetrisGridConfig.h"
#include "game/logic/tetris/LockState.h"
#include "game/view/tetris/BlockController.h"
#include "game/view/tetris/BlockView.h"

namespace Morvane::Tetris::View {

FieldView::FieldView() = default;
FieldView::~FieldView() = default;

void FieldView::Init() {
    Clear();
    if (!GridConfig) return;
    // A negative count would turn into a huge size in the casts below.
    const int cols = std::max(0, GridConfig->ColCount), rows = std::max(0, GridConfig->RowCount);
    std::vector<std::vector<Logic::ITile*>> field(static_cast<size_t>(cols),
                                                  std::vector<Logic::ITile*>(static_cast<size_t>(rows)));
    _tiles.assign(size_t(cols), std::vector<engine::Ref<TileView>>(size_t(rows)));
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y) {
            TileView* tile = engine::Instantiate(tilePrefab, GetTransform());
            // A cell that could not be made stays null in both tables, so their readers have to
            // allow for gaps.
            if (!tile) continue;
            tile->Init(float(x), float(y), GridConfig->Spacing);
            _tiles[size_t(x)][size_t(y)] = tile;
            field[size_t(x)][size_t(y)] = tile;
        }
    _controller = std::make_unique<Logic::FieldController>(std::move(field), cols, rows);
    InitLockedTiles();
    ShowAvailableTiles();
}

void FieldView::InitLockedTiles() {
    _lockState = std::make_unique<Logic::LockState>(GridConfig);
    _lockState->Init();
    // OnOpened is shared by all covers, so one subscription serves the whole field.
    _openedSubscription = LockedBlockView::OnOpened.Subscribe(this, [this](int lockId) {
        if (_lockState) _lockState->OnBlockOpened(lockId);
    });
    for (const auto& lock : GridConfig->LockData) {
        if (_lockState->IsUnlocked(lock.ID)) continue;
        TileView* centre = Tile(lock.ColIndex, lock.RowIndex);
        if (!centre) continue;  // the content check reports locks outside the field
        LockedBlockView* cover = engine::Instantiate(lockedBlockPrefab, GetTransform());
        if (!cover) continue;
        cover->Init(lock, centre,
                    [this](BaseBlockView* block, const BlockVariant* variant, TileView* tile, bool value) {
                        ToggleBox(block, variant, tile, value);
                        ShowAvailableTiles();
                        // Only when a cover gives up its cells (value false) are the placed
                        // blocks' looks worked out again.
                        if (!value) RefreshLooks();
                    });
        _covers.emplace_back(cover);
    }
}

bool FieldView::DrawSelection(BlockView& blockView) {
    auto* controller = blockView.Controller();
    if (!_controller || !controller) return false;
    return _controller->DrawSelection(controller->CentralTile(), controller->Model());
}

void FieldView::ToggleBox(BaseBlockView* blockView, const BlockVariant* variant, TileView* centralTile,
                          bool value) {
    if (!_controller || !variant) return;
    _controller->ToggleBox(blockView, variant->Model.get(), centralTile, value);
}

void FieldView::ShowAvailableTiles() {
    if (_controller) _controller->ShowAvailableTiles();
}

void FieldView::RefreshLooks() {
    // A block lies on several cells: one covering four is met four times but refreshed once. Cells
    // under a cover fail the cast to BlockView and are skipped.
    std::vector<Logic::BlockController*> seen;
    for (const auto& column : _tiles)
        for (const auto& tile : column) {
            if (!tile) continue;
            auto* block = dynamic_cast<BlockView*>(tile->BlockView());
            Logic::BlockController* controller = block ? block->Controller() : nullptr;
            if (!controller || std::find(seen.begin(), seen.end(), controller) != seen.end()) continue;
            seen.push_back(controller);
            controller->RefreshLook();
        }
}

const DicePlacement* FieldView::GetNextDicePlacement(int diceID) const {
    // With five placements, ids 0 to 4 give an anchor and 5 gives null, as does a placement whose
    // Point is gone.
    if (diceID < 0 || diceID >= static_cast<int>(dicePlacements.size())) return nullptr;
    const DicePlacement& placement = dicePlacements[size_t(diceID)];
    return placement.Point ? &placement : nullptr;
}

TileView* FieldView::Tile(int x, int y) const {
    if (x < 0 || y < 0 || size_t(x) >= _tiles.size() || size_t(y) >= _tiles[size_t(x)].size()) return nullptr;
    return _tiles[size_t(x)][size_t(y)].Get();
}

std::vector<LockedBlockView*> FieldView::Covers() const {
    std::vector<LockedBlockView*> covers;
    for (const auto& cover : _covers)
        if (cover && cover->GetGameObject()->ActiveInHierarchy() && !cover->IsDestroying())
            covers.push_back(cover.Get());
    return covers;
}

void FieldView::Clear() {
    // Unsubscribed first, so no opened cover reaches a lock state that is being disposed.
    _openedSubscription.Reset();
    if (_lockState) _lockState->Dispose();
    _lockState.reset();
    for (auto& cover : _covers)
        if (cover) engine::Object::Destroy(cover->GetGameObject());
    _covers.clear();
    for (auto& column : _tiles)
        for (auto& tile : column)
            if (tile) engine::Object::Destroy(tile->GetGameObject());
    _tiles.clear();
    _controller.reset();
}

// Ends the class-wide subscription and the lock state; the cells and covers are children of this
// object and are not destroyed one by one as in Clear.
void FieldView::OnDestroy() {
    _openedSubscription.Reset();
    if (_lockState) _lockState->Dispose();
    _lockState.reset();
}

}  // namespace Morvane::Tetris::View

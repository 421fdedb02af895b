#include "app/TetrisAutoplay.h"

#include <map>
#include <set>

#include "engine/core/input/Input.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "game/configs/tetris/BlockModel.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/logic/tetris/FieldController.h"
#include "game/logic/tetris/ITetrisPlayerView.h"
#include "game/logic/tetris/TetrisDiceController.h"
#include "game/logic/tetris/TetrisPlayerController.h"
#include "game/ui/tetris/BuyBlockButton.h"
#include "game/view/tetris/BlockController.h"
#include "game/view/tetris/BlockSpawner.h"
#include "game/view/tetris/BlockView.h"
#include "game/view/tetris/FieldView.h"
#include "game/view/tetris/LockedBlockView.h"
#include "game/view/tetris/TileView.h"

namespace Morvane::App {

namespace {

using Tetris::Logic::BlockController;
using Tetris::Logic::IBlockController;
using Tetris::View::BlockView;
using Tetris::View::TileView;

// Frames a finger takes from the block to its target, and the snap corrections allowed after that.
constexpr int DRAG_FRAMES = 10;
constexpr int MAX_CORRECTIONS = 12;

template <class T>
T* FirstOf() {
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
        for (auto* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
            if (auto found = root->GetComponentsInChildren<T>(); !found.empty()) return found.front();
    return nullptr;
}

std::optional<engine::Vector2> ToScreen(engine::Vector3 world) {
    auto* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    engine::Vector3 p = camera->WorldToScreenPoint(world);
    if (p.z <= 0) return std::nullopt;
    return engine::Vector2{p.x, p.y};
}

// Blocks some dice counts now.
std::set<const IBlockController*> Chained(const Tetris::Logic::TetrisPlayerController& player) {
    std::set<const IBlockController*> chained;
    for (const auto& dice : player.Dices())
        if (dice)
            for (auto* block : dice->GetBlocks(dice->HeadBlock())) chained.insert(block);
    return chained;
}

// How good a place `centre` is for `model`: 0 when the shape does not fit or no dice would count
// it; more for the head cell of a dice column, and more for higher rows.
int PlaceScore(Tetris::Logic::FieldController& field, Tetris::Logic::ITile* centre,
               const Tetris::Models::BlockModel* model, const std::set<int>& diceColumns,
               const std::set<const IBlockController*>& chained) {
    auto tiles = field.GetTiles(centre, model);
    if (tiles.empty()) return 0;
    int score = 0;
    const int top = field.RowCount() - 1;
    for (auto* tile : tiles) {
        if (!tile->IsFree()) return 0;
        int x = static_cast<int>(tile->Position().x), y = static_cast<int>(tile->Position().y);
        if (y == top && diceColumns.count(x)) score = std::max(score, 10);
        auto* above = field(x, y + 1);
        auto* block = above ? above->Block() : nullptr;
        if (block && block->Controller() && chained.count(block->Controller())) score = std::max(score, 5);
    }
    return score ? score + static_cast<int>(centre->Position().y) : 0;
}

}  // namespace

void TetrisAutoplay::TapAt(engine::Vector2 screen) {
    engine::Input::FeedPointerDown(0, screen);
    _tapRelease = screen;
}

bool TetrisAutoplay::StartDrag(BlockView* block, TileView* tile, engine::Transform* plane) {
    auto* controller = block ? block->Controller() : nullptr;
    if (!controller) return false;
    auto from = ToScreen(controller->Root()->Position());
    auto to = tile    ? ToScreen(tile->GetTransform()->Position())
              : plane ? ToScreen(plane->Position())
                      : std::nullopt;
    if (!from || !to) return false;
    Drag drag;
    drag.block = block;
    drag.tile = tile;
    drag.plane = plane;
    drag.pointer = *from;
    drag.goal = *to;
    _drag = drag;
    return true;
}

void TetrisAutoplay::Release() {
    engine::Input::FeedPointerUp(0, _drag->pointer);
    _drag.reset();
}

bool TetrisAutoplay::Frame() {
    if (_tapRelease) {
        engine::Input::FeedPointerUp(0, *_tapRelease);
        _tapRelease.reset();
        return true;
    }
    if (!_drag) return false;
    auto& d = *_drag;
    auto* block = d.block.Get();
    auto* controller = block ? block->Controller() : nullptr;
    if (!controller || (d.tile.Get() == nullptr && d.plane.Get() == nullptr)) {
        Release();
        return true;
    }
    if (d.frame == 0) {
        engine::Input::FeedPointerDown(0, d.pointer);
    } else if (d.frame <= DRAG_FRAMES) {
        float t = 1.0f / float(DRAG_FRAMES - d.frame + 1);
        d.pointer = d.pointer + (d.goal - d.pointer) * t;
        engine::Input::FeedPointerMove(0, d.pointer);
    } else if (auto* tile = d.tile.Get()) {
        if (controller->CentralTileView() == tile && controller->IsValidatePosition()) {
            ++_placed;
            Release();
            return true;
        }
        auto* variant = controller->CurrentVariant();
        auto* child = variant ? variant->Transform.Get() : nullptr;
        if (!child || d.corrections++ >= MAX_CORRECTIONS) {
            Release();
            return true;
        }
        // Steer by where the shape's central cell hangs now against the cell it should take.
        engine::Vector3 at = child->Position();
        engine::Vector3 want = tile->GetTransform()->Position();
        auto now = ToScreen({at.x, want.y, at.z});
        auto goal = ToScreen(want);
        if (now && goal) d.pointer = d.pointer + (*goal - *now);
        engine::Input::FeedPointerMove(0, d.pointer);
    } else {
        ++_merged;
        Release();
        return true;
    }
    ++d.frame;
    return true;
}

bool TetrisAutoplay::Act(Tetris::Logic::TetrisPlayerController& player) {
    if (_drag || _tapRelease) return true;
    auto* field = FirstOf<Tetris::View::FieldView>();
    auto* spawner = FirstOf<Tetris::View::BlockSpawner>();
    auto* fieldRules = field ? field->Controller() : nullptr;
    if (!field || !spawner || !fieldRules) return false;

    for (auto* cover : field->Covers())
        if (cover && cover->IsInteractable() && !cover->IsOpened())
            if (auto at = ToScreen(cover->GetTransform()->Position())) {
                ++_opened;
                TapAt(*at);
                return true;
            }

    std::set<int> diceColumns;
    for (const auto& dice : player.Dices())
        if (dice) diceColumns.insert(dice->ID());
    const auto chained = Chained(player);
    std::map<const Tetris::Models::BlockModel*, BlockView*> waitingByShape;
    const auto* shapes = player.TetrisView() ? player.TetrisView()->Config() : nullptr;
    bool freePoint = false;
    for (const auto& point : spawner->SpawnPoints()) {
        auto* controller = point.Block;
        if (!controller) {
            freePoint = true;
            continue;
        }
        auto* block =
            dynamic_cast<BlockView*>(controller->Root()->GetGameObject()->GetComponent<BlockView>());
        const auto* model = controller->Model();
        if (!block || !model) continue;
        // The best free place a dice would count it from.
        TileView* best = nullptr;
        int bestScore = 0;
        for (int x = 0; x < fieldRules->ColCount(); ++x)
            for (int y = 0; y < fieldRules->RowCount(); ++y) {
                int score = PlaceScore(*fieldRules, (*fieldRules)(x, y), model, diceColumns, chained);
                if (score > bestScore) bestScore = score, best = field->Tile(x, y);
            }
        if (best && StartDrag(block, best, nullptr)) return true;
        // Two equal shapes that merge: one goes onto the other's point.
        auto other = waitingByShape.find(model);
        if (other != waitingByShape.end() && shapes && shapes->GetNextModelIndex(model) >= 0) {
            auto* target = other->second->Controller()->SpawnPoint();
            auto* plane = target && target->backPlane ? target->backPlane->GetTransform() : nullptr;
            if (plane && StartDrag(block, nullptr, plane)) return true;
        }
        waitingByShape[model] = block;
    }

    auto* buy = FirstOf<Tetris::View::UI::BuyBlockButton>();
    auto* button = buy ? buy->button.Get() : nullptr;
    if (freePoint && button && button->IsInteractable() && button->GetGameObject()->ActiveInHierarchy())
        if (auto* rect = button->GetGameObject()->GetRectTransform()) {
            ++_bought;
            TapAt(rect->GetScreenRect().center());
            return true;
        }
    return false;
}

}  // namespace Morvane::App

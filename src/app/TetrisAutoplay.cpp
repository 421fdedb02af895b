/*
 * Plays the tetris level by feeding pointer input, one small step per call. Act picks the next
 * move in a fixed order (open a cover, merge two equal waiting shapes, buy a block, place a block)
 * and starts it as a tap or a drag; Frame carries it through to the release. They share
 * _tapRelease and _drag: while either is set Act starts nothing new, so Frame has to be called
 * until the move is over. Taps and drag starts go through TapTarget first, and a refusal leaves
 * its reason in _failure.
 */
#include "app/TetrisAutoplay.h"

#include <set>

#include "app/TapTarget.h"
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

// Searches scene by scene and root by root, and returns null when no root holds a T.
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
    // A point at or behind the camera has no usable screen position, so callers get nothing, just
    // as they do without a main camera.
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
        // One taken cell rules out the whole place, whatever the other cells have scored.
        if (!tile->IsFree()) return 0;
        int x = static_cast<int>(tile->Position().x), y = static_cast<int>(tile->Position().y);
        // A cell in the top row of a dice column is worth 10, a cell right below a chained block
        // 5; the best cell counts, not the sum.
        if (y == top && diceColumns.count(x)) score = std::max(score, 10);
        auto* above = field(x, y + 1);
        auto* block = above ? above->Block() : nullptr;
        if (block && block->Controller() && chained.count(block->Controller())) score = std::max(score, 5);
    }
    // The centre's row is added only to a place that already scores: touching a chain with the
    // centre in row 3 gives 5 + 3 = 8, while a shape touching nothing stays at 0 however high it
    // lies.
    return score ? score + static_cast<int>(centre->Position().y) : 0;
}

}  // namespace

bool TetrisAutoplay::PictureOnce(const std::string& screen, const std::vector<engine::Vector2>& points,
                                 engine::Color color) {
    if (!_picture || points.empty()) return false;
    for (const auto& done : _pictured)
        if (done == screen) return false;
    // The name is remembered only after the picture was taken, so a failed attempt can be repeated
    // later.
    if (!_picture(screen, points, color)) return false;
    _pictured.push_back(screen);
    return true;
}

bool TetrisAutoplay::TapAt(engine::Vector2 screen, const engine::GameObject* target,
                           const std::string& what) {
    if (auto problem = TapTarget::Problem(screen, target, what); !problem.empty()) {
        _failure = problem;
        return false;
    }
    // Only the press is fed here; the release waits in _tapRelease for the next Frame call, which
    // keeps the two apart.
    engine::Input::FeedPointerDown(0, screen);
    _tapRelease = screen;
    return true;
}

bool TetrisAutoplay::StartDrag(BlockView* block, TileView* tile, engine::Transform* plane) {
    auto* controller = block ? block->Controller() : nullptr;
    if (!controller) return false;
    auto from = ToScreen(controller->Root()->Position());
    auto to = tile    ? ToScreen(tile->GetTransform()->Position())
              : plane ? ToScreen(plane->Position())
                      : std::nullopt;
    // A missing block, target or screen position ends quietly, without touching _failure; only the
    // checks below record a reason.
    if (!from || !to) return false;
    // The finger lands on the block, nothing else taking the press, and moves within the window.
    std::string problem = TapTarget::Problem(*from, nullptr, "the block to drag");
    // The end of the drag needs only to lie inside the window; what the UI has there is not asked.
    if (problem.empty() && !TapTarget::InsideWindow(*to))
        problem = "the drag of a block would end outside the window";
    if (!problem.empty()) {
        _failure = problem;
        return false;
    }
    // No input is fed yet: Frame presses at the pointer's start when it sees frame 0.
    Drag drag;
    drag.block = block;
    drag.tile = tile;
    drag.plane = plane;
    drag.pointer = *from;
    drag.goal = *to;
    _drag = drag;
    return true;
}

// Needs a drag in progress. The reset destroys the Drag that Frame holds by reference, so Frame
// must return right after this call and not touch it again.
void TetrisAutoplay::Release() {
    engine::Input::FeedPointerUp(0, _drag->pointer);
    _drag.reset();
}

bool TetrisAutoplay::Frame() {
    // A release over a fitting place is a placement once the block says it lies there.
    if (auto* block = _releasedOnField.Get()) {
        if (block->Controller() && block->Controller()->IsPlaced()) ++_placed;
        // Cleared whatever the block answered, so each release is judged once, on the Frame call
        // after it.
        _releasedOnField = nullptr;
    }
    if (_tapRelease) {
        engine::Input::FeedPointerUp(0, *_tapRelease);
        _tapRelease.reset();
        return true;
    }
    if (!_drag) return false;
    auto& d = *_drag;
    auto* block = d.block.Get();
    auto* controller = block ? block->Controller() : nullptr;
    // The block or its target can vanish during the drag; the pointer is then lifted so that it
    // does not stay down.
    if (!controller || (d.tile.Get() == nullptr && d.plane.Get() == nullptr)) {
        Release();
        return true;
    }
    if (d.frame == 0) {
        engine::Input::FeedPointerDown(0, d.pointer);
    } else if (d.frame <= DRAG_FRAMES) {
        // Each step covers a share of what is left, which makes the steps even: 1/10 on frame 1,
        // 1/9 of the remaining 9/10 on frame 2, and the whole rest on frame 10, which lands on the
        // goal.
        float t = 1.0f / float(DRAG_FRAMES - d.frame + 1);
        d.pointer = d.pointer + (d.goal - d.pointer) * t;
        engine::Input::FeedPointerMove(0, d.pointer);
    } else if (auto* tile = d.tile.Get()) {
        // Let go only when the block itself reports the wanted cell as its centre and the position
        // as valid; until then the code below keeps correcting the pointer.
        if (controller->CentralTileView() == tile && controller->IsValidatePosition()) {
            // The selection the player sees before letting go: the cells the shape would take.
            std::vector<engine::Vector2> points;
            if (auto* rules = FirstOf<Tetris::View::FieldView>()
                                  ? FirstOf<Tetris::View::FieldView>()->Controller()
                                  : nullptr)
                for (auto* cell : rules->GetTiles(tile, controller->Model()))
                    if (auto* view = dynamic_cast<TileView*>(cell))
                        if (auto at = ToScreen(view->GetTransform()->Position())) points.push_back(*at);
            // A picture taken uses up this call with the pointer still down, and the release
            // follows on a later one. When none is taken, the block is let go at once.
            if (!d.pictured && PictureOnce("drag", points, tile->selectedColor)) {
                d.pictured = true;
                return true;
            }
            _releasedOnField = block;
            Release();
            return true;
        }
        auto* variant = controller->CurrentVariant();
        auto* child = variant ? variant->Transform.Get() : nullptr;
        // After 12 corrections, or with no variant to steer by, the block is dropped where it
        // hangs. _releasedOnField stays unset, so this is not counted as placed.
        if (!child || d.corrections++ >= MAX_CORRECTIONS) {
            Release();
            return true;
        }
        // Steer by where the shape's central cell hangs now against the cell it should take.
        engine::Vector3 at = child->Position();
        engine::Vector3 want = tile->GetTransform()->Position();
        // The shape's cell is projected at the target's height, so that the height it hangs at
        // does not show up as a sideways error on screen.
        auto now = ToScreen({at.x, want.y, at.z});
        auto goal = ToScreen(want);
        // The pointer moves by the error, not to the goal, since the finger need not hold the
        // central cell: with the cell at (300, 400) and the goal at (310, 395) it shifts by (10,
        // -5).
        if (now && goal) d.pointer = d.pointer + (*goal - *now);
        engine::Input::FeedPointerMove(0, d.pointer);
    } else {
        // Held over the other block's point: its plate shows the merge highlight.
        auto* plane = d.plane.Get();
        // Frame 11 just holds still and the picture is tried on frame 12, giving the highlight a
        // frame to appear. The flag is set before the attempt, so there is one try per drag.
        if (!d.pictured && d.frame > DRAG_FRAMES + 1) {
            d.pictured = true;
            std::vector<engine::Vector2> points;
            engine::Vector3 c = plane->Position(), s = plane->LossyScale();
            // The offsets are shares of the plate's scale: with a scale of 2, a 0.4 lies 0.8 from
            // the centre.
            for (auto [fx, fz] :
                 {std::pair{0.0f, -0.4f}, {-0.4f, -0.4f}, {0.4f, -0.4f}, {-0.4f, 0.0f}, {0.4f, 0.0f}})
                if (auto at = ToScreen({c.x + fx * s.x, c.y, c.z + fz * s.z})) points.push_back(*at);
            auto* spawner = FirstOf<Tetris::View::BlockSpawner>();
            auto* material = spawner ? spawner->_selectedSpawnPointMaterial.get() : nullptr;
            if (material && PictureOnce("merge", points, material->GetColor())) return true;
        }
        if (d.frame <= DRAG_FRAMES + 1) {
            ++d.frame;
            return true;
        }
        ++_merged;
        Release();
        return true;
    }
    ++d.frame;
    return true;
}

bool TetrisAutoplay::Act(Tetris::Logic::TetrisPlayerController& player) {
    if (_drag || _tapRelease) return true;
    // A different player object marks a new level, where the wait for a first merge starts over.
    if (&player != _levelPlayer) {
        _levelPlayer = &player;
        _levelMerges = 0;
    }
    auto* field = FirstOf<Tetris::View::FieldView>();
    auto* spawner = FirstOf<Tetris::View::BlockSpawner>();
    auto* fieldRules = field ? field->Controller() : nullptr;
    if (!field || !spawner || !fieldRules) return false;

    for (auto* cover : field->Covers())
        if (cover && cover->IsInteractable() && !cover->IsOpened())
            if (auto at = ToScreen(cover->GetTransform()->Position())) {
                // The cover stands in the scene, so the target is null: any UI element over it
                // makes the tap fail, and Act ends with the reason in _failure.
                if (!TapAt(*at, nullptr, "a cover's price")) return false;
                ++_opened;
                return true;
            }

    std::set<int> diceColumns;
    for (const auto& dice : player.Dices())
        if (dice) diceColumns.insert(dice->ID());
    const auto chained = Chained(player);
    const auto* shapes = player.TetrisView() ? player.TetrisView()->Config() : nullptr;
    std::vector<BlockView*> waiting;
    bool freePoint = false;
    for (const auto& point : spawner->SpawnPoints()) {
        auto* block = point.Block ? point.Block->Root()->GetGameObject()->GetComponent<BlockView>() : nullptr;
        if (!point.Block) freePoint = true;
        if (block && point.Block->Model()) waiting.push_back(block);
    }
    // Two equal waiting shapes that merge: one goes onto the other's point (a bigger shape is worth
    // more on the same cells).
    for (size_t i = 0; i < waiting.size(); ++i)
        for (size_t j = i + 1; j < waiting.size(); ++j) {
            const auto* model = waiting[i]->Controller()->Model();
            // Shapes are equal when they share the same model object, and a pair without a next
            // model is passed over, since it has nothing to merge into.
            if (model != waiting[j]->Controller()->Model() || !shapes || shapes->GetNextModelIndex(model) < 0)
                continue;
            auto* target = waiting[j]->Controller()->SpawnPoint();
            auto* plane = target && target->backPlane ? target->backPlane->GetTransform() : nullptr;
            if (plane && StartDrag(waiting[i], nullptr, plane)) {
                // Counted when the drag starts, which ends the wait for a twin further down for
                // the rest of the level.
                ++_levelMerges;
                return true;
            }
        }
    auto* buy = FirstOf<Tetris::View::UI::BuyBlockButton>();
    auto* button = buy ? buy->button.Get() : nullptr;
    // Buying first lets equal shapes meet on the spawn points and merge.
    if (freePoint && button && button->IsInteractable() && button->GetGameObject()->ActiveInHierarchy())
        if (auto* rect = button->GetGameObject()->GetRectTransform()) {
            if (!TapAt(rect->GetScreenRect().center(), button->GetGameObject(), "BUY BLOCK")) return false;
            ++_bought;
            return true;
        }
    // Else the best free place a dice would count a waiting block from. The first bought shape of a
    // level waits for its twin while a point is free, so each level builds one bigger shape.
    for (auto* block : waiting) {
        // Once every spawn point is full, this shape may be placed even without a merge, so the
        // wait cannot block the level.
        if (_levelMerges == 0 && freePoint && shapes && !shapes->BlockModels.empty() &&
            block->Controller()->Model() == shapes->BlockModels.front().get())
            continue;
        TileView* best = nullptr;
        int bestScore = 0;
        for (int x = 0; x < fieldRules->ColCount(); ++x)
            for (int y = 0; y < fieldRules->RowCount(); ++y) {
                int score = PlaceScore(*fieldRules, (*fieldRules)(x, y), block->Controller()->Model(),
                                       diceColumns, chained);
                // Strictly greater, starting from 0: a place scoring 0 is never taken, and of
                // equal places the first found stays, in the lowest column and then the lowest
                // row.
                if (score > bestScore) bestScore = score, best = field->Tile(x, y);
            }
        // If the drag cannot start, the next waiting block gets its turn.
        if (best && StartDrag(block, best, nullptr)) return true;
    }

    return false;
}

}  // namespace Morvane::App

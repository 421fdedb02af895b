#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Morvane::Tetris::Logic {
class TetrisPlayerController;
}
namespace Morvane::Tetris::View {
class BlockView;
class TileView;
}  // namespace Morvane::Tetris::View

namespace Morvane::App {

/// The Tetris part of the autoplay, through the pointer as a player's finger: opens a cover it can
/// pay for, drags a waiting block to a place under a dice, merges two equal waiting blocks, buys a
/// block when the coins suffice. One drag runs over several frames, steered by where the block snaps.
/// Every press starts on what a player could touch; one that could not (outside the window, or on an
/// element that would take it) is not made, and Failure() says why.
class TetrisAutoplay {
  public:
    /// Asks for a picture named `screen` whose key element shows at `points` in about `color`; true
    /// when it will be taken this frame (the drag then holds still for it).
    using PictureRequest = std::function<bool(
        const std::string& screen, const std::vector<engine::Vector2>& points, engine::Color color)>;

    explicit TetrisAutoplay(PictureRequest picture = {}) : _picture(std::move(picture)) {}

    /// Every frame before any other decision: moves a running drag on. True while one runs.
    bool Frame();
    /// One decision in play; true when it started a tap or a drag.
    bool Act(Tetris::Logic::TetrisPlayerController& player);

    int Placed() const { return _placed; }
    int Merged() const { return _merged; }
    int Bought() const { return _bought; }
    int Opened() const { return _opened; }
    /// Why a press could not be made; empty while every press could.
    const std::string& Failure() const { return _failure; }

  private:
    struct Drag {
        engine::Ref<Tetris::View::BlockView> block;
        /// Where to drop: a field cell, or a spawn point's back plane (a merge).
        engine::Ref<Tetris::View::TileView> tile;
        engine::Ref<engine::Transform> plane;
        engine::Vector2 pointer;
        engine::Vector2 goal;
        int frame = 0;
        int corrections = 0;
        bool pictured = false;
    };

    /// Presses at `screen` when `target` (null: the scene) would take it, else notes the failure.
    bool TapAt(engine::Vector2 screen, const engine::GameObject* target, const std::string& what);
    bool StartDrag(Tetris::View::BlockView* block, Tetris::View::TileView* tile, engine::Transform* plane);
    void Release();
    /// Once per run and screen: a picture of the drag's target while the block is held over it.
    bool PictureOnce(const std::string& screen, const std::vector<engine::Vector2>& points,
                     engine::Color color);

    PictureRequest _picture;
    std::vector<std::string> _pictured;
    std::optional<Drag> _drag;
    engine::Ref<Tetris::View::BlockView> _releasedOnField;
    std::optional<engine::Vector2> _tapRelease;
    const Tetris::Logic::TetrisPlayerController* _levelPlayer = nullptr;
    int _levelMerges = 0;
    int _placed = 0;
    int _merged = 0;
    int _bought = 0;
    int _opened = 0;
    std::string _failure;
};

}  // namespace Morvane::App

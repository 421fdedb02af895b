#pragma once

namespace Morvane::Tetris::View {

/// The physics layers of the Tetris field. All are ray-cast targets only: nothing on them collides.
struct TetrisLayers {
    static constexpr int TILE = 16;         // field cells, found by the downward snapping ray
    static constexpr int SPAWN_PLANE = 17;  // spawn points' back planes, found by pointer rays
    static constexpr int OBSTACLE = 18;     // objects over the field that stop snapping
    static constexpr int BLOCK = 19;        // bought blocks and covers, pressed by the pointer

    static constexpr int Mask(int layer) { return 1 << layer; }

    /// Names the layers and keeps them out of every collision; idempotent, call at scene build.
    static void Register();
};

}  // namespace Morvane::Tetris::View

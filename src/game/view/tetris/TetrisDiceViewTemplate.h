#pragma once

#include "engine/core/scene/Prefab.h"

namespace Morvane::Tetris::View {

class TetrisDiceView;

/// The Tetris dice object: a rounded cube `size` units wide with six side holders, ids 0 … 5, each
/// with its value plate and the weapon's icon in a corner, and a pool of popup texts. Side 0 is on top
/// at rest; opposite sides are 0-5, 1-4 and 2-3.
class TetrisDiceViewTemplate {
  public:
    static constexpr int SIDE_COUNT = 6;

    static engine::Prefab<TetrisDiceView> Build(float size = 0.9f, int popupPoolSize = 4);
};

}  // namespace Morvane::Tetris::View

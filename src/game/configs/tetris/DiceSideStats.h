#pragma once

namespace Morvane::Tetris::Models {

/// One side of a Tetris dice: its identity (0 … 5 on a six-sided dice) and its value. Each dice works
/// on its own copies, so a model's values never change at run time.
struct DiceSideStats {
    int Id = 0;
    int Value = 0;
};

}  // namespace Morvane::Tetris::Models

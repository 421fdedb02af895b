#pragma once

namespace Morvane::App {

/// Assembles the Tetris game scene from its templates, the shapes and dice kinds in "tetris/TetrisConfig",
/// the field in "tetris/TetrisGridConfig" and the tuning in "tetris/scene/TetrisScene".
void BuildTetrisScene();

}  // namespace Morvane::App

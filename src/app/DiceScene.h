#pragma once

namespace Morvane::App {

/// Assembles the Dice game scene from its templates and the tuning in "dice/scene/DiceScene".
void BuildDiceScene();

}  // namespace Morvane::App

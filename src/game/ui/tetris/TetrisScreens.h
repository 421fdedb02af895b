#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ui/DiceScreens.h"

namespace tamsel {
struct UIsConfig;
}
namespace Morvane::Tetris {
class Tutorial;
}
namespace Morvane::Tetris::View::UI {
class BuyBlockButton;
}

namespace Morvane::UI {

/// The screen templates of the Tetris scene for its UIService: TetrisMainUI (shown at start, button
/// "StartButton"), TetrisStartDiceUI (cells "DiceChoiceN"), and the shared GameUI, CardSelectionUI and
/// LevelCompleteUI, laid out for the 540 x 960 portrait reference.
std::shared_ptr<tamsel::UIsConfig> BuildTetrisScreens(const DiceScreensTuning& tuning = {});

/// What the Tetris scene's own overlays are built from.
struct TetrisHudTuning {
    /// Canvas orders: the purchase button below the screens, the tutorial above them.
    int HudCanvasOrder = -5;
    int TutorialCanvasOrder = 40;
    /// The tutorial's pages in the order they appear.
    std::vector<std::string> TutorialPages{"Buy a block with\nthe coins of the level",
                                           "Drag it onto the field\nunder a dice",
                                           "Blocks hanging from a dice\nadd their points to its shot",
                                           "Drop a block on an equal one\nto merge them into a bigger one"};
};

/// The Tetris scene's overlays, each on its own screen canvas at the scene's root.
struct TetrisHud {
    /// "BuyBlockButton", with its price label; the block spawner calls Init.
    Tetris::View::UI::BuyBlockButton* BuyButton = nullptr;
    /// Close button "TutorialCloseButton"; a tap on its dimming layer ("TutorialBackground") skips it.
    Tetris::Tutorial* Tutorial = nullptr;
};
TetrisHud BuildTetrisHud(const TetrisHudTuning& tuning = {});

}  // namespace Morvane::UI

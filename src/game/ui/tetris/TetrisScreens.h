#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ui/DiceScreens.h"

namespace tamsel {
struct UIsConfig;
}
namespace Morvane::Configs {
class TetrisSceneConfig;
}
namespace Morvane::Tetris {
class Tutorial;
}
namespace Morvane::Tetris::View::UI {
class BuyBlockButton;
}

namespace Morvane::UI {

/// The screen templates of the Tetris scene for its UIService: TetrisMainUI (shown at start, button
/// "StartButton" in the start screen's button stack), TetrisStartDiceUI (cells "DiceChoiceN"), and
/// the shared GameUI, CardSelectionUI, LevelCompleteUI and PauseUI, laid out as the Dice scene's.
std::shared_ptr<tamsel::UIsConfig> BuildTetrisScreens(const DiceScreensTuning& tuning = {});

/// What the Tetris scene's own overlays are built from.
struct TetrisHudTuning {
    /// Canvas orders: the purchase button below the screens, the tutorial above them.
    int HudCanvasOrder = -5;
    int TutorialCanvasOrder = 40;
    struct Page {
        std::string Text;
        /// The page's mark; empty draws a plain one.
        std::string Sprite;
    };
    /// The tutorial's pages in the order they appear.
    std::vector<Page> TutorialPages{
        {"Buy a block with\nthe coins of the level", ""},
        {"Drag it onto the field under a dice:\nthe blocks below a dice add\ntheir points to its shot", ""},
        {"Drop a block on an equal one\nto merge them into a bigger one", ""},
        {"Tap a covered cell's price\nto open the cell for good", ""}};
    ScreenSprites Sprites;

    /// The overlays' part of the scene's tuning; its pages replace the built-in ones when given.
    static TetrisHudTuning From(const Configs::TetrisSceneConfig& scene);
};

/// The Tetris scene's overlays, each on its own screen canvas at the scene's root. The purchase button
/// shows only while the in-level screen is the one shown.
struct TetrisHud {
    /// "BuyBlockButton", with its price label; the block spawner calls Init.
    Tetris::View::UI::BuyBlockButton* BuyButton = nullptr;
    /// Close button "TutorialCloseButton"; a tap on its dimming layer ("TutorialBackground") skips it.
    Tetris::Tutorial* Tutorial = nullptr;
};
TetrisHud BuildTetrisHud(const TetrisHudTuning& tuning = {});

}  // namespace Morvane::UI

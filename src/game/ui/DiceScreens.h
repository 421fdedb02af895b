#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/configs/WeaponType.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
namespace tamsel {
struct UIsConfig;
}
namespace Morvane::Configs {
class CardConfig;
class GameSceneConfig;
}  // namespace Morvane::Configs

namespace Morvane::UI {

class StartDiceUI;

/// The sprite names of the screens' own pictures; an empty name draws a plain colour.
struct ScreenSprites {
    std::string Coin;
    std::string Xp;
    std::string Level;
    std::string Lock;
    std::string SoundOn;
    std::string SoundOff;
    std::string Pause;
    std::string Arrow;
    std::string Check;
    /// 9-sliced behind buttons, cards and panels.
    std::string Panel;
};

/// What the Dice scene's screens are built from.
struct DiceScreensTuning {
    /// The card every dice-choice cell shows; a built-in one when null.
    std::shared_ptr<Configs::CardConfig> StartDiceCard;
    int RerollPrice = 250;
    std::string RerollResource = "coin";
    std::string UpgradeResource = "coin";
    /// Flying numbers made up front.
    int FlyPoolSize = 12;
    /// One upgrade page per weapon kind, in page order.
    std::vector<WeaponType> PanelWeapons{WeaponType::Machinegun, WeaponType::Saw, WeaponType::Laser,
                                         WeaponType::Rocket};
    ScreenSprites Sprites;

    /// The screens' part of a scene's tuning.
    static DiceScreensTuning From(const Configs::GameSceneConfig& scene);
};

/// The screen templates of the Dice scene for its UIService: MainUI (shown at start), StartDiceUI,
/// GameUI, CardSelectionUI, LevelCompleteUI, DiceUpgradeUI and PauseUI. Each is laid out on the 540 x
/// 960 portrait reference with its elements hung from the edges they belong to, inside the safe area.
/// Screens are built under the service's parent, which must cover a screen canvas.
std::shared_ptr<tamsel::UIsConfig> BuildDiceScreens(const DiceScreensTuning& tuning = {});

/// The parts of a screen's root: the root stretched over the screen (with a canvas group, the show
/// and hide clips in unscaled time, and a dimming layer when asked), the part of it inside the safe
/// area, and a centred column of the reference width inside that.
struct ScreenParts {
    engine::GameObject* Root = nullptr;
    engine::Transform* Safe = nullptr;
    engine::Transform* Column = nullptr;
};
/// A screen root for the other game types' screens.
ScreenParts BuildScreenRoot(const char* name, engine::Transform* parent, bool dim);
/// The dice-choice layout around the screen component `addScreen` puts on its root, so another game
/// type can bring its own kind of StartDiceUI.
StartDiceUI* BuildStartDiceScreen(engine::Transform* parent, std::shared_ptr<Configs::CardConfig> card,
                                  const std::function<StartDiceUI*(engine::GameObject*)>& addScreen,
                                  const std::string& hint, const ScreenSprites& sprites);
/// A bottom-anchored column of buttons in the screen's column, one under the other: a start screen's
/// actions. Add a button as a child and it joins the stack.
engine::Transform* BuildButtonStack(engine::Transform* column);
/// A start screen's first button.
engine::Button* BuildStartButton(engine::Transform* stack, const ScreenSprites& sprites);
/// The start screens' way to the face upgrades, below START.
engine::Button* BuildUpgradesButton(engine::Transform* stack, const ScreenSprites& sprites);
/// A coin icon and the amount of `resourceId`, kept together; hung from the top-left corner.
void BuildWalletCounter(engine::Transform* safe, const std::string& resourceId, const ScreenSprites& sprites);
/// A game's title and its type under it, hung from the top of the column.
void BuildTitle(engine::Transform* column, const std::string& subtitle);

}  // namespace Morvane::UI

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/configs/WeaponType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace tamsel {
struct UIsConfig;
}
namespace Morvane::Configs {
class CardConfig;
}

namespace Morvane::UI {

class StartDiceUI;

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
};

/// The screen templates of the Dice scene for its UIService: MainUI (shown at start), StartDiceUI,
/// GameUI, CardSelectionUI, LevelCompleteUI and DiceUpgradeUI, laid out for the 540 x 960 portrait
/// reference. Screens are built under the service's parent, which must lie in a screen canvas.
std::shared_ptr<tamsel::UIsConfig> BuildDiceScreens(const DiceScreensTuning& tuning = {});

/// A screen's root under `parent`: stretched, with a canvas group, the show and hide clips in unscaled
/// time, and with `dim` a dimming layer. For the other game types' screens.
engine::GameObject* BuildScreenRoot(const char* name, engine::Transform* parent, bool dim);
/// The dice-choice layout around the screen component `addScreen` puts on its root, so another game
/// type can bring its own kind of StartDiceUI.
StartDiceUI* BuildStartDiceScreen(engine::Transform* parent, std::shared_ptr<Configs::CardConfig> card,
                                  const std::function<StartDiceUI*(engine::GameObject*)>& addScreen,
                                  const std::string& hint);

}  // namespace Morvane::UI

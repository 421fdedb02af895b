#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "framework/injector/InjectField.h"
#include "framework/ui/TextWithIcon.h"
#include "game/configs/WeaponType.h"
#include "game/logic/GameService.h"
#include "game/ui/DiceUIView.h"

namespace Morvane::Configs {
class DiceConfig;
}
namespace Morvane::Logic {
class Card;
}

namespace Morvane::UI {

/// One card face: title, description, the background of its weapon kind, the dice's name and weapon
/// icon from its content, and either the faces it changes (old and new numbers) or, for a card that
/// adds a dice, that dice. Also the cell of the dice-choice screen.
class CardSelectionCellView : public engine::Component, public tamsel::IInjectable {
  public:
    struct BgType {
        ::Morvane::WeaponType WeaponType = ::Morvane::WeaponType::Unknown;
        engine::Ref<engine::GameObject> Bg;
    };

    /// Shows `card`; a click hands it to `callback`.
    void Init(std::shared_ptr<Logic::Card> card, std::function<void(std::shared_ptr<Logic::Card>)> callback);
    const std::shared_ptr<Logic::Card>& Card() const { return _card; }
    engine::Button* GetButton() const { return _btn.Get(); }
    /// Face icons shown for `card`: 2 or 3 for the cards changing that many faces, else 1.
    static int IconCount(const Logic::Card& card);
    /// How much of the weapon kind's colour a card's background takes over the panel under it.
    static constexpr float BG_TINT = 0.4f;
    /// Shows the background of `type` among `bgs`, in the kind's palette colour, and hides the others.
    static void ShowBackground(const std::vector<BgType>& bgs, ::Morvane::WeaponType type);
    /// Shows a dice's name from its content beside its weapon icon (or its own icon) in the kind's
    /// palette colour; hides the tag without a dice.
    static void ShowDiceTag(tamsel::TextWithIcon* tag, const std::shared_ptr<Configs::DiceConfig>& dice,
                            bool diceIcon = false);

    void InjectFields() override;

    // Set by the template.
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _descriptionText;
    std::vector<BgType> _bgs;
    /// The icon groups for one, two and three faces, in that order.
    std::vector<engine::Ref<engine::GameObject>> _iconsParents;
    engine::Ref<DiceUIView> _diceUI;
    /// The dice's weapon icon and name.
    engine::Ref<tamsel::TextWithIcon> _weaponTag;
    /// The visible part of the card, which its screen slides in; the card's own rect takes the press.
    engine::Ref<engine::RectTransform> _face;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Refresh();
    void OnClick();

    engine::Ref<Logic::GameService> _gameService;
    engine::Ref<engine::Button> _btn;
    std::shared_ptr<Logic::Card> _card;
    std::function<void(std::shared_ptr<Logic::Card>)> _callbackClick;
    engine::ScopedSubscription _clickSubscription;
};

}  // namespace Morvane::UI

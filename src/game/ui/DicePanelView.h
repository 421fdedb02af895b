#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/Text.h"
#include "framework/ui/TextWithIcon.h"
#include "game/configs/WeaponType.h"
#include "game/ui/CardSelectionCellView.h"
#include "game/ui/DiceEdgeButton.h"
#include "game/ui/DiceUIView.h"
#include "game/ui/PriceButton.h"

namespace Morvane::Logic {
class DiceEdge;
class DiceUpgrade;
}  // namespace Morvane::Logic

namespace Morvane::UI {

/// One dice's page of the upgrade screen, on a panel in its weapon kind's colour: the dice's name and
/// icon, the dice, a button per face, what the selected face becomes ("5 → 6") and the priced upgrade
/// of that face. A locked dice's page is hidden.
class DicePanelView : public engine::Component {
  public:
    void Init(Logic::DiceUpgrade* dice, bool isUnlock);
    ::Morvane::WeaponType WeaponType() const { return _weaponType; }
    Logic::DiceEdge* SelectedEdge() const { return _selectedEdge; }
    Logic::DiceUpgrade* Dice() const { return _dice; }
    void Clear();

    // Set by the template.
    ::Morvane::WeaponType _weaponType = ::Morvane::WeaponType::Unknown;
    engine::Ref<engine::Text> _titleText;
    /// The dice's icon beside its name; optional.
    engine::Ref<tamsel::TextWithIcon> _titleTag;
    /// The selected face's number and the one an upgrade gives it; optional.
    engine::Ref<engine::Text> _nextText;
    engine::Ref<DiceUIView> _diceView;
    std::vector<engine::Ref<DiceEdgeButton>> _edgeBtns;
    engine::Ref<PriceButton> _upgradeBtn;
    /// The page's backgrounds by weapon kind; optional.
    std::vector<CardSelectionCellView::BgType> _bgs;

  protected:
    void OnDestroy() override { Clear(); }

  private:
    void OnSelected(Logic::DiceEdge* edge);
    void ShowNext(const Logic::DiceEdge* edge);
    void RefreshPrice(Logic::DiceEdge* edge);
    void Upgrade();

    Logic::DiceUpgrade* _dice = nullptr;  // the game's stored record, which outlives the screens
    Logic::DiceEdge* _selectedEdge = nullptr;
    std::vector<engine::ScopedSubscription> _selectSubscriptions;
};

}  // namespace Morvane::UI

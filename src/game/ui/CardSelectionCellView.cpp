/*
 * Shows one selectable card and reports a click on it. Init stores the card and callback, then
 * Refresh fills the texts, background and weapon tag and takes one of two paths: a new-dice card
 * shows the dice panel, any other card shows the icon group that fits its number of changed faces.
 * The click subscription lasts only while the cell is enabled, and OnClick hands the stored card
 * to the callback.
 */
#include "game/ui/CardSelectionCellView.h"

#include "engine/core/scene/Transform.h"
#include "engine/core/ui/Image.h"
#include "framework/injector/InjectService.h"
#include "game/configs/CardType.h"
#include "game/configs/GameConfig.h"
#include "game/configs/dice/DiceConfig.h"
#include "game/logic/MorvaneGame.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/DicesUpgrades.h"
#include "game/ui/CardIconView.h"
#include "game/view/WeaponPalette.h"

namespace Morvane::UI {

using Configs::CardType;

void CardSelectionCellView::InjectFields() {
    tamsel::InjectService::Fill(_gameService);
}

void CardSelectionCellView::Awake() {
    _btn = GetComponent<engine::Button>();
}

void CardSelectionCellView::OnEnable() {
    // Awake must have found the button by now; without one the cell still shows its card but takes
    // no clicks.
    if (_btn) _clickSubscription = _btn->OnClick.Subscribe(this, [this] { OnClick(); });
}

void CardSelectionCellView::OnDisable() {
    _clickSubscription.Reset();
}

void CardSelectionCellView::OnClick() {
    if (_callbackClick && _card) _callbackClick(_card);
}

// The result also selects the layout: Refresh shows the group whose position plus one equals it.
int CardSelectionCellView::IconCount(const Logic::Card& card) {
    switch (card.Type()) {
        case CardType::ChangeTwoSides:
            return 2;
        case CardType::ChangeThreeSides:
            return 3;
        default:
            return 1;
    }
}

void CardSelectionCellView::Init(std::shared_ptr<Logic::Card> card,
                                 std::function<void(std::shared_ptr<Logic::Card>)> callback) {
    _card = std::move(card);
    _callbackClick = std::move(callback);
    Refresh();
}

// Every entry is switched on or off, so a reused cell loses its former background. Only the
// matching one is tinted, with the palette's colour but BG_TINT as its alpha.
void CardSelectionCellView::ShowBackground(const std::vector<BgType>& bgs, ::Morvane::WeaponType type) {
    for (const auto& bg : bgs) {
        auto* go = bg.Bg.Get();
        if (!go) continue;
        const bool shown = bg.WeaponType == type;
        go->SetActive(shown);
        if (!shown) continue;
        engine::Color tint = View::WeaponPalette::Of(type);
        tint.a = BG_TINT;
        if (auto* image = go->GetComponent<engine::Image>()) image->SetColor(tint);
    }
}

void CardSelectionCellView::ShowDiceTag(tamsel::TextWithIcon* tag,
                                        const std::shared_ptr<Configs::DiceConfig>& dice, bool diceIcon) {
    if (!tag) return;
    tag->GetGameObject()->SetActive(dice != nullptr);
    if (!dice) return;
    const std::string& sprite = diceIcon ? dice->Icon : dice->WeaponIcon;
    tag->SetIcon(engine::Sprite(sprite));
    if (auto* icon = tag->Icon()) {
        // An empty sprite name hides only the picture; the title is still shown.
        icon->GetGameObject()->SetActive(!sprite.empty());
        icon->SetColor(View::WeaponPalette::Of(dice->WeaponType));
    }
    tag->SetText(dice->Title);
}

void CardSelectionCellView::Refresh() {
    if (!_card) return;
    // Has to precede the use of _gameService below, which this call fills through InjectFields.
    tamsel::InjectService::BindFields(this);
    if (auto* t = _titleText.Get()) t->SetText(_card->Title());
    if (auto* t = _descriptionText.Get()) t->SetText(_card->Description());
    ShowBackground(_bgs, _card->WeaponType());
    auto* game = _gameService ? _gameService->Game() : nullptr;
    ShowDiceTag(_weaponTag.Get(),
                game && game->Config() ? game->Config()->GetDice(_card->WeaponType()) : nullptr);

    bool newDice = _card->Type() == CardType::NewDice;
    if (auto* dice = _diceUI.Get()) dice->GetGameObject()->SetActive(newDice);
    if (newDice) {
        // Hides the groups an earlier card may have left showing, as this path returns before the
        // loop that would switch them.
        for (auto& group : _iconsParents)
            if (group) group->SetActive(false);
        auto* record =
            game && game->DicesUpgrades() ? game->DicesUpgrades()->GetUpgrade(_card->WeaponType()) : nullptr;
        if (record && _diceUI) _diceUI->Init(record);
        return;
    }
    int count = IconCount(*_card);
    for (size_t g = 0; g < _iconsParents.size(); ++g) {
        auto* group = _iconsParents[g].Get();
        if (!group) continue;
        // Groups are ordered by size: a count of 2 shows the group at index 1 and hides the
        // others.
        bool shown = static_cast<int>(g) + 1 == count;
        group->SetActive(shown);
        if (!shown) continue;
        auto* tr = group->GetTransform();
        int index = 0;
        // Children without a CardIconView, such as decoration, do not use up an index, so the
        // icons found get faces 0, 1, 2 in child order. Icons beyond `count` are left alone.
        for (int c = 0; c < tr->ChildCount() && index < count; ++c)
            if (auto* icon = tr->GetChild(c)->GetGameObject()->GetComponent<CardIconView>())
                icon->Init(_card, index++);
    }
}

}  // namespace Morvane::UI

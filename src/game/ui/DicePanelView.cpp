/*
 * Fills the page from a dice record and keeps it in step with the selected face. Init binds a
 * button to each face and selects the first; a face's OnSelected event then leads to OnSelected,
 * which moves the mark, turns the dice and refreshes the price and the next number. The upgrade
 * button ends in Upgrade, which changes the record and redraws those last two.
 */
#include "game/ui/DicePanelView.h"

#include <algorithm>
#include <string>

#include "engine/core/scene/GameObject.h"
#include "game/logic/dice/DiceEdge.h"
#include "game/logic/dice/DiceUpgrade.h"
#include "game/ui/CardSelectionCellView.h"

namespace Morvane::UI {

void DicePanelView::Clear() {
    _selectSubscriptions.clear();
    _dice = nullptr;
    _selectedEdge = nullptr;
}

void DicePanelView::Init(Logic::DiceUpgrade* dice, bool isUnlock) {
    Clear();
    // Set for a locked page as well, so Dice() still answers there while SelectedEdge() is null.
    _dice = dice;
    GetGameObject()->SetActive(isUnlock);
    if (!isUnlock || !dice) return;
    CardSelectionCellView::ShowBackground(_bgs, dice->WeaponType());
    if (_diceView) _diceView->Init(dice);
    if (_titleText) _titleText->SetText(dice->Title());
    if (auto* tag = _titleTag.Get()) {
        CardSelectionCellView::ShowDiceTag(tag, dice->Config(), true);
        // A record without content still shows its title.
        if (!dice->Config()) {
            tag->GetGameObject()->SetActive(true);
            tag->SetText(dice->Title());
        }
    }

    // With six buttons and four faces, the last two buttons are hidden and cleared, so they hold
    // no face of a dice shown earlier.
    size_t count = std::min(_edgeBtns.size(), dice->Edges().size());
    for (size_t i = 0; i < _edgeBtns.size(); ++i) {
        auto* button = _edgeBtns[i].Get();
        if (!button) continue;
        button->GetGameObject()->SetActive(i < count);
        if (i >= count) {
            button->Clear();
            continue;
        }
        auto* edge = dice->Edges()[i].get();
        button->Init(edge);
        _selectSubscriptions.emplace_back(
            edge->OnSelected.Subscribe(this, [this](Logic::DiceEdge* e) { OnSelected(e); }));
    }
    if (count > 0)
        OnSelected(dice->Edges()[0].get());
    else if (_upgradeBtn)
        _upgradeBtn->GetGameObject()->SetActive(false);  // no face to upgrade
}

void DicePanelView::OnSelected(Logic::DiceEdge* edge) {
    for (auto& button : _edgeBtns)
        if (button) button->RefreshSelected(edge);
    _selectedEdge = edge;
    if (_diceView) _diceView->RotateToEdge(edge);
    RefreshPrice(edge);
    ShowNext(edge);
}

void DicePanelView::ShowNext(const Logic::DiceEdge* edge) {
    if (auto* text = _nextText.Get())
        text->SetText(edge ? std::to_string(edge->Number()) + " \xE2\x86\x92 " +
                                 std::to_string(edge->Number() + 1)
                           : "");
}

void DicePanelView::RefreshPrice(Logic::DiceEdge* edge) {
    auto* button = _upgradeBtn.Get();
    if (!button) return;
    button->GetGameObject()->SetActive(edge != nullptr);
    // A face that an upgrade would not change is not sold: no price, no click.
    if (!_dice || !_dice->CanUpgrade(edge)) {
        button->ShowSoldOut("MAX");
        return;
    }
    // The price is fixed here for this face, so each selection and each upgrade must come back
    // through this method. The condition looks at the selected face at the time it is called.
    button->Init(
        _dice->GetEdgePrice(edge), [this] { Upgrade(); },
        [this] { return _dice != nullptr && _dice->CanUpgrade(_selectedEdge); });
}

void DicePanelView::Upgrade() {
    if (!_dice || !_dice->Upgrade(_selectedEdge)) return;
    RefreshPrice(_selectedEdge);
    ShowNext(_selectedEdge);
}

}  // namespace Morvane::UI

/*
 * Keeps a die face's label in step with its logic edge, through a change subscription that lasts
 * until rebinding or destruction.
 */
#include "game/view/dice/DiceEdgeView.h"

#include "game/logic/dice/DiceEdge.h"

namespace Morvane::View {

void DiceEdgeView::Init(std::shared_ptr<Logic::DiceEdge> edge, const std::string& weaponIcon) {
    Clear();
    _edge = std::move(edge);
    if (!_edge) return;
    _changeSubscription = _edge->OnChangeNumber.Subscribe(this, [this](int number) { ShowNumber(number); });
    // The subscription reports later changes, so the present number is shown here once; a null
    // edge leaves the old text standing.
    ShowNumber(_edge->Number());
    if (auto* image = icon.Get(); image && !weaponIcon.empty()) image->SetSprite(engine::Sprite(weaponIcon));
}

void DiceEdgeView::ShowNumber(int number) {
    _shownText = std::to_string(number);
    if (auto* label = _numberText.Get()) label->SetText(_shownText);
}

void DiceEdgeView::Clear() {
    _changeSubscription.Reset();
    _edge = nullptr;
}

}  // namespace Morvane::View

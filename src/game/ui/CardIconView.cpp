/*
 * Fills one card icon with a face's present number and the number it will have. Init sets each
 * widget that exists and hides the arrow when NewValueText has no result.
 */
#include "game/ui/CardIconView.h"

#include <charconv>

#include "engine/core/scene/GameObject.h"
#include "game/logic/dice/Card.h"

namespace Morvane::UI {

// The whole old text must be a number: "5" with a card value of 2 gives "7", while an empty text
// or "5a" gives an empty string. A fractional card value loses its fraction.
std::string CardIconView::NewValueText(const Logic::Card& card, int index) {
    const std::string old = card.GetOldText(index);
    int number = 0;
    auto [end, ec] = std::from_chars(old.data(), old.data() + old.size(), number);
    if (old.empty() || ec != std::errc() || end != old.data() + old.size() || !card.Config()) return {};
    // Both kinds of dice add the card's value as a whole number.
    return std::to_string(number + static_cast<int>(card.Config()->Value));
}

void CardIconView::Init(std::shared_ptr<Logic::Card> card, int index) {
    _card = std::move(card);
    std::string icon = _card ? _card->GetIcon() : "";
    if (auto* image = _iconImage.Get()) {
        // A null card or an empty icon name hides the picture instead of leaving the previous one.
        image->GetGameObject()->SetActive(!icon.empty());
        if (!icon.empty()) image->SetSprite(engine::Sprite(icon));
    }
    if (auto* text = _oldValueText.Get()) text->SetText(_card ? _card->GetOldText(index) : "");
    const std::string next = _card ? NewValueText(*_card, index) : "";
    if (auto* text = _newValueText.Get()) text->SetText(next);
    if (auto* arrow = _arrowText.Get()) arrow->GetGameObject()->SetActive(!next.empty());
}

}  // namespace Morvane::UI

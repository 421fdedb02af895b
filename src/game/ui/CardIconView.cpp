#include "game/ui/CardIconView.h"

#include "engine/core/scene/GameObject.h"
#include "game/logic/dice/Card.h"

namespace Morvane::UI {

void CardIconView::Init(std::shared_ptr<Logic::Card> card, int index) {
    _card = std::move(card);
    std::string icon = _card ? _card->GetIcon() : "";
    if (auto* image = _iconImage.Get()) {
        image->GetGameObject()->SetActive(!icon.empty());
        if (!icon.empty()) image->SetSprite(engine::Sprite(icon));
    }
    if (auto* text = _oldValueText.Get()) text->SetText(_card ? _card->GetOldText(index) : "");
    if (auto* text = _newValueText.Get()) text->SetText(_card ? _card->GetNewText() : "");
}

}  // namespace Morvane::UI

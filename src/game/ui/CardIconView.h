#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"

namespace Morvane::Logic {
class Card;
}

namespace Morvane::UI {

/// One face a card changes: the card's icon, the face's current number, an arrow and the number the
/// face will have ("5 → 7").
class CardIconView : public engine::Component {
  public:
    void Init(std::shared_ptr<Logic::Card> card, int index);
    /// The number face `index` of the card's dice has once the card is taken; empty when the card
    /// changes no such face.
    static std::string NewValueText(const Logic::Card& card, int index);

    // Set by the template.
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Text> _oldValueText;
    engine::Ref<engine::Text> _arrowText;
    engine::Ref<engine::Text> _newValueText;

  private:
    std::shared_ptr<Logic::Card> _card;
};

}  // namespace Morvane::UI

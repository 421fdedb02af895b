#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"

namespace Morvane::Logic {
class Card;
}

namespace Morvane::UI {

/// One face a card changes: the card's icon, the face's current number and what the card adds.
class CardIconView : public engine::Component {
  public:
    void Init(std::shared_ptr<Logic::Card> card, int index);

    // Set by the template.
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Text> _oldValueText;
    engine::Ref<engine::Text> _newValueText;

  private:
    std::shared_ptr<Logic::Card> _card;
};

}  // namespace Morvane::UI

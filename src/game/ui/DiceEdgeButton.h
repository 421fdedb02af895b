#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Text.h"

namespace Morvane::Logic {
class DiceEdge;
}

namespace Morvane::UI {

/// One face's button on the upgrade page: shows the face's number and selects the face on a click.
class DiceEdgeButton : public engine::Component {
  public:
    void Init(Logic::DiceEdge* edge);
    /// The selection mark shows exactly when `edge` is this button's face.
    void RefreshSelected(const Logic::DiceEdge* edge);
    Logic::DiceEdge* Edge() const { return _edge; }
    bool IsSelected() const { return _selectedGO && _selectedGO->ActiveSelf(); }
    void Clear();

    // Set by the template.
    engine::Ref<engine::Text> _numberText;
    engine::Ref<engine::GameObject> _selectedGO;

  protected:
    void OnDestroy() override { Clear(); }

  private:
    void OnClick();

    engine::Ref<engine::Button> _btn;
    Logic::DiceEdge* _edge = nullptr;  // a face of the game's stored upgrades, which outlive the screens
    engine::ScopedSubscription _clickSubscription;
    engine::ScopedSubscription _numberSubscription;
};

}  // namespace Morvane::UI

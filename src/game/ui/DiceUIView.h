#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"

namespace Morvane::Logic {
class DiceEdge;
class DiceUpgrade;
}  // namespace Morvane::Logic

namespace Morvane::UI {

/// A dice on screens, drawn flat as the cross-shaped net of its six faces: each face a tile in the
/// weapon kind's palette colour with its number in the ink that reads on it. Turning to a face enlarges that
/// tile (a short unscaled tween) and shrinks the others back.
class DiceUIView : public engine::Component {
  public:
    /// Scale of the face turned towards the viewer.
    static constexpr float SELECTED_SCALE = 1.3f;
    /// Seconds of a turn.
    static constexpr float TURN_DURATION = 0.2f;

    /// Shows the stored faces of `dice` and follows their numbers; null shows blank faces.
    void Init(Logic::DiceUpgrade* dice);
    void RotateToEdge(const Logic::DiceEdge* edge);
    /// The face tile turned towards the viewer; -1 before any turn.
    int SelectedIndex() const { return _selected; }
    /// Text on face tile `index`; empty when out of range.
    std::string FaceText(int index) const;
    void Clear();

    // Set by the template: one tile and one number label per face, in face order.
    std::vector<engine::Ref<engine::Image>> _faces;
    std::vector<engine::Ref<engine::Text>> _numbers;
    /// The net's root rect.
    engine::Ref<engine::RectTransform> _contentTr;

  protected:
    void OnDestroy() override;

  private:
    std::vector<const Logic::DiceEdge*> _edges;
    std::vector<engine::ScopedSubscription> _subscriptions;
    int _selected = -1;
};

}  // namespace Morvane::UI

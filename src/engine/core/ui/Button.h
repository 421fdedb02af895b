#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/Graphic.h"
#include "engine/core/ui/IPointerClickHandler.h"
#include "engine/core/ui/IPointerDownHandler.h"
#include "engine/core/ui/IPointerExitHandler.h"
#include "engine/core/ui/IPointerUpHandler.h"

namespace engine {

/// A clickable element. Clicks count only while it is interactable (its own flag and every canvas
/// group above it) and only for a press that began while it was: a press made before the button
/// could be seen or used never clicks it on its release. With the colour-tint transition its target graphic
/// (by default the graphic on the same object) is tinted for the pressed and disabled states.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerExitHandler {
  public:
    enum class Transition { None, ColorTint };

    Event<> OnClick;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool v);
    /// Own flag, enabled, active, and allowed by the canvas groups.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g) { _targetGraphic = g; }
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition t) { _transition = t; }
    Color NormalColor = Color::white();
    Color PressedColor{0.78f, 0.78f, 0.78f, 1};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    void ApplyTint();

    Ref<Graphic> _targetGraphic;
    Transition _transition = Transition::ColorTint;
    bool _interactable = true;
    bool _pressed = false;
    /// Pointers whose press began while the button was interactable.
    std::vector<int> _armed;
};

}  // namespace engine

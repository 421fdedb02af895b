#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/IBeginDragHandler.h"
#include "engine/core/ui/ICancelHandler.h"
#include "engine/core/ui/IDragHandler.h"
#include "engine/core/ui/IEndDragHandler.h"
#include "engine/core/ui/IPointerDownHandler.h"
#include "engine/core/ui/IPointerExitHandler.h"
#include "engine/core/ui/IPointerUpHandler.h"
#include "engine/core/ui/PointerEventData.h"
#include "framework/ui/TouchType.h"

namespace tamsel {

/// Base of screen components that react to a finger or the mouse on their own area. Follows one
/// pointer at a time and turns the UI pointer notifications into the touched operations, whose
/// defaults raise the matching events with the data and this component's transform.
class TouchComponent : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IPointerExitHandler,
                       public engine::ICancelHandler {
  public:
    static constexpr int INVALID_POINTER_ID = -1;

    engine::Event<const engine::PointerEventData&, engine::Transform*> OnTouchedBeganEvent;
    engine::Event<const engine::PointerEventData&, engine::Transform*> OnTouchedMovedEvent;
    engine::Event<const engine::PointerEventData&, engine::Transform*> OnTouchedEndedEvent;
    engine::Event<const engine::PointerEventData&, engine::Transform*> OnTouchedExitEvent;
    engine::Event<const engine::BaseEventData&, engine::Transform*> OnTouchedCancelEvent;

    /// The camera for conversions, determined on first use; null means overlay coordinates.
    engine::Camera* Camera();
    /// The nearest canvas on this object or above, found on first use.
    engine::Canvas* ParentCanvas();

    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool Interactable() const { return _interactable; }
    void InitCamera(engine::Camera* camera);
    int TouchPointerId() const { return _touchPointerId; }
    /// Pointers now pressed on the component.
    const std::vector<engine::PointerEventData>& Touches() const { return _touches; }

    /// The screen point as a local point of `parent`'s rect (this component's when null); (0, 0)
    /// when that transform is not a rect or the point cannot be converted.
    engine::Vector2 ConvertPosToTransform(engine::Vector2 pos, engine::Transform* parent = nullptr);
    /// The camera's world point for (x, y, 0), reduced to (x, y); the point itself without a camera.
    engine::Vector2 ConvertTo2DWorldPosition(engine::Vector2 pos);
    /// The camera's world point for the screen vector (x, 0, y); that vector without a camera.
    engine::Vector3 ConvertToWorldPoint(engine::Vector2 pos);
    /// The point in fractions of the screen size.
    engine::Vector2 ScreenKoef(engine::Vector2 pos) const;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnCancel(engine::BaseEventData& eventData) override;

    // Set by the scene builder.
    TouchType _touchType = TouchType::POINTER_UP;

  protected:
    virtual void OnTouchedBegan(const engine::PointerEventData& eventData);
    virtual void OnTouchedMoved(const engine::PointerEventData& eventData);
    virtual void OnTouchedEnded(const engine::PointerEventData& eventData);
    virtual void OnTouchedCancel(const engine::BaseEventData& eventData);
    virtual void OnTouchedExit(const engine::PointerEventData& eventData);

    void OnDisable() override;

    std::vector<engine::PointerEventData> _touches;
    bool _isInitCamera = false;
    engine::Ref<engine::Camera> _camera;
    int _touchPointerId = INVALID_POINTER_ID;
    bool _interactable = true;
    engine::Ref<engine::Canvas> _parentCanvas;
    bool _parentCanvasSearched = false;
};

}  // namespace tamsel

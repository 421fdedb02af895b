#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/BaseEventData.h"

namespace engine {

/// One pointer as the UI event system tracks it. Positions are screen pixels, origin bottom-left.
class PointerEventData : public BaseEventData {
  public:
    int pointerId = 0;
    Vector2 position;
    /// Movement since the previous frame.
    Vector2 delta;
    /// Where the current press began.
    Vector2 pressPosition;
    bool dragging = false;
    /// Still counts as a click if released over the pressed object.
    bool eligibleForClick = false;

    /// Topmost receiver under the pointer now.
    Ref<GameObject> pointerCurrentRaycast;
    /// Object the pointer is over, for exit events.
    Ref<GameObject> pointerEnter;
    /// Object that took the press (has a press or click receiver).
    Ref<GameObject> pointerPress;
    /// Topmost object hit when the press began.
    Ref<GameObject> rawPointerPress;
    /// Object that receives drag events for this press.
    Ref<GameObject> pointerDrag;
};

}  // namespace engine

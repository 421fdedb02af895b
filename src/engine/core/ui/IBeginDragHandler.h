#pragma once

#include "engine/core/ui/PointerEventData.h"

namespace engine {

/// Told when the pointer first moves past the drag threshold during a press.
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine

#pragma once

#include "engine/core/ui/PointerEventData.h"

namespace engine {

/// Receives every movement of a drag.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine

#pragma once

#include "engine/core/ui/PointerEventData.h"

namespace engine {

/// Receives a press on its object or a child without its own receiver.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine

#pragma once

#include "engine/core/ui/PointerEventData.h"

namespace engine {

/// Receives the release of a press it took.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine

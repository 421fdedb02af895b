#pragma once

#include "engine/core/ui/PointerEventData.h"

namespace engine {

/// Receives a press and release over the same object, unless a drag took the press.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine

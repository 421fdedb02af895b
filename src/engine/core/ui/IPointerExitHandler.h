#pragma once

#include "engine/core/ui/PointerEventData.h"

namespace engine {

/// Told when the pointer leaves its object (or a touch lifts off it).
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine

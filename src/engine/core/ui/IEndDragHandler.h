#pragma once

#include "engine/core/ui/PointerEventData.h"

namespace engine {

/// Told when a drag ends, after the release.
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine

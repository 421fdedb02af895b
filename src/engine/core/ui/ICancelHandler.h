#pragma once

#include "engine/core/ui/BaseEventData.h"

namespace engine {

/// Told when the platform cancels a press on its object.
class ICancelHandler {
  public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace engine

#pragma once

#include "engine/core/Haptics.h"

namespace engine {

/// The browser's vibration (navigator.vibrate), where the device and the page allow it; browsers
/// without it, or that refuse it before the first tap, stay still.
class WebHaptics : public IHapticsBackend {
  public:
    void Pulse(int milliseconds) override;
};

}  // namespace engine

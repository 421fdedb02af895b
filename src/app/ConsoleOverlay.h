#pragma once

#include "engine/core/scene/Component.h"

namespace Morvane::App {

/// Shows the debug console over the game for as long as its object is active; the app service
/// activates it exactly when the app configuration asks for debugging.
class ConsoleOverlay : public engine::Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Morvane::App

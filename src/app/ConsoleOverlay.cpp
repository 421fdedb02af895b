/*
 * Ties the debug console's visibility to this component: shown on enable, hidden on disable.
 */
#include "app/ConsoleOverlay.h"

#include "engine/platform/DebugConsole.h"

namespace Morvane::App {

void ConsoleOverlay::OnEnable() {
    engine::DebugConsole::SetVisible(true);
}

void ConsoleOverlay::OnDisable() {
    engine::DebugConsole::SetVisible(false);
}

}  // namespace Morvane::App

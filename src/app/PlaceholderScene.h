#pragma once

#include <string>

namespace Morvane::App {

/// A game scene that only names its game type, until the game itself is built there.
void BuildPlaceholderScene(const std::string& gameTypeName);

}  // namespace Morvane::App

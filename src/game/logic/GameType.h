#pragma once

#include "game/configs/GameTypes.h"

namespace Morvane::Logic {

using Configs::GameType;

}  // namespace Morvane::Logic

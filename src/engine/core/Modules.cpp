/*
 * Calls each core module's Install in turn; nothing here remembers that they ran, so repeat calls
 * reach them again.
 */
#include "engine/core/Modules.h"

#include "engine/core/anim/Animator.h"
#include "engine/core/input/Input.h"
#include "engine/core/tween/TweenManager.h"
#include "engine/core/ui/EventSystem.h"

namespace engine {

void InstallCoreModules() {
    Input::Install();
    EventSystem::Install();
    TweenManager::Install();
    Animator::Install();
}

}  // namespace engine

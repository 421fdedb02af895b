/*
 * Sets the target frame rate, registers the service with the injector before reporting completion,
 * then shows or hides the debug console by the configuration.
 */
#include "framework/services/AppService.h"

#include "engine/core/Time.h"
#include "framework/injector/InjectService.h"

namespace tamsel {

void AppService::Init(Callback callbackComplete) {
    BaseService::Init(std::move(callbackComplete));
    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    InjectService::Bind<AppService>(this);
    InitComplete(true);
    if (_consoleDebug) _consoleDebug->SetActive(IsDebug());
}

}  // namespace tamsel

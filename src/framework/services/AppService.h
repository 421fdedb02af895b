#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/scene/GameObject.h"
#include "framework/services/AppConfig.h"
#include "framework/services/BaseService.h"

namespace tamsel {

/// Application-wide settings: the frame rate and the debug console overlay.
class AppService : public BaseService {
  public:
    static constexpr int TARGET_FRAME_RATE = 60;

    void Init(Callback callbackComplete) override;
    bool IsDebug() const { return _appConfig && _appConfig->IsDebug; }

    // Set by the scene builder.
    engine::Ref<engine::GameObject> _consoleDebug;
    std::shared_ptr<const AppConfig> _appConfig;
};

}  // namespace tamsel

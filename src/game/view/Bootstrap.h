#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/Button.h"
#include "framework/services/BaseService.h"
#include "framework/ui/ProgressView.h"
#include "game/logic/GameService.h"

namespace Morvane {

/// The boot scene's driver: initialises the services one after another, showing progress, keeps
/// itself across scene loads, then starts the preset game type or lets the player pick one.
class Bootstrap : public engine::Component {
  public:
    static constexpr float SERVICE_INIT_DELAY = 0.1f;  // seconds before each service's Init
    static constexpr const char* GAME_TYPE_KEY = Configs::GameTypes::GAME_TYPE_KEY;

    bool AllServicesInit() const { return _currentServiceIndex >= static_cast<int>(_services.size()); }
    void StartGame(Logic::GameType gameType);
    /// For a logo animation's end; the logo phase is already complete when the boot starts.
    void OnLogoComplete();

    /// Every progress value shown, 0 … 1 (the headless runner prints them).
    engine::Event<float> OnProgress;
    /// Raised when the game-type buttons are offered to the player.
    engine::Event<> OnChooseGameType;

    // Set by the scene builder.
    std::vector<engine::Ref<tamsel::BaseService>> _services;
    engine::Ref<tamsel::ProgressView> _progressView;
    /// The button that starts each game type.
    std::map<Logic::GameType, engine::Ref<engine::Button>> _typeButtons;
    Logic::GameType _gameType = Logic::GameType::Unknown;
    engine::Ref<Logic::GameService> _gameService;

  protected:
    void Start() override { StartCoroutine(Boot()); }

  private:
    engine::Routine<> Boot();
    engine::Routine<> InitNextService();
    void OnInitServiceComplete(tamsel::BaseService* service, bool success);
    void EndInitServices();
    void CheckAllComplete();
    void GoNextScene();
    void SetProgress(float value);
    void SetButtonsVisible(bool visible);

    bool _logoComplete = false;
    int _currentServiceIndex = 0;
};

}  // namespace Morvane

#include "game/view/Bootstrap.h"

#include "engine/core/Debug.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/storage/SettingsStore.h"
#include "framework/scene_loader/SceneLoader.h"

namespace Morvane {

engine::Routine<> Bootstrap::Boot() {
    SetButtonsVisible(false);
    // The type is copied out of the pair: the browser's compiler cannot capture a structured binding.
    for (auto& entry : _typeButtons) {
        const auto type = entry.first;
        if (entry.second) entry.second->OnClick.Subscribe(this, [this, type] { StartGame(type); });
    }
    engine::Object::DontDestroyOnLoad(GetGameObject());
    _currentServiceIndex = 0;
    _logoComplete = true;
    co_await engine::NextFrame{};
    SetProgress(0);
    StartCoroutine(InitNextService());
}

engine::Routine<> Bootstrap::InitNextService() {
    co_await engine::WaitForSeconds{SERVICE_INIT_DELAY};
    if (_currentServiceIndex < static_cast<int>(_services.size())) {
        auto& service = _services[static_cast<size_t>(_currentServiceIndex)];
        if (!service) {
            // A missing service would stall the boot for good; say which one and go on.
            engine::Debug::LogError("boot service " + std::to_string(_currentServiceIndex) + " is missing");
            OnInitServiceComplete(nullptr, false);
            co_return;
        }
        service->Init([this](tamsel::BaseService* s, bool ok) { OnInitServiceComplete(s, ok); });
    } else {
        EndInitServices();
    }
}

void Bootstrap::OnInitServiceComplete(tamsel::BaseService*, bool) {
    _currentServiceIndex += 1;
    if (_currentServiceIndex < static_cast<int>(_services.size())) {
        SetProgress(static_cast<float>(_currentServiceIndex) / static_cast<float>(_services.size()));
        StartCoroutine(InitNextService());
    } else {
        EndInitServices();
    }
}

void Bootstrap::EndInitServices() {
    SetProgress(1);
    CheckAllComplete();
}

void Bootstrap::OnLogoComplete() {
    _logoComplete = true;
    CheckAllComplete();
}

void Bootstrap::CheckAllComplete() {
    if (AllServicesInit() && _logoComplete) GoNextScene();
}

void Bootstrap::GoNextScene() {
    if (_progressView) _progressView->GetGameObject()->SetActive(false);
    if (_gameType != Logic::GameType::Unknown) {
        StartGame(_gameType);
    } else {
        SetButtonsVisible(true);
        OnChooseGameType.Raise();
    }
}

void Bootstrap::StartGame(Logic::GameType gameType) {
    if (!_gameService) {
        engine::Debug::LogError("cannot start a game: the boot scene has no game service");
        return;
    }
    // A second tap while the first choice loads would start a second game over the first.
    if (tamsel::SceneLoader::IsLoading()) return;
    // Broken or missing content keeps the player on the choice (the problems are logged). Only a type
    // that is not played from a configuration yet opens its placeholder scene.
    if (!_gameService->InitGame(gameType) &&
        (_gameService->configs.count(gameType) || Logic::GameService::HasConfigPath(gameType))) {
        SetButtonsVisible(true);
        return;
    }
    engine::SettingsStore::SetInt(GAME_TYPE_KEY, static_cast<int>(gameType));
    tamsel::SceneLoader::LoadScene(Configs::GameTypes::SceneOfStored(static_cast<int>(gameType)));
}

void Bootstrap::SetProgress(float value) {
    if (_progressView) _progressView->SetProgress(value);
    OnProgress.Raise(value);
}

void Bootstrap::SetButtonsVisible(bool visible) {
    for (auto& [type, button] : _typeButtons)
        if (button) button->GetGameObject()->SetActive(visible);
}

}  // namespace Morvane

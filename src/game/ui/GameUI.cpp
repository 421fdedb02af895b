#include "game/ui/GameUI.h"

#include "engine/core/Time.h"
#include "engine/core/audio/Sound.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/RectTransformUtility.h"
#include "framework/injector/InjectService.h"
#include "game/logic/Level.h"
#include "game/logic/MorvaneGame.h"

namespace Morvane::UI {

void GameUI::InjectFields() {
    tamsel::InjectService::Fill(_gameService);
    tamsel::InjectService::Fill(_resourcesService);
}

void GameUI::Start() {
    OnStart();
}

void GameUI::OnDestroy() {
    OnDestroyed();
}

void GameUI::OnStart() {
    tamsel::InjectService::BindFields(this);
    if (_flyResourcesPool && !_flyResourcesPool->Container()) _flyResourcesPool->Init(GetTransform());
    auto* resources = _resourcesService.Get();
    if (!resources) return;
    auto* game = _gameService ? _gameService->Game() : nullptr;
    if (_xp && game && game->Level()) _xp->Init(game->Level()->Xp(), resources);
    _resourceSubscription = resources->OnChangeResource.Subscribe(
        this, [this](const std::string& id, double value, engine::Transform* from) {
            OnChangeResource(id, value, from);
        });
}

void GameUI::OnDestroyed() {
    _resourceSubscription.Reset();
}

void GameUI::OnChangeResource(const std::string& id, double value, engine::Transform* fromTransform) {
    if (id != tamsel::ResourcesService::CoinInLevelKey || !fromTransform || !_flyResourcesPool) return;
    FlyResourceView* view = _flyResourcesPool->GetItem();
    if (!view) return;
    view->GetTransform()->SetParent(GetTransform(), false);
    view->Init(id, static_cast<float>(value));

    engine::Vector2 local;
    auto* rect = GetGameObject()->GetRectTransform();
    auto* camera = engine::Camera::Main();
    bool converted = false;
    if (rect && camera) {
        engine::Vector3 screen = camera->WorldToScreenPoint(fromTransform->Position());
        auto* canvas = rect->GetCanvas();
        converted =
            screen.z > 0 && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                rect, {screen.x, screen.y}, canvas ? canvas->EventCamera() : nullptr, local);
    }
    view->Show(converted ? local : engine::Vector2());

    if (engine::Time::FrameCount() != _soundFrame) {
        _soundFrame = engine::Time::FrameCount();
        _soundsThisFrame = 0;
    }
    if (_soundsThisFrame++ < MAX_COIN_SOUNDS_PER_FRAME) engine::Sound::Play(engine::Sound::COIN);
}

}  // namespace Morvane::UI

/*
 * Feeds the in-level screen from the running level: wall refreshes lower the wall count, coin
 * payments become rising numbers, and a key press or a stop of the window asks for the pause
 * screen. OnStart binds the services first, then hooks the callbacks that the rest depends on;
 * OnDestroyed drops them. A payment goes through OnChangeResource, which maps its source into this
 * screen's rect and then either adds to a recent entry of _flights or takes a view from the pool.
 */
#include "game/ui/GameUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/audio/Sound.h"
#include "engine/core/input/Input.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/RectTransformUtility.h"
#include "framework/injector/InjectService.h"
#include "framework/ui/PauseCounter.h"
#include "framework/ui/UIService.h"
#include "game/configs/BaseLevelConfig.h"
#include "game/logic/Level.h"
#include "game/logic/MorvaneGame.h"
#include "game/logic/WallsSpawner.h"
#include "game/ui/PauseUI.h"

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
    if (_pauseBtn) _pauseSubscription = _pauseBtn->OnClick.Subscribe(this, [this] { OpenPause(); });
    auto* game = _gameService ? _gameService->Game() : nullptr;
    auto* level = game ? game->Level() : nullptr;
    if (level) {
        if (auto* text = _levelText.Get()) text->SetText("LEVEL " + std::to_string(level->Number()));
        if (auto* spawner = level->WallSpawner()) {
            _wallsTotal = spawner->Config() ? spawner->Config()->Size : 0;
            _wallsSubscription = spawner->OnRefreshWalls.Subscribe(this, [this] {
                ++_wallsDown;
                ShowWalls();
            });
        }
        ShowWalls();
    }
    auto* resources = _resourcesService.Get();
    if (!resources) return;
    if (_xp && level) _xp->Init(level->Xp(), resources);
    _resourceSubscription = resources->OnChangeResource.Subscribe(
        this, [this](const std::string& id, double value, engine::Transform* from) {
            OnChangeResource(id, value, from);
        });
}

void GameUI::OnDestroyed() {
    _resourceSubscription.Reset();
    _wallsSubscription.Reset();
    _pauseSubscription.Reset();
}

std::string GameUI::WallsLeftText(int walls) {
    if (walls == 1) return "LAST WALL";
    return std::to_string(walls) + " WALLS LEFT";
}

void GameUI::ShowWalls() {
    // Clamped, so more refreshes than walls read as "0 WALLS LEFT" and not as a negative number.
    if (auto* text = _wallsText.Get()) text->SetText(WallsLeftText(std::max(0, _wallsTotal - _wallsDown)));
}

void GameUI::ShowStart() {
    BaseUI::ShowStart();
    // Stops of the window while another screen was up are that screen's business.
    _interruptionsSeen = engine::Application::Interruptions();
}

void GameUI::Update() {
    BaseUI::Update();
    bool asked = engine::Input::GetKeyDown(engine::KeyCode::Escape) ||
                 engine::Input::GetKeyDown(engine::KeyCode::Back);
    // The count is taken over even when OpenPause then declines, so one stop is not asked about
    // again later; several stops between two frames make one request.
    if (engine::Application::Interruptions() != _interruptionsSeen) {
        _interruptionsSeen = engine::Application::Interruptions();
        asked = true;
    }
    if (asked) OpenPause();
}

void GameUI::OpenPause() {
    auto* game = _gameService ? _gameService->Game() : nullptr;
    auto* service = tamsel::UIService::Instance();
    if (!IsShow() || !game || !game->IsStart() || tamsel::PauseCounter::IsPaused() || !service ||
        !service->GetPrefab(typeid(PauseUI), false))
        return;
    tamsel::UIService::Show<PauseUI>();
}

engine::Vector2 GameUI::KeepInFlyArea(engine::Vector2 point, engine::Vector2 size, float rise) const {
    auto* area = _flyArea.Get();
    auto* own = GetGameObject()->GetRectTransform();
    if (!area || !own) return point;
    auto corners = area->GetWorldCorners();
    engine::Vector3 low = GetTransform()->InverseTransformPoint(corners[0]);
    engine::Vector3 high = GetTransform()->InverseTransformPoint(corners[2]);
    float minX = low.x + size.x / 2, maxX = high.x - size.x / 2;
    // `point` is the number's middle at the start, so half its size is kept free at the edges and
    // the whole rise at the top. With y from -300 to 300, height 50 and rise 140, the range is
    // -275 to 135: a start at 200 drops to 135 and ends at 275, its top edge at 300.
    float minY = low.y + size.y / 2, maxY = high.y - size.y / 2 - rise;
    // An area too small for the flight centres it.
    point.x = minX <= maxX ? std::clamp(point.x, minX, maxX) : (low.x + high.x) / 2;
    // The fallback centres the path, not the start: in an area from 0 to 100 with a rise of 140 it
    // runs from -20 to 120, around 50.
    point.y = minY <= maxY ? std::clamp(point.y, minY, maxY) : (low.y + high.y - rise) / 2;
    return point;
}

void GameUI::OnChangeResource(const std::string& id, double value, engine::Transform* fromTransform) {
    if (id != tamsel::ResourcesService::CoinInLevelKey || !fromTransform || !_flyResourcesPool) return;
    engine::Vector2 local;
    auto* rect = GetGameObject()->GetRectTransform();
    auto* camera = engine::Camera::Main();
    bool converted = false;
    if (rect && camera) {
        engine::Vector3 screen = camera->WorldToScreenPoint(fromTransform->Position());
        auto* canvas = rect->GetCanvas();
        // A point behind the camera has no usable screen position, so z must be positive before x
        // and y are used.
        converted =
            screen.z > 0 && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                rect, {screen.x, screen.y}, canvas ? canvas->EventCamera() : nullptr, local);
    }
    // With no usable conversion the number starts from (0, 0) of the rect, so the payment still
    // shows.
    if (!converted) local = {};

    const double now = engine::Time::RealtimeSinceStartup();
    // Must run before the merge loop, which uses flight.view unchecked. Age counts from the first
    // payment, since a merge leaves startedAt alone: a steady stream of coins starts a new number
    // about every 0.3 seconds.
    std::erase_if(_flights, [now](const Flight& f) {
        return !f.view || !f.view->GetGameObject()->ActiveInHierarchy() || now - f.startedAt > MERGE_SECONDS;
    });
    FlyResourceView* view = nullptr;
    for (auto& flight : _flights)
        if ((flight.at - local).magnitude() < MERGE_DISTANCE) {
            flight.value += value;
            flight.view->Init(id, static_cast<float>(flight.value));
            view = flight.view.Get();
            break;
        }
    if (!view) {
        view = _flyResourcesPool->GetItem();
        if (!view) return;
        view->GetTransform()->SetParent(GetTransform(), false);
        view->Init(id, static_cast<float>(value));
        engine::Vector2 size{160, 50};
        if (auto* own = view->GetGameObject()->GetRectTransform()) size = own->GetRect().size();
        view->Show(KeepInFlyArea(local, size, view->_rise));
        // Stores the unclamped source point, so later payments are compared source to source, even
        // where KeepInFlyArea moved the number.
        _flights.push_back({view, local, now, value});
    }

    // The budget starts over on the first payment of a new frame, and merged payments use it too:
    // five in one frame play three sounds.
    if (engine::Time::FrameCount() != _soundFrame) {
        _soundFrame = engine::Time::FrameCount();
        _soundsThisFrame = 0;
    }
    if (_soundsThisFrame++ < MAX_COIN_SOUNDS_PER_FRAME) engine::Sound::Play(engine::Sound::COIN);
}

}  // namespace Morvane::UI

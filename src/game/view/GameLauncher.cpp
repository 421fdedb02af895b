#include "game/view/GameLauncher.h"

#include <any>
#include <cstdio>
#include <memory>

#include "engine/core/Haptics.h"
#include "framework/injector/InjectService.h"
#include "framework/scene_loader/Hashtable.h"
#include "framework/scene_loader/SceneLoader.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/UIService.h"
#include "game/logic/GameService.h"
#include "game/logic/Level.h"
#include "game/logic/MorvaneGame.h"
#include "game/logic/Xp.h"
#include "game/view/PlayerView.h"
#include "game/view/WallsSpawnerView.h"

namespace Morvane::View {

namespace {
constexpr int BOOT_SCENE = 0;
}

void GameLauncher::InjectFields() {
    tamsel::InjectService::Fill(_gameService);
    tamsel::InjectService::Fill(_resourcesService);
}

Logic::MorvaneGame* GameLauncher::Game() const {
    return _gameService ? _gameService->Game() : nullptr;
}

void GameLauncher::Start() {
    tamsel::InjectService::BindFields(this);
    if (!Game() || !_resourcesService) {
        // Opened without the boot scene: go there instead of playing without services.
        tamsel::SceneLoader::LoadScene(BOOT_SCENE);
        return;
    }
    auto* game = Game();
    game->InitLevel(_resourcesService->GetResourceValueInt(tamsel::ResourcesService::LevelKey, 1));
    Logic::Level* level = game->Level();
    if (!level || !level->IsValid()) return;
    if (_playerView) _playerView->Init(level->Player());
    _startSubscription = level->OnStart.Subscribe([this] { OnLevelStart(); });
    _completeSubscription = level->OnComplete.Subscribe([this] { OnLevelComplete(); });
    if (level->Xp())
        _xpSubscription = level->Xp()->OnChange.Subscribe(
            [this](int count, int maxCount, bool isLevelUp) { OnXpChange(count, maxCount, isLevelUp); });
    if (_wallsSpawnerView) _wallsSpawnerView->Init(level->WallSpawner());
}

void GameLauncher::OnLevelStart() {
    tamsel::UIService::Show("GameUI");
}

void GameLauncher::OnXpChange(int, int, bool isLevelUp) {
    // Shown at the end of the frame, so a level-up of the death that ends the level never opens
    // the card screen over the level-complete screen.
    if (isLevelUp) engine::Haptics::Pulse(engine::Haptics::LEVEL_UP);
    if (isLevelUp && !_completed) ++_owedLevelUps;
}

void GameLauncher::OnLevelComplete() {
    auto* game = Game();
    if (_completed || !game) return;
    _completed = true;
    _owedLevelUps = 0;
    // The level's walls and spawner are still on the stack of the voxel death that got us here:
    // it is disposed at the end of the frame. Screen and stored level change now.
    game->EndLevel();
    _disposePending = true;
    tamsel::UIService::Show("LevelCompleteUI");
    if (_resourcesService) {
        _resourcesService->ChangeResource(tamsel::ResourcesService::LevelKey, 1);
        // The banked coins and the next level: what a power loss must not take back.
        _resourcesService->Checkpoint();
    }
}

void GameLauncher::LateUpdate() {
    auto* game = Game();
    if (_disposePending && game) {
        _disposePending = false;
        Unsubscribe();
        if (_wallsSpawnerView) _wallsSpawnerView->Clear();
        game->ClearLevel();
    }
    while (_owedLevelUps > 0 && game && game->Level()) {
        --_owedLevelUps;
        auto data = std::make_shared<tamsel::Hashtable>();
        (*data)["Level"] = game->Level();
        tamsel::UIService::Show("CardSelectionUI", data);
    }
}

void GameLauncher::Unsubscribe() {
    _startSubscription = {};
    _completeSubscription = {};
    _xpSubscription = {};
}

void GameLauncher::OnDestroy() {
    Unsubscribe();
    // Leaving the scene mid-level stops it, so the next scene starts from a clean game.
    if (auto* game = Game()) game->StopLevel();
}

}  // namespace Morvane::View

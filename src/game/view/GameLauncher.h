#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "framework/injector/InjectField.h"

namespace tamsel {
class ResourcesService;
}

namespace Morvane::Logic {
class GameService;
class MorvaneGame;
}  // namespace Morvane::Logic

namespace Morvane::View {

class PlayerView;
class WallsSpawnerView;

/// The game scene's driver: makes the level of the stored number when the scene starts, binds its
/// presentation, and reacts to the level starting, to experience level-ups and to completion.
class GameLauncher : public engine::Component, public tamsel::IInjectable {
  public:
    // Set by the scene builder.
    engine::Ref<WallsSpawnerView> _wallsSpawnerView;
    engine::Ref<PlayerView> _playerView;

    void InjectFields() override;

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void OnLevelStart();
    void OnXpChange(int count, int maxCount, bool isLevelUp);
    void OnLevelComplete();
    void Unsubscribe();

    /// The running game, read through the service each time: the service may go first at exit.
    Logic::MorvaneGame* Game() const;

    engine::Ref<Logic::GameService> _gameService;
    engine::Ref<tamsel::ResourcesService> _resourcesService;

    engine::ScopedSubscription _startSubscription;
    engine::ScopedSubscription _completeSubscription;
    engine::ScopedSubscription _xpSubscription;
    // Work that must wait until the voxel death that caused it has returned.
    int _owedLevelUps = 0;
    bool _completed = false;
    bool _disposePending = false;
};

}  // namespace Morvane::View

#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Link.h"
#include "engine/core/Ref.h"
#include "engine/core/anim/Animator.h"
#include "engine/core/scene/Component.h"
#include "game/logic/IPlayerView.h"

namespace Morvane::Logic {
class Player;
}

namespace Morvane::View {

class PlatformView;

/// The player's machine in the scene: its body animators and the platform that fits its grid.
/// Base of each game type's player view.
class PlayerView : public engine::Component, public Logic::IPlayerView {
  public:
    /// Binds `player` (not owned; the level keeps it) and shows the one platform that fits its grid.
    virtual void Init(Logic::Player* player);
    /// Sends "move" or "stay" to the body and the current platform when the state changes.
    void SetIsMove(bool isMove);

    engine::Vector3 GetPosition() const override;
    void SetPosition(engine::Vector3 position) override;

    Logic::Player* Player() const { return PlayerAlive() ? _player : nullptr; }
    PlatformView* CurrentPlatform() const { return _currentPlatform.Get(); }
    bool IsMove() const { return _isMove; }

    // Set by the template.
    std::vector<engine::Ref<engine::Animator>> _animators;
    std::vector<engine::Ref<PlatformView>> _platforms;

  protected:
    virtual void Clear();
    void OnDestroy() override { Clear(); }
    /// The level may drop its player first; the player's events go with it, so a live subscription
    /// shows that the player is still there.
    bool PlayerAlive() const { return _player && _moveSubscription.Valid(); }

    bool _isMove = false;
    engine::Ref<PlatformView> _currentPlatform;
    engine::ScopedLink<Logic::IPlayerView> _viewLink{this};

  private:
    void ChoosePlatform();

    Logic::Player* _player = nullptr;
    engine::Subscription _moveSubscription;
    engine::Subscription _staySubscription;
};

}  // namespace Morvane::View

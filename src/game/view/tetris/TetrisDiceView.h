#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Link.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/scene/Component.h"
#include "engine/core/tween/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "framework/pooling/Pool.h"
#include "game/configs/tetris/DiceSideStats.h"
#include "game/logic/Weapon.h"
#include "game/logic/tetris/ITetrisDiceView.h"
#include "game/view/tetris/DiceSide.h"
#include "game/view/tetris/PopupText.h"

namespace Morvane::Tetris::Models {
class TetrisDiceModel;
}
namespace Morvane::Tetris::Logic {
class FieldController;
class TetrisDiceController;
}  // namespace Morvane::Tetris::Logic

namespace Morvane::Tetris::View {

/// A Tetris dice in the scene: one solid die in its weapon kind's colour with its six sides, their values
/// and the weapon's icon, the jump with a flip onto a new side, the pulses and the flash of the side it
/// fires with, and the "+N" popups of a counted chain.
class TetrisDiceView : public engine::Component, public Logic::ITetrisDiceView {
  public:
    /// Seconds of the side label's turn after a jump.
    static constexpr float LABEL_TURN = 0.1f;
    /// Scale factor of the pulse when a chain was counted.
    static constexpr float SPAWN_TEXT_SCALE = 1.3f;

    /// Sets the initial scale to `initScale` on every axis; on the first call creates the dice's rules
    /// (reading column `id`, starting on `stats` or, when null, the model's starting sides, and running
    /// its loop on `host`) and follows them; shows the weapon's icon on every side. `field` and `host`
    /// are not owned.
    void Initialize(int id, Logic::FieldController* field, std::shared_ptr<Models::TetrisDiceModel> model,
                    std::shared_ptr<Weapon> weapon, float initScale, engine::Component* host,
                    ShootMethod shootMethod, const std::vector<Models::DiceSideStats>* stats = nullptr);

    bool HasSide(int sideId) const override;
    void SetSideText(int sideId, const std::string& text) override;
    /// Local height start + JumpCurve(p) × JumpPower over JumpDuration, turning from the current
    /// orientation onto the one with the side on top while flipping once about the dice's own x axis;
    /// then the side's label turns upright over LABEL_TURN. Scaled time.
    void Jump(int sideId) override;
    bool IsJumping() const override { return _isJumping; }
    /// Also ends a jump under way and puts the dice back to its initial scale.
    void StopTweens() override;
    engine::Vector3 Position() const override;

    /// The dice is about to fire: a pulse by the model's ShootScale, and the side on top flashes.
    void OnShootStarted();
    /// A chain added `value` points: a "+value" popup at the dice and a pulse.
    void OnSpawnText(int value);
    /// Stops the dice's tweens and bounces up by `scaleFactor` and back, always from the initial scale.
    engine::Tween ScaleTween(float duration, float scaleFactor, bool isIndependentUpdate);
    /// Lets go of the rules: no handlers, no back-link, no tweens.
    void Clear();

    const DiceSide* GetSide(int sideId) const;
    /// The text side `sideId` shows; empty for a side that is not presented.
    std::string SideText(int sideId) const;
    const std::shared_ptr<Logic::TetrisDiceController>& Controller() const { return _controller; }
    const std::shared_ptr<Models::TetrisDiceModel>& Model() const { return _model; }
    engine::Vector3 InitScale() const { return _initScale; }

    // Set by the template.
    /// Popups of counted chains; their container is made at the scene's root on Awake.
    std::unique_ptr<PoolingSystem::Pool<PopupText>> uiPool;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::vector<DiceSide> diceSides;

  protected:
    void Awake() override;
    /// At rest, the value on top is drawn large and every value turns upright to the camera.
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    DiceSide* FindSide(int sideId);
    static engine::Routine<> JumpRoutine(engine::Ref<TetrisDiceView> self, int sideId);

    std::shared_ptr<Logic::TetrisDiceController> _controller;
    engine::ScopedLink<Logic::ITetrisDiceView> _viewLink{this};
    std::shared_ptr<Models::TetrisDiceModel> _model;
    engine::Vector3 _initScale = engine::Vector3::one();
    bool _isJumping = false;
    engine::Coroutine _jumpRoutine;
    engine::ScopedSubscription _shootSubscription;
    engine::ScopedSubscription _spawnTextSubscription;
};

}  // namespace Morvane::Tetris::View

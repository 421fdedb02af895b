#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Link.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/scene/Component.h"
#include "game/configs/tetris/DiceSideStats.h"
#include "game/logic/Weapon.h"

namespace Morvane::Logic {
class DiceUpgrade;
class Wall;
}  // namespace Morvane::Logic
namespace Morvane::Tetris::Models {
class TetrisDiceModel;
}

namespace Morvane::Tetris::Logic {

class FieldController;
class IBlockController;
class ITetrisDiceView;

/// One Tetris dice, bound to a field column whose top row it reads. Once the level has a wall it
/// loops on the host component (scaled time): jump onto a random other side, count the blocks hanging
/// from the top cell, fire its weapon with the side's value plus theirs, rest for its cooldown.
class TetrisDiceController {
  public:
    /// `id`: the column read. `stats` null: the model's starting sides. Copies the sides, shows them,
    /// and starts the loop on `host`. `view` (the view's end of the link; may be null) is bound
    /// here; `field` and `host` are not owned.
    TetrisDiceController(int id, std::shared_ptr<Models::TetrisDiceModel> model,
                         std::shared_ptr<Weapon> weapon, engine::ScopedLink<ITetrisDiceView>* view,
                         FieldController* field, engine::Component* host, ShootMethod shootMethod,
                         const std::vector<Models::DiceSideStats>* stats = nullptr);
    ~TetrisDiceController();
    TetrisDiceController(const TetrisDiceController&) = delete;
    TetrisDiceController& operator=(const TetrisDiceController&) = delete;

    /// A chain added this many points (raised only when more than 0).
    engine::Event<int> OnSpawnText;
    /// The dice is about to fire.
    engine::Event<> OnShootStarted;

    int CurrentSideID() const { return _currentSideId; }
    int ID() const { return _id; }
    const std::shared_ptr<Models::TetrisDiceModel>& Model() const { return _model; }
    const std::shared_ptr<Weapon>& GetWeapon() const { return _weapon; }
    const std::vector<Models::DiceSideStats>& Stats() const { return _diceStats; }
    /// The rest after each attack, in seconds.
    float Cooldown() const { return _cooldown; }
    bool IsRunning() const;

    /// The view binds itself here (engine::ScopedLink) and is unbound when it goes or is pooled;
    /// without a view the dice jumps at once.
    engine::BackLink<ITetrisDiceView>& ViewLink() { return _view; }
    /// The level's front wall, every frame; the loop waits for the first one.
    void SetCurrentWall(std::shared_ptr<Morvane::Logic::Wall> wall) { _currentWall = std::move(wall); }
    /// Adds `value` to every own side with that id and refreshes the labels.
    void UpgradeStats(int sideID, int value);
    /// Side i takes the upgrade's face i number, by position; nothing for null. Labels follow at the
    /// next jump.
    void SetUpgrades(const Morvane::Logic::DiceUpgrade* upgrade);
    /// Shortens the cooldown by `percentage` per cent; successive calls compound.
    void DecreaseCooldown(float percentage);
    /// The value of the first own side with that id; 0 when none.
    int GetSideValue(int id) const;
    /// Shows each stat's value on the first presented side with its id.
    void UpdateSides(const std::vector<Models::DiceSideStats>& stats);
    /// The bought block in the top cell of the dice's column; null for an empty cell or a cover.
    IBlockController* HeadBlock() const;
    /// The chain hanging from `block`, depth first downwards, `block` first, each block once.
    std::vector<IBlockController*> GetBlocks(IBlockController* block) const;
    /// Whether `block` is in the chain of the head block.
    bool CheckBlockAttachment(const IBlockController* block) const;

    /// Stops the dice's tweens; side 0 on top again.
    void Reset();
    /// Stops the loop for good.
    void Dispose();

  private:
    /// Seconds between the pulses of counted blocks, and after the last one.
    static constexpr float PULSE_INTERVAL = 0.1f;
    /// Seconds the total stays on show before the shot.
    static constexpr float TOTAL_SHOWN = 0.75f;

    engine::Routine<> AttackRoutine(std::weak_ptr<void> life);
    engine::Routine<> Jump(int sideId);
    engine::Routine<> ShootRoutine(std::weak_ptr<void> life);
    /// A random side id other than the current one; the current one when no other id exists.
    int PickNextSide() const;

    int _id;
    std::shared_ptr<Models::TetrisDiceModel> _model;
    std::shared_ptr<Weapon> _weapon;
    engine::BackLink<ITetrisDiceView> _view;
    FieldController* _field;
    ShootMethod _shootMethod;
    std::vector<Models::DiceSideStats> _diceStats;
    std::shared_ptr<Morvane::Logic::Wall> _currentWall;
    int _currentSideId = 0;
    float _cooldown = 1;
    engine::Ref<engine::Component> _host;
    engine::Coroutine _loopRoutine;
    // Expires with the controller, so a loop resumed after the dice went touches nothing.
    std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Morvane::Tetris::Logic

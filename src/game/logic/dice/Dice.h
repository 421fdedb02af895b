#pragma once

#include <memory>
#include <vector>

#include "engine/core/Link.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "game/logic/Weapon.h"
#include "game/logic/dice/DiceEdge.h"

namespace Morvane::Configs {
class DiceConfig;
}

namespace Morvane::Logic {

class DiceUpgrade;
class Grid;
class GridCell;
class IDiceView;
class Wall;

/// One die of the Dice game. From its construction it waits, hops to a random free cell of its grid,
/// reads its top face, doubles it on a cell of its own weapon kind and makes that cell's weapon fire,
/// over and over, on the host component's routines (scaled time).
class Dice {
  public:
    /// Wait between a shot and the next hop, before cooldown cards shorten it.
    static constexpr float ROLL_DELAY = 2.0f;
    /// How long the doubled-roll effect plays before the shot.
    static constexpr float MULTIPLIER_SECONDS = 0.7f;

    /// `delay`: seconds before the first hop. The loop starts at once on `mb`.
    Dice(std::shared_ptr<Configs::DiceConfig> config, std::shared_ptr<Grid> grid, float delay,
         engine::Component* mb);
    ~Dice();
    Dice(const Dice&) = delete;
    Dice& operator=(const Dice&) = delete;

    const std::shared_ptr<Configs::DiceConfig>& Config() const { return _config; }
    /// The cell it stands on; null before its first cell.
    const std::shared_ptr<GridCell>& Cell() const { return _cell; }
    const std::vector<std::shared_ptr<DiceEdge>>& Edges() const { return _edges; }
    /// World position of the view; zero without a view.
    engine::Vector3 Position() const;
    /// The wait now running or next to run, in seconds.
    float Delay() const { return _delay; }
    IDiceView* View() const { return _view.Get(); }
    bool IsRunning() const { return _routine.IsRunning(); }

    /// The view binds itself here (engine::ScopedLink) and is unbound when it goes or is pooled;
    /// without a view the dice hops at once and fires with 1 (2 on its own kind of cell).
    engine::BackLink<IDiceView>& ViewLink() { return _view; }
    void SetCurrentWall(std::shared_ptr<Wall> wall) { _currentWall = std::move(wall); }
    void SetShootMethod(ShootMethod shootMethod) { _shootMethod = std::move(shootMethod); }
    /// Takes a random free cell as the first one; without a free cell the dice waits for its next hop.
    void InitStartPosition();
    /// Copies the stored face numbers (not the upgrade counts); nothing for null.
    void SetUpgrades(const DiceUpgrade* upgrade);
    /// Adds `value`, truncated toward zero, to face `index`; an index outside the faces is ignored.
    void ChangeEdge(int index, float value);
    /// 0 for an index outside the faces.
    int GetEdgeNumber(int index) const;
    /// Shortens the wait in progress and every later one by `percentage` per cent (successive calls
    /// compound), never below `minDelay` seconds; a wait already shorter than that is kept.
    void DecreaseCooldown(float percentage, float minDelay = 0);

    /// Stops the loop.
    void Dispose();
    /// Removes the view, stops the loop and gives its cell back to the grid.
    void Destroy();

  private:
    engine::Routine<> LogicLoop(std::shared_ptr<Grid> grid, std::weak_ptr<void> life);
    /// Ends with the cell reached; null when no cell was free (the dice then stays where it is).
    engine::Routine<std::shared_ptr<GridCell>> HopToCell(std::shared_ptr<Grid> grid);
    engine::Routine<> ShowMultiplier();
    /// Waits until _delay seconds of scaled time have passed since it began.
    engine::Routine<> Wait();

    std::shared_ptr<Configs::DiceConfig> _config;
    std::shared_ptr<Grid> _grid;
    std::vector<std::shared_ptr<DiceEdge>> _edges;
    float _delay;
    float _rollDelay = ROLL_DELAY;
    std::shared_ptr<GridCell> _cell;
    engine::BackLink<IDiceView> _view;
    engine::Ref<engine::Component> _mb;
    engine::Coroutine _routine;
    std::shared_ptr<Wall> _currentWall;
    ShootMethod _shootMethod;
    // Expires with the dice, so a loop resumed after a shot that ended the dice touches nothing.
    std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Morvane::Logic

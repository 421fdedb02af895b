#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace Morvane::Configs {
class BaseLevelConfig;
}

namespace Morvane::Logic {

class Wall;

/// Keeps a sliding window of at most MaxVisibleCount walls of a level, front wall first, puts the next
/// wall in place as soon as one falls, and reports when the level's last wall is gone.
class WallsSpawner {
  public:
    explicit WallsSpawner(std::shared_ptr<Configs::BaseLevelConfig> config);
    ~WallsSpawner();
    WallsSpawner(const WallsSpawner&) = delete;
    WallsSpawner& operator=(const WallsSpawner&) = delete;

    const std::shared_ptr<Configs::BaseLevelConfig>& Config() const { return _config; }
    const std::vector<std::shared_ptr<Wall>>& Walls() const { return _walls; }
    /// The front wall; null when none stands.
    std::shared_ptr<Wall> CurrentWall() const { return _walls.empty() ? nullptr : _walls.front(); }

    /// Adds walls until the window is full or the level has none left.
    void Init();
    /// Adds the next wall of the level unless none is left or the window is full.
    bool TryAddedWall();
    void Update(float) {}
    /// Stops listening to the walls and drops them.
    void Dispose();

    /// (wall, its index counted from 0 over the whole level)
    engine::Event<const std::shared_ptr<Wall>&, int> OnWallSpawn;
    engine::Event<> OnRefreshWalls;
    engine::Event<> OnComplete;

  private:
    void OnDeadWall(const std::shared_ptr<Wall>& wall);

    std::shared_ptr<Configs::BaseLevelConfig> _config;
    std::vector<std::shared_ptr<Wall>> _walls;
    std::vector<engine::Subscription> _wallSubscriptions;  // parallel to _walls
    int _wallIndex = 0;
    int _size = 0;
};

}  // namespace Morvane::Logic

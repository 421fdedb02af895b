#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Link.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/configs/WeaponType.h"
#include "game/configs/grid/GridCellConfig.h"
#include "game/logic/Weapon.h"

namespace tamsel {
class ResourcesService;
}

namespace Morvane::Configs {
class GridCellParamsConfig;
class MaterialConfig;
class WeaponConfig;
}  // namespace Morvane::Configs

namespace Morvane::Logic {

class IGridCellView;
class Wall;

/// One cell of the player's grid: its own weapon, the shot a dice landing on it makes, and the unlock
/// bought with the running level's coins.
class GridCell {
  public:
    GridCell(const Configs::GridCellConfig& config, std::shared_ptr<const Configs::GridCellParamsConfig> prms,
             std::shared_ptr<Configs::WeaponConfig> weaponConfig);
    GridCell(const GridCell&) = delete;
    GridCell& operator=(const GridCell&) = delete;

    /// The weapon's configured kind; Unknown without a weapon configuration.
    Morvane::WeaponType WeaponType() const;
    /// Null without look parameters.
    std::shared_ptr<Configs::MaterialConfig> Material() const;
    const std::string& Icon() const { return _icon; }
    bool IsLocked() const { return _isLocked; }
    float Price() const { return static_cast<float>(_config.Price); }
    /// The view's centre; zero without a view.
    engine::Vector3 Position() const;
    const std::shared_ptr<Morvane::Weapon>& Weapon() const { return _weapon; }
    const Configs::GridCellConfig& Config() const { return _config; }
    IGridCellView* View() const { return _view.Get(); }

    /// The view binds itself here (engine::ScopedLink) and is unbound when it goes or is pooled;
    /// without a view the cell still fires and sells its unlock, and its highlight is skipped.
    engine::BackLink<IGridCellView>& ViewLink() { return _view; }
    void SetSelected(bool selected);
    void Click();

    /// Sets the weapon's dice number and runs its shot to the end; `position` is where the
    /// projectiles start.
    engine::Routine<> Shoot(int diceNumber, engine::Vector3 position, std::shared_ptr<Wall> currentWall,
                            ShootMethod shootMethod);
    /// Unlocks a locked cell when the running level's coins cover its price, paying from them.
    void BuyUnlock(tamsel::ResourcesService& resourcesService);

    engine::Event<> OnClick;
    engine::Event<GridCell&> OnUnlock;

  private:
    static engine::Routine<> ShootRoutine(std::shared_ptr<Morvane::Weapon> weapon, int diceNumber,
                                          engine::Vector3 position, std::shared_ptr<Wall> currentWall,
                                          ShootMethod shootMethod);

    Configs::GridCellConfig _config;
    std::shared_ptr<const Configs::GridCellParamsConfig> _params;
    std::shared_ptr<Morvane::Weapon> _weapon;
    bool _isLocked;
    std::string _icon;
    engine::BackLink<IGridCellView> _view;
};

}  // namespace Morvane::Logic

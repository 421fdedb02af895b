#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Prefab.h"
#include "game/configs/WeaponType.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/logic/Weapon.h"
#include "game/logic/tetris/BlockPrice.h"
#include "game/logic/tetris/ITetrisPlayerView.h"
#include "game/view/PlayerView.h"
#include "game/view/weapons/WeaponView.h"

namespace Morvane::Configs {
class GameConfig;
}
namespace Morvane::Logic {
class Voxel;
}
namespace Morvane::View {
struct WorldTuning;
}
namespace Morvane::Tetris::Logic {
class FieldController;
class TetrisPlayerController;
}  // namespace Morvane::Tetris::Logic

namespace Morvane::Tetris::View {

class FieldView;
class TetrisDiceView;

/// The Tetris game's machine: builds the field, keeps the scene's running block price, makes the dice
/// objects at the field's anchors, fires the dice's weapons through its weapon views, and reveals the
/// block spawner when the start button is pressed.
class TetrisPlayerView : public Morvane::View::PlayerView, public Logic::ITetrisPlayerView {
  public:
    /// Height of a dice above its anchor's parent, and its starting scale.
    static constexpr float DICE_HEIGHT = 0.65f;
    static constexpr float DICE_SCALE = 1.2f;
    /// The start screen's start button was pressed; raised before the dice choice shows.
    static inline engine::Event<> OnStartPressed;

    /// Binds a Tetris player: starts the block price on its level (counting the spawner's purchases),
    /// builds the field and registers it for injection, binds the weapon views, then the base binding,
    /// and shows the standing state at once.
    void Init(Morvane::Logic::Player* player) override;
    std::shared_ptr<Logic::TetrisDiceController> AddDice(
        std::shared_ptr<Models::TetrisDiceModel> model) override;
    const Models::TetrisConfig* Config() const override { return tetrisConfig.get(); }
    /// One projectile's part of a dice's shot on the weapon view of its kind; one frame without one.
    /// Survives the view being destroyed midway.
    engine::Routine<> Shoot(std::shared_ptr<Weapon> weapon, engine::Vector3 fromPosition,
                            std::shared_ptr<Morvane::Logic::Voxel> voxel);
    /// Shoot as the shoot method handed to the dice.
    ShootMethod ShootOperation();
    void ShowSpawner();
    /// A weapon view, inactive under this view, for the first weapon of each kind in `gameConfig`: the
    /// table the dice fire through. Kinds already in the table keep their view.
    void AddWeaponViews(const Configs::GameConfig& gameConfig, const Morvane::View::WorldTuning& tuning);
    bool HasWeaponView(WeaponType type) const override;

    /// The scene's running block price; the spawner counts purchases on it, the purchase button and
    /// the tutorial read it.
    Logic::BlockPrice& Price() { return *_price; }
    const std::shared_ptr<Logic::BlockPrice>& PriceState() const { return _price; }
    Logic::TetrisPlayerController* Controller() const;
    /// The dice objects made so far, in the order they were added.
    const std::vector<engine::Ref<TetrisDiceView>>& DiceViews() const { return _diceViews; }

    // Set by the template.
    engine::Ref<FieldView> fieldView;
    engine::Prefab<TetrisDiceView> diceViewPrefab;
    /// Holds the block spawner and its spawn points; hidden until the game starts.
    engine::Ref<engine::GameObject> spawnerContainer;
    /// The weapon view each dice kind fires through.
    std::map<WeaponType, engine::Ref<Morvane::View::WeaponView>> weapons;
    std::shared_ptr<const Models::TetrisConfig> tetrisConfig;

  protected:
    void Start() override;
    /// A dice added since the last frame changes which placed blocks are reached: their looks follow.
    void Update() override;
    void OnDestroy() override;

  private:
    static engine::Routine<> ShootRoutine(engine::Ref<TetrisPlayerView> self, std::shared_ptr<Weapon> weapon,
                                          engine::Vector3 from, std::shared_ptr<Morvane::Logic::Voxel> voxel);
    Morvane::View::WeaponView* WeaponViewOf(WeaponType type) const;

    Logic::TetrisPlayerController* _controller = nullptr;
    std::shared_ptr<Logic::BlockPrice> _price = std::make_shared<Logic::BlockPrice>();
    std::vector<engine::Ref<TetrisDiceView>> _diceViews;
    engine::ScopedSubscription _startSubscription;
    engine::ScopedSubscription _purchaseSubscription;
    int _lookedDicesCount = 0;
};

}  // namespace Morvane::Tetris::View

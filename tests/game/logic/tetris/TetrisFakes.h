/*
 * Builds a small Tetris scene in memory, so that the rules run against real controllers with
 * recorded output instead of graphics. FakeField owns the cells and blocks and registers them with
 * a real FieldController. FakePlayerView answers a request for a dice by pairing a real
 * TetrisDiceController with a FakeDiceView, which writes down jumps, jump times and side texts.
 * The controllers receive raw pointers to the field, the host and the view links, so a test must
 * keep these alive as long as the dice that use them.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Link.h"
#include "engine/core/Time.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "game/configs/VoxelConfig.h"
#include "game/configs/tetris/BlockModel.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/configs/tetris/TetrisDiceModel.h"
#include "game/logic/IPlayerView.h"
#include "game/logic/Wall.h"
#include "game/logic/tetris/FieldController.h"
#include "game/logic/tetris/IFieldBlock.h"
#include "game/logic/tetris/ITetrisDiceView.h"
#include "game/logic/tetris/ITetrisPlayerView.h"
#include "game/logic/tetris/ITile.h"
#include "game/logic/tetris/TetrisDiceController.h"

/// Stand-ins for the Tetris field, blocks and views, for rules tests.
namespace tetrisfakes {

namespace Logic = Morvane::Tetris::Logic;
namespace Models = Morvane::Tetris::Models;

/// A plain component that hosts routines.
class Host : public engine::Component {};

// A cell that only remembers its position and the block lying on it. It does not own the block,
// and selection and availability have no effect.
struct FakeTile : Logic::ITile {
    engine::Vector2 pos;
    Logic::IFieldBlock* block = nullptr;
    engine::Vector2 Position() const override { return pos; }
    Logic::IFieldBlock* Block() const override { return block; }
    void SetBlock(Logic::IFieldBlock* b) override { block = b; }
    void SelectTile() override {}
    void ShowAvailability() override {}
};

/// A bought block lying where it was put; counts its pulses.
struct FakeBlock : Logic::IFieldBlock, Logic::IBlockController {
    explicit FakeBlock(std::shared_ptr<Models::BlockModel> shape) : shape(std::move(shape)) {}
    // The block is its own controller, so a pulse sent through Controller() ends up in `pulses` of
    // the same object.
    Logic::IBlockController* Controller() override { return this; }
    Logic::ITile* CentralTile() const override { return central; }
    const Models::BlockModel* Model() const override { return shape.get(); }
    // Stores the moment of the pulse, so a test can check the order and spacing of pulses as well
    // as their number.
    void OnShoot() override { pulses.push_back(engine::Time::TimeSinceStart()); }

    std::shared_ptr<Models::BlockModel> shape;
    Logic::ITile* central = nullptr;
    std::vector<double> pulses;
};

/// A locked cover: lies on cells, counted by nobody.
struct FakeCover : Logic::IFieldBlock {
    // With no controller there is nothing to receive a pulse, while the cover can still occupy a
    // tile as an IFieldBlock.
    Logic::IBlockController* Controller() override { return nullptr; }
};

inline std::shared_ptr<Models::BlockModel> Shape(int value, std::vector<engine::Vector2> checkpoints = {}) {
    auto shape = std::make_shared<Models::BlockModel>();
    shape->Value = value;
    shape->Checkpoints = std::move(checkpoints);
    return shape;
}

/// A field of fake cells (3 x 4 unless told) and the blocks put on it.
class FakeField {
  public:
    // Cells are stored by column, then by row: with the default size the last one is At(2, 3). The
    // controller gets a parallel grid of raw pointers, while `_tiles` keeps the ownership.
    explicit FakeField(int cols = 3, int rows = 4) : _tiles(static_cast<size_t>(cols)) {
        std::vector<std::vector<Logic::ITile*>> cells(static_cast<size_t>(cols));
        for (int x = 0; x < cols; ++x)
            for (int y = 0; y < rows; ++y) {
                // Each tile is allocated on its own, so the pointer put in `cells` stays valid
                // when the column vector grows and moves its elements.
                auto& tile = _tiles[static_cast<size_t>(x)].emplace_back(std::make_unique<FakeTile>());
                tile->pos = {static_cast<float>(x), static_cast<float>(y)};
                cells[static_cast<size_t>(x)].push_back(tile.get());
            }
        controller = std::make_unique<Logic::FieldController>(cells, cols, rows);
    }
    FakeTile* At(int x, int y) { return _tiles[static_cast<size_t>(x)][static_cast<size_t>(y)].get(); }
    /// A block of `shape` with its central cell on (x, y); it must fit.
    FakeBlock* Put(std::shared_ptr<Models::BlockModel> shape, int x, int y) {
        // `blocks` owns the new block for the field's lifetime. The returned pointer survives
        // later calls of Put, because growing the vector moves only the owning pointers.
        auto& block = blocks.emplace_back(std::make_unique<FakeBlock>(std::move(shape)));
        // The centre must be set before ToggleBox, which is given it as the block's place.
        block->central = At(x, y);
        controller->ToggleBox(block.get(), block->shape.get(), block->central, true);
        return block.get();
    }
    // Takes the block off with the same shape and centre that Put used. The object stays in
    // `blocks`, so the caller's pointer and its recorded pulses remain usable.
    void Remove(FakeBlock* block) { controller->ToggleBox(block, block->shape.get(), block->central, false); }

    std::unique_ptr<Logic::FieldController> controller;
    std::vector<std::unique_ptr<FakeBlock>> blocks;

  private:
    std::vector<std::vector<std::unique_ptr<FakeTile>>> _tiles;
};

/// A dice view whose jumps take `jumpSeconds` of scaled time, presenting the sides `sides`.
class FakeDiceView : public Logic::ITetrisDiceView {
  public:
    bool HasSide(int sideId) const override { return sides.contains(sideId); }
    // A text for a side that is not in `sides` is dropped, so `texts` holds only sides that were
    // present when written.
    void SetSideText(int sideId, const std::string& text) override {
        if (HasSide(sideId)) texts[sideId] = text;
    }
    void Jump(int sideId) override {
        jumps.push_back(sideId);
        jumpTimes.push_back(engine::Time::TimeSinceStart());
        // A jump is only a moment in time: one started at 2.0 with the default length ends at
        // about 2.6, and no routine has to finish it.
        _jumpEnd = engine::Time::TimeSinceStart() + jumpSeconds;
    }
    // The small tolerance absorbs rounding in summed frame times. With an end at 2.6, a clock
    // reading 2.5999995 already counts as landed, so the jump does not last one frame too long.
    bool IsJumping() const override { return engine::Time::TimeSinceStart() + 1e-6 < _jumpEnd; }
    void StopTweens() override { ++tweenStops; }
    engine::Vector3 Position() const override { return {4, 5, 6}; }

    std::set<int> sides{0, 1, 2, 3, 4, 5};
    float jumpSeconds = 0.6f;
    std::map<int, std::string> texts;
    std::vector<int> jumps;
    std::vector<double> jumpTimes;
    int tweenStops = 0;
    // AddDice passes the address of this link to the dice controller, which is why the view must
    // stay at a fixed address.
    engine::ScopedLink<Logic::ITetrisDiceView> link{this};

  private:
    double _jumpEnd = 0;
};

/// Six sides with ids 0 … 5 and the given values.
inline std::vector<Models::DiceSideStats> Sides(std::vector<int> values) {
    // The id is the position in the list, so {10, 11} gives side 0 the value 10 and side 1 the
    // value 11. An empty list gives no sides.
    std::vector<Models::DiceSideStats> stats;
    for (size_t i = 0; i < values.size(); ++i) stats.push_back({static_cast<int>(i), values[i]});
    return stats;
}

inline std::shared_ptr<Models::TetrisDiceModel> DiceKind(Morvane::WeaponType weapon,
                                                         std::vector<Models::DiceSideStats> sides) {
    auto model = std::make_shared<Models::TetrisDiceModel>();
    model->WeaponType = weapon;
    model->Title = "tetris dice " + std::to_string(static_cast<int>(weapon));
    model->StartDiceStats = std::move(sides);
    return model;
}

inline std::shared_ptr<Morvane::Logic::Wall> MakeWall() {
    auto type = std::make_shared<Morvane::Configs::VoxelConfig>();
    type->Health = 1;
    return std::make_shared<Morvane::Logic::Wall>(engine::Vector2Int{2, 3}, type);
}

/// The Tetris player's presentation: dice go to columns 0, 1, 2 in turn on one field, each with its
/// own fake view; weapons of the kinds listed in `weaponViews` only.
class FakePlayerView : public Morvane::Logic::IPlayerView, public Logic::ITetrisPlayerView {
  public:
    FakePlayerView(engine::Component* host, Logic::FieldController* field) : _host(host), _field(field) {}

    engine::Vector3 GetPosition() const override { return {}; }
    void SetPosition(engine::Vector3) override {}

    std::shared_ptr<Logic::TetrisDiceController> AddDice(
        std::shared_ptr<Models::TetrisDiceModel> model) override {
        // The null check comes first because the weapon test reads the model. A refusal leaves
        // `created` as it was, so it uses up no column: with columns {2} the first dice gets
        // column 2 and the next is refused.
        if (!model || created >= static_cast<int>(columns.size()) || !HasWeaponView(model->WeaponType))
            return nullptr;
        // Views are allocated one by one, so the links already given to earlier dice stay put when
        // this vector grows.
        auto& view = diceViews.emplace_back(std::make_unique<FakeDiceView>());
        auto weapon = std::make_shared<Morvane::Weapon>(nullptr);
        return std::make_shared<Logic::TetrisDiceController>(columns[static_cast<size_t>(created++)], model,
                                                             weapon, &view->link, _field, _host, nullptr);
    }
    const Models::TetrisConfig* Config() const override { return &config; }
    bool HasWeaponView(Morvane::WeaponType weaponType) const override {
        return weaponViews.contains(weaponType);
    }

    Models::TetrisConfig config;
    // Empty by default, which makes AddDice refuse every weapon until a test inserts the kinds it
    // wants shown.
    std::set<Morvane::WeaponType> weaponViews;
    std::vector<int> columns{0, 1, 2};
    int created = 0;
    std::vector<std::unique_ptr<FakeDiceView>> diceViews;
    // Tests bind this to a player's ViewLink() so that the player can reach this view.
    engine::ScopedLink<Morvane::Logic::IPlayerView> link{this};

  private:
    engine::Component* _host;
    Logic::FieldController* _field;
};

}  // namespace tetrisfakes

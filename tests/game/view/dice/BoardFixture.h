#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Prefab.h"
#include "game/logic/dice/DiceFakes.h"
#include "game/logic/dice/Grid.h"
#include "game/view/GameLayers.h"
#include "game/view/PlatformView.h"
#include "game/view/dice/DiceTemplates.h"
#include "game/view/dice/GridView.h"
#include "support/StoreFixture.h"

namespace boardtest {

using namespace dicefakes;
namespace View = Morvane::View;

/// A fresh engine world with the game's layers, a routine host and a game with a weapon of every
/// kind; builds grids and their views from the real templates.
class BoardFixture : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        View::GameLayers::Register();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        game = MakeGame({{WeaponType::Saw, 0}, {WeaponType::Laser, 0}});
    }

    std::shared_ptr<Logic::Grid> MakeLogicGrid(int columns, int rows, std::vector<CellSetup> cells = {}) {
        if (cells.empty()) cells.assign(size_t(columns * rows), CellSetup{WeaponType::Laser});
        return std::make_shared<Logic::Grid>(game, MakeGrid(columns, rows, cells));
    }

    /// A platform from the templates with its grid view bound to `grid`.
    View::GridView* MakeGridView(const std::shared_ptr<Logic::Grid>& grid) {
        {
            engine::Engine::ConstructionScope scope;
            platform = View::DiceTemplates::Platform(tuning, grid->Size(), nullptr);
        }
        View::GridView* view = platform->Grid();
        view->Init(grid);
        return view;
    }

    View::DiceTuning tuning;
    Host* host = nullptr;
    std::shared_ptr<Configs::GameConfig> game;
    View::PlatformView* platform = nullptr;
};

}  // namespace boardtest

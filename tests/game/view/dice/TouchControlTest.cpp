/*
 * Feeds raw pointer events through the engine's input and checks which of them reach a grid cell
 * as a tap. The fixture puts one locked cell under a camera that looks straight down, so the
 * centre of the screen lies over it, and counts the cell's clicks. Tests then press by mouse or
 * finger and compare the count, the state of the lock or the clicks of a button in front.
 */
#include "game/view/dice/TouchControl.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/core/Screen.h"
#include "engine/core/input/Input.h"
#include "engine/core/scene/Camera.h"
#include "framework/services/ResourcesService.h"
#include "game/logic/dice/GridCell.h"
#include "game/view/UiFactory.h"
#include "game/view/dice/GridCellView.h"

namespace {

using namespace boardtest;
using engine::Input;
using engine::Vector2;

constexpr Vector2 CENTRE{270, 480};
constexpr int MOUSE = 0;
constexpr int FINGER = 1;

/// One cell under a camera looking straight down at it, and the tap area over the screen.
class TouchControlTest : public BoardFixture {
  protected:
    // The base fixture must be set up first, as the steps below build on it. The camera and coins
    // come before the grid and the tap area, and the construction scope stays open until the tap
    // area has been made.
    void SetUp() override {
        BoardFixture::SetUp();
        engine::Screen::SetSize(540, 960);
        auto* cameraGo = engine::GameObject::Create("Camera");
        cameraGo->SetTag("MainCamera");
        cameraGo->GetTransform()->SetPosition({0, 10, 0});
        cameraGo->GetTransform()->SetEulerAngles({90, 0, 0});
        cameraGo->AddComponent<engine::Camera>();
        resources = engine::GameObject::Create("Resources")->AddComponent<tamsel::ResourcesService>();
        resources->Init([](tamsel::BaseService*, bool) {});
        grid = MakeLogicGrid(1, 1, {{WeaponType::Laser, true, 30}});
        gridView = MakeGridView(grid);
        grid->Cells()[0]->OnClick.Subscribe([this] { ++clicks; });
        engine::Engine::ConstructionScope scope;
        touch = View::DiceTemplates::Touch(tuning);
    }
    // A frame runs after the down, the move and the up, so the control sees them one at a time. A
    // press that ends where it began sends no move at all.
    void Press(int id, Vector2 from, Vector2 to) {
        Input::FeedPointerDown(id, from);
        Step();
        if (!(to == from)) {
            Input::FeedPointerMove(id, to);
            Step();
        }
        Input::FeedPointerUp(id, to);
        Step();
    }

    tamsel::ResourcesService* resources = nullptr;
    std::shared_ptr<Logic::Grid> grid;
    View::GridView* gridView = nullptr;
    View::TouchControl* touch = nullptr;
    int clicks = 0;
};

TEST_F(TouchControlTest, TheMouseAndFingersTapCellsButDragsDoNot) {
    struct Case {
        int pointer;
        Vector2 to;
        int clicks;
    };
    // The tap limit is a share of the screen's height, here 960. Half the limit still counts as a
    // tap, while 1.5 times it upwards or twice it sideways is a drag.
    const float step = 960 * View::TouchControl::TAP_DISTANCE;
    for (auto c :
         {Case{MOUSE, CENTRE, 1}, Case{FINGER, CENTRE, 1}, Case{FINGER, CENTRE + Vector2{0, step * 0.5f}, 1},
          Case{MOUSE, CENTRE + Vector2{0, step * 1.5f}, 0}, Case{FINGER, CENTRE + Vector2{step * 2, 0}, 0}}) {
        clicks = 0;
        Press(c.pointer, CENTRE, c.to);
        EXPECT_EQ(clicks, c.clicks) << "pointer " << c.pointer << " to " << c.to.x << "," << c.to.y;
    }
    Press(MOUSE, {20, 20}, {20, 20});
    EXPECT_EQ(clicks, 0) << "no cell under the corner";
}

TEST_F(TouchControlTest, APressOnAScreenButtonNeverReachesTheCells) {
    auto* screen = View::UiFactory::CreateCanvas("Screen", 0);
    int buttonClicks = 0;
    // The button is placed at the canvas centre and is 200 wide and high, so it covers CENTRE,
    // where the cell would otherwise take the press.
    auto* button = View::UiFactory::CreateButton("Ok", screen->GetTransform(), "OK", {0, 0}, {200, 200},
                                                 engine::Color::white());
    button->OnClick.Subscribe([&] { ++buttonClicks; });
    Step();
    for (int pointer : {MOUSE, FINGER}) Press(pointer, CENTRE, CENTRE);
    EXPECT_EQ(buttonClicks, 2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchControlTest, ALockedCellOpensToATapWhereItShowsOnScreen) {
    grid->Start();
    Step();
    const Vector2 lock = gridView->Cells()[0]->LockScreenPosition();
    EXPECT_NEAR(lock.x, CENTRE.x, 1);
    EXPECT_NEAR(lock.y, CENTRE.y, 1);
    Press(FINGER, lock, lock);
    EXPECT_TRUE(grid->Cells()[0]->IsLocked()) << "not yet affordable";
    // 30 is exactly the cell's price.
    resources->SetResource(tamsel::ResourcesService::CoinInLevelKey, 30, false);
    Press(FINGER, lock, lock);
    EXPECT_FALSE(grid->Cells()[0]->IsLocked());
    // The tap that could not pay is counted as well: a click reports the tap, not the purchase.
    EXPECT_EQ(clicks, 2);
}

}  // namespace

/*
 * Checks how a dice looks and moves, both alone and driven by its rules. SetUp instantiates the
 * template and prepares a weapon and a dice kind with known jump and shot values; Initialize joins
 * them to the view together with a fake field and a shot recorder. Some tests call the view's
 * methods or raise the controller's events by hand, while others set a wall and let the rules
 * choose the jumps.
 */
#include "game/view/tetris/TetrisDiceView.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/scene/GameObject.h"
#include "game/configs/WeaponConfig.h"
#include "game/logic/dice/DiceFakes.h"
#include "game/logic/tetris/TetrisDiceController.h"
#include "game/logic/tetris/TetrisFakes.h"
#include "game/view/tetris/TetrisDiceViewTemplate.h"
#include "support/EngineFixture.h"
#include "support/VectorAsserts.h"

namespace {

using namespace tetrisfakes;
using engine::Quaternion;
using engine::Vector3;
using Morvane::WeaponType;
using Morvane::Tetris::View::TetrisDiceView;
using Morvane::Tetris::View::TetrisDiceViewTemplate;

class TetrisDiceViewTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed makes whatever draws from the engine's generator repeat from run to run.
        engine::Random::InitState(11);
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        weapon = std::make_shared<Morvane::Weapon>(dicefakes::MakeWeapon(WeaponType::Saw));
        // Side `id` carries the value id + 1, which the label checks rely on.
        model = DiceKind(WeaponType::Saw, Sides({1, 2, 3, 4, 5, 6}));
        model->JumpDuration = 0.5f;
        model->JumpPower = 2;
        // The curve climbs from 0 to 1 at half time and falls back to 0, so with a power of 2 the
        // dice is 2 units up after 0.25 s of its 0.5 s jump.
        model->JumpCurve = engine::AnimationCurve({{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}});
        model->ShootDuration = 0.3f;
        model->ShootScale = 1.3f;
        engine::Engine::ConstructionScope scope;
        view = engine::Instantiate(TetrisDiceViewTemplate::Build());
        // 0.65 is the resting height that the jumps start from and must come back to.
        view->GetTransform()->SetLocalPosition({1, 0.65f, 0});
    }
    void Initialize() {
        view->Initialize(1, field.controller.get(), model, weapon, 1.2f, host, shots.Method());
    }
    /// How far side `id` is from facing straight up: 0 on top, 2 underneath.
    float OffTop(int id) const {
        const Vector3 face = -view->GetSide(id)->Transform->Forward();
        // A face looks against its side's forward axis, hence the minus. The dot product of the
        // two unit vectors is 1 on top, 0 for an upright side and -1 underneath, which gives 0, 1
        // and 2.
        return 1 - Vector3::Dot(face, Vector3::up());
    }
    void StepUntilLanded() {
        // The cap ends the wait if the dice never lands, and the checks that follow then fail
        // instead of the test hanging.
        for (int i = 0; i < 600 && view->IsJumping(); ++i) Step();
    }

    Host* host = nullptr;
    std::shared_ptr<Morvane::Weapon> weapon;
    std::shared_ptr<Models::TetrisDiceModel> model;
    FakeField field;
    dicefakes::ShotRecorder shots;
    TetrisDiceView* view = nullptr;
};

TEST_F(TetrisDiceViewTest, TheTemplateHasSixSidesWithIdsZeroToFiveAndSideZeroOnTop) {
    ASSERT_EQ(view->diceSides.size(), 6u);
    for (int id = 0; id < 6; ++id) {
        ASSERT_TRUE(view->HasSide(id)) << id;
        EXPECT_TRUE(view->GetSide(id)->SideText) << id;
        EXPECT_TRUE(view->GetSide(id)->Image) << id;
    }
    EXPECT_FALSE(view->HasSide(6));
    EXPECT_NEAR(OffTop(0), 0, 1e-4f);
    // Side 5 lies opposite side 0, so it faces straight down: 1 - (-1) = 2.
    EXPECT_NEAR(OffTop(5), 2, 1e-4f);
}

TEST_F(TetrisDiceViewTest, EachJumpHopsOnTheCurveAndLandsItsSideOnTop) {
    Initialize();  // without a wall its rules stay idle
    // Starts crooked, so a landing has to reach the exact final rotation and cannot just add a
    // quarter turn to a straight dice.
    view->GetTransform()->SetRotation(Quaternion::Euler(20, 35, -10));
    // The repeated 2 covers a jump onto the side that is already on top, which has to hop all the
    // same.
    for (int id : {3, 0, 5, 1, 4, 2, 2}) {
        SCOPED_TRACE(id);
        view->Jump(id);
        EXPECT_TRUE(view->IsJumping());
        StepSeconds(0.25f);
        // Half way: the curve's peak times the power, above the resting height.
        EXPECT_NEAR(view->GetTransform()->LocalPosition().y, 0.65f + 2, 0.1f);
        StepUntilLanded();
        EXPECT_FALSE(view->IsJumping());
        EXPECT_NEAR(OffTop(id), 0, 1e-3f);
        testsupport::ExpectNear(view->GetTransform()->LocalPosition(), {1, 0.65f, 0}, 1e-4f);
        // The label stands upright for the camera behind the machine.
        testsupport::ExpectNear(view->GetSide(id)->Transform->Up(), Vector3::forward(), 1e-3f);
    }
}

TEST_F(TetrisDiceViewTest, InitializeShowsTheKindsSidesAndIconAndMakesItsRulesOnce) {
    Initialize();
    auto controller = view->Controller();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->ID(), 1);
    testsupport::ExpectNear(view->GetTransform()->LocalScale(), Vector3::one() * 1.2f);
    for (int id = 0; id < 6; ++id) {
        EXPECT_EQ(view->SideText(id), std::to_string(id + 1)) << id;
        EXPECT_EQ(view->GetSide(id)->Image->GetSprite().name, weapon->Config()->Icon) << id;
    }
    // A second call with another ID and scale keeps the controller it made before, yet takes the
    // new scale.
    view->Initialize(2, field.controller.get(), model, weapon, 1, host, shots.Method());
    EXPECT_EQ(view->Controller(), controller);
    testsupport::ExpectNear(view->GetTransform()->LocalScale(), Vector3::one());
}

// The Tetris dice shares the Dice game's look: one die in its weapon's colour, the side on top drawn
// large, and that side flashing as the dice fires.
TEST_F(TetrisDiceViewTest, TheSideOnTopIsDrawnLargeInTheWeaponsColourAndFlashesAsItFires) {
    const engine::Color saw{0.2f, 0.7f, 0.3f, 1};
    // Set before Initialize, so the view is set up with this colour.
    weapon->Config()->Color = saw;
    Initialize();
    Step(2);
    EXPECT_EQ(view->meshRenderer->SharedMaterial()->GetColor(), saw);
    for (int id = 0; id < 6; ++id) EXPECT_EQ(view->GetSide(id)->SideText->IsTop(), id == 0) << id;
    ASSERT_EQ(view->Controller()->CurrentSideID(), 0);
    // Calls the handler directly, so the flash can be checked without waiting for the rules to
    // shoot.
    view->OnShootStarted();
    for (int id = 0; id < 6; ++id) EXPECT_EQ(view->GetSide(id)->SideText->IsFlashing(), id == 0) << id;
    StepSeconds(Morvane::View::DiceFaceLabel::FLASH_SECONDS + 0.05f);
    EXPECT_FALSE(view->GetSide(0)->SideText->IsFlashing());
}

TEST_F(TetrisDiceViewTest, ThePulsesBounceFromTheInitialScaleEvenWhenTheyOverlap) {
    Initialize();
    const float init = 1.2f;
    float largest = 0;
    view->OnShootStarted();
    for (int i = 0; i < 6; ++i) {
        Step();
        largest = std::max(largest, view->GetTransform()->LocalScale().x);
    }
    // Starts six frames after the shot's pulse, so that the two overlap.
    view->OnSpawnText(5);
    for (int i = 0; i < 60; ++i) {
        Step();
        largest = std::max(largest, view->GetTransform()->LocalScale().x);
    }
    // A second pulse built on the enlarged scale would pass 1.2 * 1.3 = 1.56. The lower bound, 1.2
    // * 1.2 = 1.44, shows that the dice really swelled.
    EXPECT_LE(largest, init * 1.3f + 1e-4f);
    EXPECT_GT(largest, init * 1.2f);
    EXPECT_NEAR(view->GetTransform()->LocalScale().x, init, 1e-4f);
}

TEST_F(TetrisDiceViewTest, ACountedChainShowsItsPointsInAPopupAtTheDice) {
    Initialize();
    ASSERT_TRUE(view->uiPool);
    const size_t free = view->uiPool->FreeCount();
    view->Controller()->OnSpawnText.Raise(5);
    ASSERT_EQ(view->uiPool->FreeCount(), free - 1);
    Morvane::Tetris::View::PopupText* shown = nullptr;
    // Popups that wait in the pool are inactive, and the count above shows that just one was
    // taken, so the active one is the popup looked for.
    for (auto* popup : view->uiPool->Container()
                           ->GetGameObject()
                           ->GetComponentsInChildren<Morvane::Tetris::View::PopupText>())
        if (popup->GetGameObject()->ActiveSelf()) shown = popup;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->_text->GetText(), "+5");
    EXPECT_NEAR(shown->GetTransform()->LocalScale().x, 1.5f, 1e-5f);
    testsupport::ExpectNear(shown->GetTransform()->Position(), view->Position(), 1e-4f);
}

TEST_F(TetrisDiceViewTest, TheRulesJumpTheViewOntoTheSideTheyChose) {
    Initialize();
    auto controller = view->Controller();
    controller->SetCurrentWall(MakeWall());
    for (int jump = 0; jump < 3; ++jump) {
        const int before = controller->CurrentSideID();
        // The rules jump in their own time, so this waits for the side to change. Picking the same
        // side again would only lengthen the wait, and the cap turns a standstill into a failed
        // assertion.
        for (int i = 0; i < 600 && controller->CurrentSideID() == before; ++i) Step();
        ASSERT_NE(controller->CurrentSideID(), before);
        StepUntilLanded();
        EXPECT_NEAR(OffTop(controller->CurrentSideID()), 0, 1e-3f) << jump;
    }
}

TEST_F(TetrisDiceViewTest, ADestroyedViewLetsGoOfItsRules) {
    Initialize();
    // Kept beyond the view's destruction, so that events can still be raised on the rules
    // afterwards.
    auto controller = view->Controller();
    controller->SetCurrentWall(MakeWall());
    engine::Object::Destroy(view->GetGameObject());
    // Lets the destruction take effect before the late calls are made.
    Step();
    // Neither the loop nor a late popup reaches the destroyed view.
    controller->OnSpawnText.Raise(3);
    controller->UpgradeStats(2, 1);
    StepSeconds(5);
    EXPECT_GE(shots.shots.size(), 1u);
}

}  // namespace

#include "game/view/dice/DiceView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.h"

#include "BoardFixture.h"
#include "engine/core/tween/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/logic/dice/Dice.h"
#include "game/logic/dice/GridCell.h"
#include "game/view/dice/GridCellView.h"
#include "game/view/dice/NonPhysicDiceView.h"
#include "game/view/dice/PhysicDiceView.h"
#include "support/VectorAsserts.h"

namespace {

using namespace boardtest;
using engine::Quaternion;
using engine::Vector3;
using Morvane::Logic::Dice;
using testsupport::ExpectNear;

class DiceViewTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        grid = MakeLogicGrid(3, 3);
        gridView = MakeGridView(grid);
    }
    /// A dice that never rolls by itself, with a model from the templates on the grid.
    View::DiceView* MakeDice() {
        dices.push_back(std::make_shared<Dice>(dicefakes::MakeDice(WeaponType::Saw), grid, 1e6f, host));
        engine::Transform* parent = tuning.physicDice ? gridView->GetTransform() : gridView->CellsParent();
        View::DiceView* view = engine::Instantiate(View::DiceTemplates::Dice(tuning), parent);
        view->Init(dices.back());
        return view;
    }
    /// The face object a straight-down probe through the view's centre meets first.
    static View::DiceEdgeView* ProbedFace(View::DiceView* view) {
        const Vector3 from = view->GetTransform()->Position() + Vector3::up() * View::DiceView::PROBE_HEIGHT;
        for (const auto& hit : engine::Physics::RaycastAll(
                 from, Vector3::down(), View::DiceView::PROBE_HEIGHT, view->_raycastLayerMask))
            if (auto* face = hit.collider->GetGameObject()->GetComponent<View::DiceEdgeView>()) return face;
        return nullptr;
    }

    std::shared_ptr<Logic::Grid> grid;
    View::GridView* gridView = nullptr;
    std::vector<std::shared_ptr<Dice>> dices;
};

TEST_F(DiceViewTest, EveryOrientationShowsItsFaceOnTopReadableFromBehind) {
    View::DiceView* view = MakeDice();
    ASSERT_EQ(view->_edges.size(), 6u);
    ASSERT_EQ(view->_angles.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        view->_contentTr->SetRotation(Quaternion::Euler(view->_angles[size_t(i)]));
        EXPECT_EQ(ProbedFace(view), view->_edges[size_t(i)].Get()) << "probe for orientation " << i;
        EXPECT_EQ(view->GetCurrentEdge(), dices[0]->Edges()[size_t(i)]) << i;
        // The number plate faces up (a quad shows its -Z side) with its text running away from the camera.
        const Quaternion plate = view->_edges[size_t(i)]->GetTransform()->Rotation();
        ExpectNear(plate * Vector3::back(), Vector3::up());
        ExpectNear(plate * Vector3::up(), Vector3::forward());
    }
}

TEST_F(DiceViewTest, TweenedMoveLastsItsDurationAndLandsOnTheCellWithItsFaceUp) {
    View::DiceView* view = MakeDice();
    auto* tweened = dynamic_cast<View::NonPhysicDiceView*>(view);
    ASSERT_NE(tweened, nullptr);
    const auto& target = grid->Cells()[8];
    view->MoveTo(target);
    StepSeconds(0.68f);
    EXPECT_TRUE(view->IsMoved());
    StepSeconds(0.05f);
    EXPECT_FALSE(view->IsMoved());
    const Vector3 centre = target->Position();
    ExpectNear(view->GetTransform()->LocalPosition(), {centre.x, 0.5f, centre.z});
    ASSERT_GE(tweened->AngleIndex(), 0);
    EXPECT_EQ(ProbedFace(view), view->_edges[size_t(tweened->AngleIndex())].Get());
    EXPECT_EQ(view->GetCurrentEdge(), dices[0]->Edges()[size_t(tweened->AngleIndex())]);
    StepSeconds(0.3f);
    ExpectNear(view->GetTransform()->LocalScale(), Vector3::one());
}

TEST_F(DiceViewTest, AMoveEndsWhenItsTurnIsKilledOrThereIsNoTurn) {
    View::DiceView* killed = MakeDice();
    killed->MoveTo(grid->Cells()[0]);
    Step(3);
    engine::Tweens::Kill(killed->_contentTr.Get());
    Step();
    EXPECT_FALSE(killed->IsMoved());

    View::DiceView* still = MakeDice();
    still->_angles.clear();
    const Quaternion before = still->_contentTr->Rotation();
    still->MoveTo(grid->Cells()[1]);
    StepSeconds(0.6f);
    EXPECT_TRUE(still->IsMoved());
    StepSeconds(0.15f);
    EXPECT_FALSE(still->IsMoved());
    EXPECT_TRUE(still->_contentTr->Rotation() == before);

    // A move started during another one runs its full course.
    View::DiceView* again = MakeDice();
    again->MoveTo(grid->Cells()[2]);
    Step(5);
    again->MoveTo(grid->Cells()[5]);
    EXPECT_TRUE(again->IsMoved());
    StepSeconds(0.65f);
    EXPECT_TRUE(again->IsMoved());
    StepSeconds(0.1f);
    EXPECT_FALSE(again->IsMoved());
    const Vector3 centre = grid->Cells()[5]->Position();
    ExpectNear(again->GetTransform()->LocalPosition(), {centre.x, 0.5f, centre.z});
}

TEST_F(DiceViewTest, TheTopFaceIsReadFromTheDicesOwnFaces) {
    View::DiceView* low = MakeDice();
    View::DiceView* high = MakeDice();
    low->_contentTr->SetRotation(Quaternion::Euler(low->_angles[2]));
    high->_contentTr->SetRotation(Quaternion::Euler(high->_angles[4]));
    high->GetTransform()->SetPosition(low->GetTransform()->Position() + Vector3::up() * 2);
    ASSERT_EQ(ProbedFace(low), high->_edges[4].Get()) << "the other dice is in the probe's way";
    EXPECT_EQ(low->GetCurrentEdge(), dices[0]->Edges()[2]);

    // A probe that meets nothing takes the face the last move turned up.
    auto* tweened = dynamic_cast<View::NonPhysicDiceView*>(low);
    low->MoveTo(grid->Cells()[3]);
    StepSeconds(0.8f);
    low->_raycastLayerMask = 0;
    EXPECT_EQ(low->GetCurrentEdge(), dices[0]->Edges()[size_t(tweened->AngleIndex())]);
}

TEST_F(DiceViewTest, FacesShowTheirNumbersAsTheyChange) {
    View::DiceView* view = MakeDice();
    EXPECT_EQ(view->_edges[0]->ShownText(), "1");
    EXPECT_EQ(view->_edges[5]->ShownText(), "6");
    const auto before = view->_edges[2]->_numberText->_renderer->GetMaterial()->MainTexture();
    dices[0]->ChangeEdge(2, 25);
    EXPECT_EQ(view->_edges[2]->ShownText(), "28");
    EXPECT_NE(view->_edges[2]->_numberText->_renderer->GetMaterial()->MainTexture(), before);
}

TEST_F(DiceViewTest, TheDoubledRollPlaysOnlyTheDicesWeaponEffect) {
    View::DiceView* view = MakeDice();
    view->ShowMultiplier();
    int shown = 0;
    for (const auto& multiplier : view->_multipliers) {
        const bool active = multiplier.Effect->GetGameObject()->ActiveSelf();
        EXPECT_EQ(active, multiplier.WeaponType == WeaponType::Saw);
        if (active) {
            EXPECT_TRUE(multiplier.Effect->IsPlaying() || multiplier.Effect->ParticleCount() > 0);
        }
        shown += active;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(view->_multiplierPop->GetGameObject()->ActiveSelf());
    StepSeconds(View::DiceView::POP_SECONDS + 0.1f);
    EXPECT_FALSE(view->_multiplierPop->GetGameObject()->ActiveSelf());
}

TEST_F(DiceViewTest, RemovedOrDestroyedViewsLetGoOfTheirDice) {
    View::DiceView* removed = MakeDice();
    View::DiceView* unloaded = MakeDice();
    engine::Ref<View::DiceView> removedRef = removed;
    dices[0]->Destroy();
    EXPECT_EQ(dices[0]->View(), nullptr);
    engine::Object::Destroy(unloaded->GetGameObject());
    Step();
    EXPECT_FALSE(removedRef);
    EXPECT_EQ(dices[1]->View(), nullptr);
}

// Thrown over several seeds to near and far cells, a dice hops low over the board and comes to rest on
// its target cell with a face up, in view all along; one that never settles, or lands far off, is put
// onto its cell.
TEST_F(DiceViewTest, AThrownDiceHopsOntoItsCellWithinSightOfTheBoard) {
    tuning.physicDice = true;
    struct Case {
        const char* name;
        float spread, settleSpeed, within;
        bool overTheBoard;
    };
    for (auto c :
         {Case{"a plain throw", 0.2f, 1, 2.5f, true}, Case{"one that never settles", 0.2f, 0, 3.1f, false},
          Case{"one aimed off the board", 8, 1, 2.5f, false}})
        for (uint64_t seed : {1u, 2u, 3u})
            for (int target : {1, 6, 8}) {
                SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed) + ", cell " +
                             std::to_string(target));
                engine::Random::InitState(seed);
                auto* thrown = dynamic_cast<View::PhysicDiceView*>(MakeDice());
                ASSERT_NE(thrown, nullptr);
                thrown->_throwSpread = c.spread;
                thrown->_settleSpeed = c.settleSpeed;
                const Vector3 board = gridView->GetTransform()->Position();
                thrown->MoveTo(grid->Cells()[size_t(target)]);
                float seconds = 0, highest = 0, widest = 0;
                while (thrown->IsMoved() && seconds < 5) {
                    Step();
                    seconds += 1.0f / 60;
                    const Vector3 at = thrown->GetTransform()->Position() - board;
                    highest = std::max(highest, at.y);
                    widest = std::max(widest, std::max(std::abs(at.x), std::abs(at.z)));
                }
                EXPECT_FALSE(thrown->IsMoved());
                EXPECT_LT(seconds, c.within);
                EXPECT_LT(highest, 2.5f) << "a low hop";
                if (c.overTheBoard) {
                    EXPECT_LT(widest, 2.5f) << "over the board";
                }
                EXPECT_TRUE(thrown->_rigidbody->IsKinematic());
                EXPECT_NE(thrown->GetCurrentEdge(), nullptr);
                auto* cell = dynamic_cast<View::GridCellView*>(grid->Cells()[size_t(target)]->View());
                Vector3 off = thrown->GetTransform()->Position() - cell->WorldCenterPosition();
                off.y = 0;
                EXPECT_LE(off.magnitude(), 0.5f + 1e-4f) << "on its cell";
                dices.back()->Destroy();
                Step();
            }
}

}  // namespace

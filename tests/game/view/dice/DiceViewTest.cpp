/*
 * Drives dice views on a 3x3 board and compares what they show with the logic dice behind them. A
 * test makes a dice through the fixture, moves or turns its view, steps the engine, and then reads
 * faces, labels, materials and positions. Face order ties the parts together: angle i of a view
 * turns up its edge i, which shows edge i of the logic dice. The tuning picks between tweened and
 * thrown dice, so it has to be set before the view is made.
 */
#include "game/view/dice/DiceView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/scene/Camera.h"
#include "framework/injector/InjectService.h"
#include "game/configs/MaterialConfig.h"
#include "game/logic/GameService.h"
#include "game/view/WeaponPalette.h"
#include "game/view/dice/DiceFaceLabel.h"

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
        // The huge 1e6 interval keeps the dice from rolling during a test. Dice are appended in
        // creation order, so dices[0] belongs to the first view made and dices.back() to the
        // latest.
        dices.push_back(std::make_shared<Dice>(dicefakes::MakeDice(WeaponType::Saw), grid, 1e6f, host));
        // Thrown dice hang from the grid view itself, tweened ones from the cells' parent, which
        // is why the tweened tests can compare local positions with cell positions.
        engine::Transform* parent = tuning.physicDice ? gridView->GetTransform() : gridView->CellsParent();
        View::DiceView* view = engine::Instantiate(View::DiceTemplates::Dice(tuning), parent);
        view->Init(dices.back());
        return view;
    }
    /// The face object a straight-down probe through the view's centre meets first.
    static View::DiceEdgeView* ProbedFace(View::DiceView* view) {
        // The ray starts PROBE_HEIGHT above the centre and is just as long, so it ends at the
        // centre and can't reach the faces of the lower half.
        const Vector3 from = view->GetTransform()->Position() + Vector3::up() * View::DiceView::PROBE_HEIGHT;
        // The face may belong to another dice standing in the way; the test with two stacked dice
        // relies on that.
        for (const auto& hit : engine::Physics::RaycastAll(
                 from, Vector3::down(), View::DiceView::PROBE_HEIGHT, view->_raycastLayerMask))
            if (auto* face = hit.collider->GetGameObject()->GetComponent<View::DiceEdgeView>()) return face;
        return nullptr;
    }

    std::shared_ptr<Logic::Grid> grid;
    View::GridView* gridView = nullptr;
    // The logic dice are held here for the whole test, so they can still be asked for their view
    // after it has gone.
    std::vector<std::shared_ptr<Dice>> dices;
};

TEST_F(DiceViewTest, EveryOrientationShowsItsFaceOnTopReadableFromBehind) {
    View::DiceView* view = MakeDice();
    ASSERT_EQ(view->_edges.size(), 6u);
    ASSERT_EQ(view->_angles.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // Turning the content rather than the root leaves the dice in place, so the probe keeps
        // falling through the same centre.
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
    // The two checks bracket the move's length: still under way after 0.68 s, over by 0.73 s.
    StepSeconds(0.68f);
    EXPECT_TRUE(view->IsMoved());
    StepSeconds(0.05f);
    EXPECT_FALSE(view->IsMoved());
    const Vector3 centre = target->Position();
    ExpectNear(view->GetTransform()->LocalPosition(), {centre.x, 0.5f, centre.z});
    // The index must be known to be valid before it is cast to size_t, where a negative one would
    // become huge.
    ASSERT_GE(tweened->AngleIndex(), 0);
    EXPECT_EQ(ProbedFace(view), view->_edges[size_t(tweened->AngleIndex())].Get());
    EXPECT_EQ(view->GetCurrentEdge(), dices[0]->Edges()[size_t(tweened->AngleIndex())]);
    // The scale is read a little later than the position, as it need not be back to one at the
    // moment the move ends.
    StepSeconds(0.3f);
    ExpectNear(view->GetTransform()->LocalScale(), Vector3::one());
}

TEST_F(DiceViewTest, AMoveEndsWhenItsTurnIsKilledOrThereIsNoTurn) {
    View::DiceView* killed = MakeDice();
    killed->MoveTo(grid->Cells()[0]);
    Step(3);
    // With its turn killed after three steps, the move can't wait for the turn to complete; it
    // must count as over by the next step.
    engine::Tweens::Kill(killed->_contentTr.Get());
    Step();
    EXPECT_FALSE(killed->IsMoved());

    View::DiceView* still = MakeDice();
    // Without angles there is nothing to turn to, but the move still takes its usual time, ending
    // between 0.6 and 0.75 s.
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
    // Five steps are about 0.08 s, so the first move, at most 0.73 s long, would be over by about
    // 0.65 s from here. Still moving at that point shows that its end does not cut the second move
    // short.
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
    // Placed 2 above, the other dice sits between the probe's start and the lower one, so the
    // plain probe meets face 4 of the wrong dice while the view must still answer with its own
    // face 2.
    high->GetTransform()->SetPosition(low->GetTransform()->Position() + Vector3::up() * 2);
    ASSERT_EQ(ProbedFace(low), high->_edges[4].Get()) << "the other dice is in the probe's way";
    EXPECT_EQ(low->GetCurrentEdge(), dices[0]->Edges()[2]);

    // A probe that meets nothing takes the face the last move turned up.
    auto* tweened = dynamic_cast<View::NonPhysicDiceView*>(low);
    low->MoveTo(grid->Cells()[3]);
    StepSeconds(0.8f);
    // An empty layer mask makes the view's probe miss everything, which leaves the angle index of
    // the finished move as the source of the answer.
    low->_raycastLayerMask = 0;
    EXPECT_EQ(low->GetCurrentEdge(), dices[0]->Edges()[size_t(tweened->AngleIndex())]);
}

TEST_F(DiceViewTest, FacesShowTheirNumbersAsTheyChange) {
    View::DiceView* view = MakeDice();
    EXPECT_EQ(view->_edges[0]->ShownText(), "1");
    EXPECT_EQ(view->_edges[5]->ShownText(), "6");
    const auto before = view->_edges[2]->_numberText->_renderer->GetMaterial()->MainTexture();
    // The change is added to the face's number and does not replace it: 3 + 25 gives 28.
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
            // Either sign will do, since an effect may have stopped emitting while its particles
            // are still alive.
            EXPECT_TRUE(multiplier.Effect->IsPlaying() || multiplier.Effect->ParticleCount() > 0);
        }
        // The flag counts as 0 or 1, so the sum also catches a dice with no matching effect at
        // all.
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
    // The reference turns false once its object is destroyed, so the removal can be checked
    // without touching the dead view.
    engine::Ref<View::DiceView> removedRef = removed;
    dices[0]->Destroy();
    // The dice lets go of its view at once, before any step; the view's object is checked only
    // after one.
    EXPECT_EQ(dices[0]->View(), nullptr);
    engine::Object::Destroy(unloaded->GetGameObject());
    Step();
    EXPECT_FALSE(removedRef);
    EXPECT_EQ(dices[1]->View(), nullptr);
}

// A dice at rest, turned off its tuned heading as a thrown one lands, reads as one die from behind the
// machine: its top number large and upright to the camera, the others smaller, dimmer and upright too.
TEST_F(DiceViewTest, AtRestTheTopNumberIsLargeAndEveryNumberStandsUprightToTheCamera) {
    auto* cameraGo = engine::GameObject::Create("MainCamera");
    cameraGo->SetTag("MainCamera");
    cameraGo->AddComponent<engine::Camera>();
    cameraGo->GetTransform()->SetRotation(Quaternion::Euler(38, 0, 0));
    const engine::Transform* camera = cameraGo->GetTransform();
    for (bool thrown : {false, true}) {
        SCOPED_TRACE(thrown ? "thrown" : "tweened");
        // Set before MakeDice, which reads it both for the template and for the parent.
        tuning.physicDice = thrown;
        View::DiceView* view = MakeDice();
        // The yaw is applied after the tuned angle and about the vertical, so face 2 stays on top
        // and only its heading changes.
        view->_contentTr->SetRotation(Quaternion::AngleAxis(thrown ? 125.0f : 60.0f, Vector3::up()) *
                                      Quaternion::Euler(view->_angles[2]));
        StepSeconds(0.5f);
        const auto* top = view->_edges[2]->_numberText.Get();
        for (size_t i = 0; i < view->_edges.size(); ++i) {
            const auto* label = view->_edges[i]->_numberText.Get();
            EXPECT_EQ(label->IsTop(), i == 2) << i;
            const float share = i == 2 ? View::DiceFaceLabel::TOP_SIZE : View::DiceFaceLabel::SIDE_SIZE;
            EXPECT_NEAR(label->GetTransform()->LocalScale().x, tuning.diceSize * share, 1e-5f) << i;
            if (i != 2) {
                EXPECT_NE(label->Ink(), top->Ink()) << i;
            }
            // 0.1 is the cosine of about 84 degrees: a face turned further than that from the
            // camera's axis is edge-on or hidden, and its lean is not judged.
            if (Vector3::Dot(label->Outward(), -camera->Forward()) < 0.1f) continue;  // out of sight
            const Vector3 up = label->GetTransform()->Up();
            EXPECT_NEAR(Vector3::Dot(up, camera->Right()), 0, 1e-3f) << i << " leans";
            EXPECT_GT(Vector3::Dot(up, camera->Up()), 0) << i << " upside down";
        }
        // The camera is pitched but has no yaw, so away from it along the ground is plain forward.
        ExpectNear(top->GetTransform()->Up(), Vector3::forward(), 1e-3f);
        // The dice leaves before the next round, so the thrown one does not share its place with
        // the tweened one.
        dices.back()->Destroy();
        Step();
    }
}

// Rolling by its own rules, the dice flashes and swells the number it fires with, that one only, and
// puts it back as it was.
TEST_F(DiceViewTest, TheFaceThatFiresFlashesAndSettlesBack) {
    // The interval is 0.2 here instead of the fixture's 1e6, so the dice is built by hand and
    // rolls without being told to.
    dices.push_back(std::make_shared<Dice>(dicefakes::MakeDice(WeaponType::Saw), grid, 0.2f, host));
    dicefakes::ShotRecorder shots;
    dices.back()->SetShootMethod(shots.Method());
    View::DiceView* view = engine::Instantiate(View::DiceTemplates::Dice(tuning), gridView->CellsParent());
    view->Init(dices.back());
    auto flashing = [&] {
        std::vector<View::DiceEdgeView*> out;
        for (const auto& face : view->_edges)
            if (face->_numberText->IsFlashing()) out.push_back(face.Get());
        return out;
    };
    // Stepping stops at the first shot, so the flash is caught at its start; the cap of 300 steps,
    // 5 s, keeps a dice that never fires from hanging the test.
    for (int i = 0; i < 300 && shots.shots.empty(); ++i) Step();
    ASSERT_EQ(shots.shots.size(), 1u);
    const auto fired = flashing();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0]->Edge(), view->GetCurrentEdge());
    auto* label = fired[0]->_numberText.Get();
    EXPECT_EQ(label->_renderer->GetMaterial()->Shader(), "Unlit") << "it glows";
    const float rest = tuning.diceSize * View::DiceFaceLabel::TOP_SIZE;
    StepSeconds(View::DiceFaceLabel::FLASH_SECONDS / 2);
    // The swell peaks around the middle of the flash; nine tenths of it is asked for, as a step
    // need not land exactly on the peak.
    EXPECT_GT(label->GetTransform()->LocalScale().x, rest * (1 + View::DiceFaceLabel::FLASH_SWELL * 0.9f));
    StepSeconds(View::DiceFaceLabel::FLASH_SECONDS / 2 + 0.05f);
    EXPECT_TRUE(flashing().empty());
    // An exact comparison: the size is to be restored, not merely brought close, or small errors
    // could add up over many shots.
    EXPECT_EQ(label->GetTransform()->LocalScale().x, rest);
    EXPECT_EQ(label->_renderer->GetMaterial()->Shader(), "Standard");
}

// The dice, its numbers' plates and the cells of its grid take their weapons' colours from content;
// a weapon without one shows the fallback.
TEST_F(DiceViewTest, TheDiceAndTheCellsShowTheirWeaponsPaletteColour) {
    const engine::Color saw{0.2f, 0.7f, 0.3f, 1}, laser{0.3f, 0.75f, 0.95f, 1};
    game->GetWeapon(WeaponType::Saw)->Color = saw;
    game->GetWeapon(WeaponType::Laser)->Color = laser;
    auto* service = engine::GameObject::Create("Game")->AddComponent<Logic::GameService>();
    service->configs[Logic::GameType::Dice] = game;
    // The colours and the service are in place before any view is made, so the views can find
    // their palette when they are built and bound.
    tamsel::InjectService::Bind<Logic::GameService>(service);

    View::DiceView* dice = MakeDice();
    EXPECT_EQ(dice->_meshRenderer->SharedMaterial()->GetColor(), saw);
    // The pixel lies near the plate's left edge, clear of the digits. Bytes are scaled back to
    // 0..1, and the tolerance of 0.01 allows for rounding: 0.7 is 178.5 of 255, which no byte
    // holds.
    const auto plate = dice->_edges[0]->_numberText->_renderer->GetMaterial()->MainTexture()->GetPixel(2, 64);
    EXPECT_NEAR(plate.g / 255.0f, saw.g, 0.01f) << "the plate is the body's colour";

    // Cell 0 is a laser with a colour set above; cell 1 is a rocket, which is given none in this
    // test and so has to show the fallback.
    auto config = MakeGrid(3, 3, {{WeaponType::Laser}, {WeaponType::Rocket}, {}, {}, {}, {}, {}, {}, {}});
    for (auto& params : config->Params) params.Material = std::make_shared<Configs::MaterialConfig>();
    auto laserGrid = std::make_shared<Logic::Grid>(game, config);
    MakeGridView(laserGrid);
    auto* cell = dynamic_cast<View::GridCellView*>(laserGrid->Cells()[1]->View());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetParts().meshCenter->SharedMaterial()->GetColor(), View::WeaponPalette::FALLBACK);
    cell = dynamic_cast<View::GridCellView*>(laserGrid->Cells()[0]->View());
    EXPECT_EQ(cell->GetParts().meshBorder->SharedMaterial()->GetColor(), laser);
    cell->SetSelected(true);
    StepSeconds(0.3f);
    EXPECT_EQ(cell->GetParts().lightBox->CurrentColor(), laser);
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
    // No speed is below 0, so the second case can't settle and has to be ended by the time limit,
    // hence its longer 3.1 s. A spread of 8 throws far off the board, so the width is not checked
    // there.
    for (auto c :
         {Case{"a plain throw", 0.2f, 1, 2.5f, true}, Case{"one that never settles", 0.2f, 0, 3.1f, false},
          Case{"one aimed off the board", 8, 1, 2.5f, false}})
        for (uint64_t seed : {1u, 2u, 3u})
            for (int target : {1, 6, 8}) {
                SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed) + ", cell " +
                             std::to_string(target));
                // Seeded before the dice is made and thrown, so each of the 27 throws can be
                // repeated by its seed.
                engine::Random::InitState(seed);
                auto* thrown = dynamic_cast<View::PhysicDiceView*>(MakeDice());
                ASSERT_NE(thrown, nullptr);
                // Both settings must be in place before MoveTo starts the throw.
                thrown->_throwSpread = c.spread;
                thrown->_settleSpeed = c.settleSpeed;
                const Vector3 board = gridView->GetTransform()->Position();
                thrown->MoveTo(grid->Cells()[size_t(target)]);
                float seconds = 0, highest = 0, widest = 0;
                // The 5 s cap ends the loop for a dice that never stops; the check that it is no
                // longer moving then reports it.
                while (thrown->IsMoved() && seconds < 5) {
                    Step();
                    seconds += 1.0f / 60;
                    const Vector3 at = thrown->GetTransform()->Position() - board;
                    highest = std::max(highest, at.y);
                    // The larger of the two axes is kept, so the limit describes a square around
                    // the board's origin, not a circle.
                    widest = std::max(widest, std::max(std::abs(at.x), std::abs(at.z)));
                }
                EXPECT_FALSE(thrown->IsMoved());
                EXPECT_LT(seconds, c.within);
                EXPECT_LT(highest, 2.5f) << "a low hop";
                if (c.overTheBoard) {
                    EXPECT_LT(widest, 2.5f) << "over the board";
                }
                // Kinematic at rest, the body is no longer pushed about by the physics and stays
                // where it landed.
                EXPECT_TRUE(thrown->_rigidbody->IsKinematic());
                EXPECT_NE(thrown->GetCurrentEdge(), nullptr);
                auto* cell = dynamic_cast<View::GridCellView*>(grid->Cells()[size_t(target)]->View());
                Vector3 off = thrown->GetTransform()->Position() - cell->WorldCenterPosition();
                // Only the distance across the board counts; the height of the dice above the cell
                // is dropped.
                off.y = 0;
                EXPECT_LE(off.magnitude(), 0.5f + 1e-4f) << "on its cell";
                // Removed before the next throw, so that one does not bump into a dice left on the
                // board.
                dices.back()->Destroy();
                Step();
            }
}

}  // namespace

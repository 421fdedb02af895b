/*
 * Checks how wall and voxel views follow the rules behind them: their places, the cracks, flashes,
 * sparks and sounds of a hit, and the debris and pool return after a death. A typical test shows
 * walls, damages a voxel through its view, steps the physics and reads the view's state. A view
 * and its voxel point at each other, so both a pool return and a destruction must cut that link.
 * Debris pieces and scrolling materials are tested on their own at the end.
 */
#include <gmock/gmock.h>

#include <vector>

#include "WorldFixture.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/view/MaterialAnimator.h"
#include "game/view/RenderMaterials.h"

namespace worldtest {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class WallsViewTest : public WorldFixture {
  protected:
    // The cast is unchecked and gives null once the wall has lost its view, so call this for walls
    // that are still shown.
    static View::WallView* ViewOf(const std::shared_ptr<Wall>& wall) {
        return static_cast<View::WallView*>(wall->View());
    }
    // Reads the first mesh as the sample for the whole view.
    static std::shared_ptr<engine::Material> MaterialOf(VoxelView* view) {
        return view->_meshes[0]->GetMaterial();
    }
};

TEST_F(WallsViewTest, WallsStandOneUnitApartByIndexWithColumnsCentred) {
    // The level has five walls of six columns and two rows, with two standing at a time.
    ShowWalls({6, 2}, 5, 2, VoxelType(1));
    ASSERT_EQ(spawner->Walls().size(), 2u);
    EXPECT_FLOAT_EQ(ViewOf(spawner->Walls()[0])->GetTransform()->LocalPosition().z, 0);
    EXPECT_FLOAT_EQ(ViewOf(spawner->Walls()[1])->GetTransform()->LocalPosition().z, 1);
    std::vector<float> xs;
    // Column x stands at x - 2.5, half the width of the row to the left, so the middle falls
    // between columns 2 and 3.
    for (int x = 0; x < 6; ++x) xs.push_back(FrontView(x, 0)->GetTransform()->LocalPosition().x);
    EXPECT_THAT(xs, ElementsAre(FloatEq(-2.5f), FloatEq(-1.5f), FloatEq(-0.5f), FloatEq(0.5f), FloatEq(1.5f),
                                FloatEq(2.5f)));
    EXPECT_FLOAT_EQ(FrontView(3, 1)->GetTransform()->LocalPosition().y, 1);

    // Loops over a copy, so a kill that changes the wall's own list can't upset the iteration.
    // Empty cells are skipped.
    for (const auto& voxel : std::vector(spawner->Walls().front()->Voxels()))
        if (voxel) voxel->SetDamage(1, WeaponType::Machinegun);
    ASSERT_EQ(spawner->Walls().size(), 2u);
    // A third wall has taken the place of the fallen one. It stands at z 2 by its index in the
    // level, although it is second in the list.
    EXPECT_FLOAT_EQ(ViewOf(spawner->Walls()[1])->GetTransform()->LocalPosition().z, 2);
}

struct CrackCase {
    float integrality;
    int index;
};

TEST_F(WallsViewTest, CrackStageFollowsIntegralityClampedToTheLastTexture) {
    ShowWalls({1, 1}, 1, 1, VoxelType(10));
    VoxelView* view = FrontView(0, 0);
    ASSERT_EQ(view->_destroyTextures.size(), 4u);
    // The cases fit (1 - integrality) * 4 rounded down and capped at 3: 0.6 gives 1.6 and stage 1,
    // 0.2 gives 3.2 and stage 3. At 0 the result would be 4 and at -1 it would be 8, both past the
    // last texture.
    for (CrackCase c :
         {CrackCase{1, 0}, CrackCase{0.6f, 1}, CrackCase{0.2f, 3}, CrackCase{0, 3}, CrackCase{-1, 3}}) {
        view->SetIntegrality(c.integrality);
        EXPECT_EQ(view->CrackIndex(), c.index) << c.integrality;
        EXPECT_EQ(MaterialOf(view)->GetTexture(engine::Material::DESTROY_TEX),
                  view->_destroyTextures[static_cast<size_t>(c.index)])
            << c.integrality;
    }
}

TEST_F(WallsViewTest, HitCracksAndBlinksOnlyTheRenderersOwnMaterial) {
    auto type = VoxelType(10);
    ShowWalls({2, 1}, 1, 1, type);
    VoxelView* hit = FrontView(0, 0);
    VoxelView* other = FrontView(1, 0);
    // This material is shared by voxels of the same type, so a crack or blink written to it would
    // show on unhurt neighbours too.
    auto shared = View::RenderMaterials::For(type->VoxelsMaterials[0], "Voxel");

    hit->SetDamage(4, WeaponType::Machinegun);
    hit->SetDamage(1, WeaponType::Machinegun);
    EXPECT_EQ(engine::Sound::PlayedCount(engine::Sound::HIT), 1);  // once a frame for a wall
    StepPhysics(3);

    EXPECT_TRUE(hit->_meshes[0]->HasOwnMaterial());
    EXPECT_NE(MaterialOf(hit), shared);
    // Damage of 4 + 1 leaves half of the 10 health, which is stage 2 of the four.
    EXPECT_EQ(hit->CrackIndex(), 2);
    // Three steps after the hit the flash is still fading, so it is above zero.
    EXPECT_GT(MaterialOf(hit)->GetFloat(engine::Material::BLINK), 0);
    EXPECT_EQ(shared->GetTexture(engine::Material::DESTROY_TEX), nullptr);
    EXPECT_EQ(shared->GetFloat(engine::Material::BLINK), 0);
    EXPECT_EQ(MaterialOf(other)->GetTexture(engine::Material::DESTROY_TEX), other->_destroyTextures[0]);
    EXPECT_EQ(MaterialOf(other)->GetFloat(engine::Material::BLINK), 0);
    // The renderer's own material must keep the colour of the shared one it replaces.
    EXPECT_EQ(MaterialOf(hit)->GetColor(), shared->GetColor());
}

TEST_F(WallsViewTest, AHitFlashesAtOnceAndFadesWithSparksInTheWeaponsColourAtTheStruckFace) {
    ShowWalls({1, 1}, 1, 1, VoxelType(10));
    VoxelView* view = FrontView(0, 0);
    view->SetDamage(1, WeaponType::Rocket);
    // Read before any physics step, so the flash has to start within SetDamage itself.
    EXPECT_EQ(MaterialOf(view)->GetFloat(engine::Material::BLINK), 1);
    EXPECT_GT(debris->EffectParticles(), 0);
    // The spark system is found by its place as the first child system, and the dust below as the
    // last. Reordering the container's effects would break both lookups.
    auto* sparks = debris->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>().front();
    EXPECT_EQ(sparks->EndColor.r, tuning.rocketColor.r);
    EXPECT_EQ(sparks->EndColor.g, tuning.rocketColor.g);
    // Shots come from negative z, so the struck face lies half a unit in front of the voxel's
    // centre.
    EXPECT_NEAR(sparks->GetTransform()->Position().z, view->GetPosition().z - 0.5f, 1e-4f);
    StepFor(VoxelView::FLASH_SECONDS + 0.02f);
    EXPECT_EQ(MaterialOf(view)->GetFloat(engine::Material::BLINK), 0);
}

TEST_F(WallsViewTest, AKillSoundsAsABreakAloneAndACollapseAndAFallenWallRaiseDust) {
    // Two voxels in a column: killing the lower brings the upper down a moment later.
    ShowWalls({1, 2}, 1, 1, VoxelType(1));
    FrontView(0, 0)->SetDamage(1, WeaponType::Machinegun);
    EXPECT_EQ(engine::Sound::PlayedCount(engine::Sound::BREAK), 1);
    // The hit that kills plays the break sound in place of the hit sound, not on top of it.
    EXPECT_EQ(engine::Sound::PlayedCount(engine::Sound::HIT), 0);
    auto* dust = debris->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>().back();
    EXPECT_EQ(dust->ParticleCount(), 0) << "a shot's kill raises no collapse dust";

    // Long enough for one collapse step, so the upper voxel falls without being shot.
    StepFor(Wall::COLLAPSE_STEP + 0.05f);
    // The collapse's puff at the upper voxel's foot, then the fallen wall's cloud along its foot.
    EXPECT_EQ(engine::Sound::PlayedCount(engine::Sound::BREAK), 2);
    // The emptied wall may or may not have left the list by now; either state is accepted.
    EXPECT_TRUE(spawner->Walls().empty() || spawner->Walls().front()->IsAllVoxelsDestroy());
    EXPECT_GE(dust->ParticleCount(), 2 * dust->Burst);
}

// What a killer should cause: the number of debris pieces, the seconds until the view is back in
// its pool, and whether the view shrinks meanwhile. A laser kill throws 8 pieces where the others
// throw 35.
struct DeathCase {
    WeaponType killer;
    size_t pieces;
    float returnsAfter;
    bool shrinks;
};

class VoxelDeathTest : public WallsViewTest, public testing::WithParamInterface<DeathCase> {};

TEST_P(VoxelDeathTest, DeathThrowsDebrisSwitchesCollidersOffAndReturnsTheViewToItsPool) {
    const DeathCase c = GetParam();
    auto* walls = ShowWalls({1, 1}, 1, 1, VoxelType(1, 3));
    VoxelView* view = FrontView(0, 0);
    auto voxel = view->Voxel();
    // Both free counts are taken before the hit and serve as baselines for the differences below.
    size_t freeDebris = debris->FreeCount();
    size_t freeViews = walls->VoxelsPool()->FreeCount();

    // Damage of 5 on a voxel with 1 health also covers a blow larger than what is left.
    view->SetDamage(5, c.killer);

    EXPECT_EQ(freeDebris - debris->FreeCount(), c.pieces);
    EXPECT_EQ(engine::Sound::PlayedCount(engine::Sound::BREAK), 1);
    // Cast without a step in between: the dead voxel must stop blocking shots at once, although
    // its view stays visible for a while.
    EXPECT_FALSE(
        engine::Physics::Raycast({0, 0, -5}, {0, 0, 1}, 20, View::GameLayers::Mask(View::GameLayers::VOXEL)));
    // The return is bracketed: still active 0.1 s before the expected time, inactive 0.1 s after
    // it.
    StepFor(c.returnsAfter - 0.1f);
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
    if (c.shrinks) {
        EXPECT_LT(view->GetTransform()->LocalScale().x, 0.5f);
    }
    StepFor(0.2f);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    EXPECT_EQ(walls->VoxelsPool()->FreeCount(), freeViews + 1);
    EXPECT_EQ(voxel->View(), nullptr);
    // Debris outlives the view that threw it, so the pool is full again only after the lifetime
    // cap has passed.
    StepFor(tuning.debrisLifetimeCap);
    EXPECT_EQ(debris->FreeCount(), freeDebris);  // no piece went with the view
}

INSTANTIATE_TEST_SUITE_P(
    Killers, VoxelDeathTest,
    testing::Values(DeathCase{WeaponType::Machinegun, 8 + 27, VoxelView::RETURN_DELAY, false},
                    DeathCase{WeaponType::Unknown, 8 + 27, VoxelView::RETURN_DELAY, false},
                    DeathCase{WeaponType::Laser, 8, VoxelView::LASER_SHRINK_DURATION, true}));

TEST_F(WallsViewTest, AViewTakenBackFromThePoolShowsItsNewVoxelIntact) {
    auto* walls = ShowWalls({1, 1}, 1, 1, VoxelType(10));
    VoxelView* view = FrontView(0, 0);
    auto first = view->Voxel();
    // Leaves the view cracked and flashing, so there is something to clear when it is reused.
    view->SetDamage(6, WeaponType::Saw);
    StepPhysics(2);
    view->ReturnToPool();
    EXPECT_EQ(first->View(), nullptr);

    VoxelView* again = walls->VoxelsPool()->GetItem();
    // Makes sure that the pool handed back the same view; a fresh one would pass the checks below
    // without proving anything.
    ASSERT_EQ(again, view);
    auto second = std::make_shared<Voxel>(VoxelType(10));
    again->Init(second);
    // Gives a flash or shrink left over from the first voxel time to show itself.
    StepPhysics(10);
    EXPECT_EQ(second->View(), again);
    EXPECT_EQ(again->CrackIndex(), 0);
    EXPECT_EQ(MaterialOf(again)->GetFloat(engine::Material::BLINK), 0);
    testsupport::ExpectNear(again->GetTransform()->LocalScale(), engine::Vector3::one());
    first->SetDamage(1, WeaponType::Saw);  // the old voxel no longer reaches the view
    EXPECT_EQ(again->CrackIndex(), 0);
}

TEST_F(WallsViewTest, ClearedViewsLetTheirRulesGo) {
    ShowWalls({1, 1}, 1, 1, VoxelType(10));
    auto wall = spawner->Walls().front();
    auto voxel = wall->GetVoxel(0, 0);
    // The voxel's view goes together with its wall's object, which is why the voxel's link is
    // checked as well.
    engine::Object::Destroy(ViewOf(wall)->GetGameObject());
    StepPhysics();
    EXPECT_EQ(wall->View(), nullptr);
    EXPECT_EQ(voxel->View(), nullptr);
}

// Both times count in seconds from the throw: the piece must still be shown at the first and be
// back in the pool by the second.
struct DebrisCase {
    const char* name;
    bool ground;
    float stillShownAt;
    float returnedBy;
};

class DebrisTest : public WallsViewTest, public testing::WithParamInterface<DebrisCase> {};

TEST_P(DebrisTest, APieceGoesBackToThePoolAfterLandingOrAtItsLifetimeCap) {
    const DebrisCase c = GetParam();
    ShowWalls({1, 1}, 1, 1, VoxelType(10));
    if (c.ground) View::BuildGround(nullptr, tuning);
    // Counted before Take, which lowers it by one.
    size_t free = debris->FreeCount();
    View::VoxelPartView* piece = debris->Take();
    piece->GetTransform()->SetPosition({0, 1, -3});
    piece->GetTransform()->SetLocalScale(engine::Vector3::one() * 0.3f);
    piece->Init(VoxelType(1).get());
    piece->Show(1);

    StepFor(c.stillShownAt);
    EXPECT_TRUE(piece->IsShown());
    // Steps just the remainder, so the total since the throw is returnedBy.
    StepFor(c.returnedBy - c.stillShownAt);
    EXPECT_FALSE(piece->IsShown());
    EXPECT_FALSE(piece->GetGameObject()->ActiveSelf());
    EXPECT_EQ(debris->FreeCount(), free);
}

INSTANTIATE_TEST_SUITE_P(Landings, DebrisTest,
                         testing::Values(DebrisCase{"LandsOnTheGround", true, 0.5f, 2.4f},
                                         DebrisCase{"FallsForever", false, 2.6f, 3.05f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WallsViewTest, ScrolledTextureOffsetStaysWithinOneRepeat) {
    auto material = engine::Material::Create("Standard");
    auto* animator = engine::GameObject::Create("belt")->AddComponent<MaterialAnimator>();
    animator->materials.push_back(material);
    animator->offsetSpeed = 0.7f;
    for (int i = 0; i < 200; ++i) {
        StepPhysics();
        float y = material->MainTextureOffset().y;
        // The offset runs downwards, so a plain sum would turn negative on the first step. It is
        // checked at every step, since a wrong wrap could last for one frame alone.
        ASSERT_GE(y, 0);
        ASSERT_LT(y, 1);
    }
    float expected = -0.7f * 200 * DT;
    // Subtracting the floor maps a negative offset into 0 to 1: a value of -2.8 would give -2.8 +
    // 3 = 0.2.
    EXPECT_NEAR(material->MainTextureOffset().y, expected - std::floor(expected), 1e-3f);
}

}  // namespace
}  // namespace worldtest

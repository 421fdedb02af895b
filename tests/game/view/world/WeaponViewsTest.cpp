/*
 * Drives weapon views through whole shots: laser ticks, turrets that rise, flash and sink,
 * projectiles seen leaving the muzzle, and the container that picks a view for each shot. A test
 * makes a config, builds a Weapon and a view from it, joins them with Init and starts Shoot as a
 * coroutine. The opening part of a shot runs inside StartCoroutine, so its effects are checked at
 * once, and the rest unfolds as the physics is stepped. The final tests cover the link between
 * weapon and view and the voxel list of the trigger detector.
 */
#include <gmock/gmock.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/configs/GameConfig.h"
#include "game/configs/LaserWeaponConfig.h"
#include "game/configs/MachinegunWeaponConfig.h"
#include "game/configs/RocketWeaponConfig.h"
#include "game/configs/SawWeaponConfig.h"
#include "game/logic/Weapon.h"
#include "game/view/weapons/BulletView.h"
#include "game/view/weapons/LaserWeaponView.h"
#include "game/view/weapons/TriggerDetect.h"
#include "game/view/weapons/TurretView.h"
#include "game/view/weapons/WeaponView.h"
#include "game/view/weapons/WeaponsContainer.h"

namespace worldtest {
namespace {

using View::LaserWeaponView;
using View::WeaponView;

// Owns the shots' coroutines, so they run on this object and not on the weapon view under test.
struct Host : engine::Component {};

class WeaponViewsTest : public WorldFixture {
  protected:
    void SetUp() override {
        // The base sets up the world first; the host object is then created in it.
        WorldFixture::SetUp();
        host = engine::GameObject::Create("host")->AddComponent<Host>();
    }
    // The laser has its own helper because its damage, delay and parameter row are set in other
    // fields than those Config fills. Damage of 1 lets a test read lost health as a count of
    // ticks.
    static std::shared_ptr<Configs::LaserWeaponConfig> Laser(float delay, int voxelsBreak = 1) {
        auto config = std::make_shared<Configs::LaserWeaponConfig>();
        config->Type = WeaponType::Laser;
        config->Damage = 1;
        config->DelayBetweenAttacks = delay;
        Configs::LaserParams row;
        row.VoxelsBreak = voxelsBreak;
        config->Params.push_back(row);
        return config;
    }
    // Sets no parameter rows, so the weapon kinds made this way must manage with an empty list.
    template <class C>
    static std::shared_ptr<C> Config(WeaponType type) {
        auto config = std::make_shared<C>();
        config->Type = type;
        config->BaseDamage = 1;
        return config;
    }
    // The cast is unchecked, so V must fit the config's type. The view comes back without a
    // weapon, and the caller must call Init before shooting.
    template <class V>
    V* Make(std::shared_ptr<Configs::WeaponConfig> config) {
        return static_cast<V*>(engine::Instantiate(View::MakeWeaponTemplate(std::move(config), tuning)));
    }

    Host* host = nullptr;
};

// The shot takes as many ticks as are needed to fill a second, and lasts ticks * delay. A delay of
// 0.3 needs 4 ticks, as 3 cover just 0.9 s, and so runs for 1.2 s.
struct TickCase {
    float delay;
    int ticks;
    float duration;
};

class LaserTickTest : public WeaponViewsTest, public testing::WithParamInterface<TickCase> {};

TEST_P(LaserTickTest, ShotTicksForAboutASecondAndIsBusyUntilItEnds) {
    const TickCase c = GetParam();
    // With 100 health the voxel survives every tick, so no death cuts the shot short.
    ShowWalls({1, 1}, 1, 1, VoxelType(100));
    auto voxel = FrontView(0, 0)->Voxel();
    auto config = Laser(c.delay);
    auto weapon = std::make_shared<Weapon>(config);
    auto* laser = Make<LaserWeaponView>(config);
    laser->Init(weapon);
    EXPECT_FALSE(laser->_bulletView->IsShown());

    // The first part of the shot runs within this call, and the checks below need no step.
    host->StartCoroutine(laser->Shoot(weapon, {0, 0, -5}, voxel));
    EXPECT_FALSE(laser->IsFree());
    EXPECT_TRUE(laser->_bulletView->IsShown());
    // Drawn from the turret's muzzle to just before the struck face.
    engine::Vector3 along = (voxel->Position() - laser->BeamStart()).normalized();
    // The voxel is centred at z 0, so its struck face lies at -0.5. The beam comes in at a slant
    // from the muzzle, and the gap is measured along it, so its share in z is along.z times the
    // gap.
    EXPECT_NEAR(laser->_bulletView->Finish().z, -0.5f - along.z * View::LaserBulletView::SURFACE_GAP, 1e-3f);
    EXPECT_TRUE(laser->Turret()->IsUp());
    // Looks 0.06 s before the expected end, then 0.04 s after it.
    StepFor(c.duration - 0.06f);
    EXPECT_FALSE(laser->IsFree());
    StepFor(0.1f);
    EXPECT_TRUE(laser->IsFree());
    EXPECT_FALSE(laser->_bulletView->IsShown());
    // Each tick takes 1 health, so the loss equals the number of ticks.
    EXPECT_FLOAT_EQ(100 - voxel->Health(), static_cast<float>(c.ticks));
    // The turret starts to sink when the shot ends, so it needs this extra time before it counts
    // as down.
    StepFor(View::TurretView::SINK_SECONDS + 0.05f);
    EXPECT_FALSE(laser->Turret()->IsUp());
}

INSTANTIATE_TEST_SUITE_P(Delays, LaserTickTest,
                         testing::Values(TickCase{0.5f, 2, 1.0f}, TickCase{0.3f, 4, 1.2f},
                                         TickCase{0.25f, 4, 1.0f}));

TEST_F(WeaponViewsTest, LaserDelayOfZeroOrLessIsRaisedToTheMinimumTick) {
    // Without a floor, a delay of 0 would ask for endless ticks within the second, and a negative
    // one would make no sense as a wait.
    EXPECT_FLOAT_EQ(LaserWeaponView::TickDelay(0), LaserWeaponView::MIN_TICK_DELAY);
    EXPECT_FLOAT_EQ(LaserWeaponView::TickDelay(-1), LaserWeaponView::MIN_TICK_DELAY);
    ShowWalls({1, 1}, 1, 1, VoxelType(100));
    auto voxel = FrontView(0, 0)->Voxel();
    auto config = Laser(0);
    auto weapon = std::make_shared<Weapon>(config);
    auto* laser = Make<LaserWeaponView>(config);
    laser->Init(weapon);
    host->StartCoroutine(laser->Shoot(weapon, {0, 0, -5}, voxel));
    StepFor(1.2f);
    EXPECT_TRUE(laser->IsFree());
    // A second filled with the shortest ticks costs about 1 / MIN_TICK_DELAY health. The margin of
    // 1 allows for a tick more or less at the end.
    EXPECT_NEAR(100 - voxel->Health(), 1 / LaserWeaponView::MIN_TICK_DELAY, 1);
}

TEST_F(WeaponViewsTest, LaserNeverDamagesAViewThatNowShowsAnotherVoxel) {
    ShowWalls({1, 1}, 1, 1, VoxelType(100));
    VoxelView* view = FrontView(0, 0);
    auto cast = view->Voxel();
    auto config = Laser(0.25f);
    auto weapon = std::make_shared<Weapon>(config);
    auto* laser = Make<LaserWeaponView>(config);
    laser->Init(weapon);
    host->StartCoroutine(laser->Shoot(weapon, {0, 0, -5}, cast));
    // The first tick lands as the shot starts, before the view changes hands.
    EXPECT_FLOAT_EQ(cast->Health(), 99);

    auto other = std::make_shared<Voxel>(VoxelType(100));
    view->Init(other);  // as when the view went back to its pool and came out for another voxel
    StepFor(1.2f);
    EXPECT_FLOAT_EQ(other->Health(), 100);
    // The old voxel takes no further ticks either: once its view shows another voxel, the shot has
    // no target left and ends.
    EXPECT_FLOAT_EQ(cast->Health(), 99);
    EXPECT_TRUE(laser->IsFree());
    EXPECT_FALSE(laser->_bulletView->IsShown());
}

TEST_F(WeaponViewsTest, LaserWithoutTargetEndsAtOnce) {
    auto config = Laser(0.5f);
    auto weapon = std::make_shared<Weapon>(config);
    auto* laser = Make<LaserWeaponView>(config);
    laser->Init(weapon);
    // With a null target the shot is over before StartCoroutine returns, so no step is needed
    // before the checks.
    host->StartCoroutine(laser->Shoot(weapon, {0, 0, -5}, nullptr));
    EXPECT_TRUE(laser->IsFree());
    EXPECT_FALSE(laser->_bulletView->IsShown());
    EXPECT_EQ(engine::Sound::PlayedCount(engine::Sound::LASER), 0);
}

TEST_F(WeaponViewsTest, ContainerSharesTheMachineGunButGivesASecondSawToASecondShot) {
    ShowWalls({1, 2}, 1, 1, VoxelType(100));
    auto target = FrontView(0, 1)->Voxel();
    Configs::GameConfig game;
    auto gun = Config<Configs::MachinegunWeaponConfig>(WeaponType::Machinegun);
    auto saw = Config<Configs::SawWeaponConfig>(WeaponType::Saw);
    game.Weapons = {gun, saw};
    auto* container = View::BuildWeaponsContainer(nullptr, game, tuning);
    // The container also accepts having no player; the shots below are passed to it directly.
    container->Init(nullptr);
    ASSERT_EQ(container->CountOf(WeaponType::Machinegun), 1u);
    ASSERT_EQ(container->CountOf(WeaponType::Saw), 1u);

    auto gunWeapon = std::make_shared<Weapon>(gun);
    auto sawWeapon = std::make_shared<Weapon>(saw);
    // No physics step separates the two rounds, so the first saw is still busy when the second
    // shot asks for one. The machine gun serves both shots with the same view.
    for (int i = 0; i < 2; ++i) {
        host->StartCoroutine(container->ShootLogic(gunWeapon, {0, 1, -5}, target));
        host->StartCoroutine(container->ShootLogic(sawWeapon, {0, 1, -5}, target));
    }
    EXPECT_EQ(container->CountOf(WeaponType::Machinegun), 1u);
    EXPECT_EQ(container->CountOf(WeaponType::Saw), 2u);
    // Two sounds from one gun view show that the second shot was really fired and not dropped.
    EXPECT_EQ(engine::Sound::PlayedCount(engine::Sound::MACHINEGUN), 2);
    EXPECT_EQ(engine::Sound::PlayedCount(engine::Sound::SAW), 2);

    // A kind without a template waits a frame and shows nothing.
    auto laserWeapon = std::make_shared<Weapon>(Laser(0.5f));
    // No laser config was given to the container, so it has nothing to build a view from. The
    // coroutine must still end, or whoever waits for the shot would hang.
    auto shot = host->StartCoroutine(container->ShootLogic(laserWeapon, {0, 1, -5}, target));
    EXPECT_TRUE(shot.IsRunning());
    StepPhysics();
    EXPECT_FALSE(shot.IsRunning());
    EXPECT_EQ(container->CountOf(WeaponType::Laser), 0u);
}

/// The projectiles flying now (root objects of the scene with a BulletView).
std::vector<View::BulletView*> Projectiles() {
    // Looks at root objects alone, so a bullet parented under another object isn't counted.
    std::vector<View::BulletView*> found;
    for (auto* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (auto* bullet = root->GetComponent<View::BulletView>()) found.push_back(bullet);
    return found;
}

TEST_F(WeaponViewsTest, EachKindsOwnTurretRisesAimedFlashesInItsColourAndSinksAfterTheShot) {
    ShowWalls({1, 1}, 1, 1, VoxelType(100));
    auto target = FrontView(0, 0)->Voxel();
    // Pairs a weapon kind with the tuning colour that its flash and sparks should be based on.
    struct Case {
        std::shared_ptr<Configs::WeaponConfig> config;
        engine::Color flash;
    };
    const Case cases[] = {
        {Config<Configs::MachinegunWeaponConfig>(WeaponType::Machinegun), tuning.bulletColor},
        {Config<Configs::SawWeaponConfig>(WeaponType::Saw), tuning.sawColor},
        {Config<Configs::RocketWeaponConfig>(WeaponType::Rocket), tuning.rocketColor},
        {Laser(0.5f), tuning.beamColor},
    };
    std::set<std::string> shapes;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.config->Type));
        auto weapon = std::make_shared<Weapon>(c.config);
        auto* view = Make<WeaponView>(c.config);
        view->Init(weapon);
        View::TurretView* turret = view->Turret();
        ASSERT_NE(turret, nullptr);
        EXPECT_FALSE(turret->IsUp());
        // Joins the names of the meshes under the pivot into one string that stands for the
        // turret's shape. Four different strings in the set mean that no two kinds use the same
        // parts.
        std::string shape;
        for (auto* mesh :
             turret->GetParts().pivot->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
            shape += mesh->GetGameObject()->Name() + " ";
        shapes.insert(shape);

        // The start is off to the side at x 2, so the turret has to turn; one that always faced
        // straight ahead would fail the aim check.
        host->StartCoroutine(view->Shoot(weapon, {2, 0, -5}, target));
        EXPECT_TRUE(turret->IsUp());
        engine::Vector3 toward = target->Position() - turret->GetParts().pivot->Position();
        // The turret turns about the vertical axis, so height is left out of the aim. A dot
        // product above 0.999 allows an error of about 2.5 degrees.
        toward.y = 0;
        EXPECT_GT(engine::Vector3::Dot(turret->GetParts().pivot->Forward(), toward.normalized()), 0.999f);
        // A fatal check, because the next one reads the first particle and needs it to exist.
        ASSERT_EQ(turret->GetParts().flash->ParticleCount(), turret->GetParts().flash->Burst);
        EXPECT_LT(engine::Vector3::Distance(turret->GetParts().flash->Particles()[0].position,
                                            turret->MuzzlePosition()),
                  View::TurretView::FLASH_AHEAD + 1e-3f);
        // The flash is the kind's colour blended 55 percent of the way to white, while the sparks
        // take that colour unmixed.
        EXPECT_EQ(turret->GetParts().flash->StartColor,
                  engine::Color::Lerp(c.flash, engine::Color::white(), 0.55f));
        EXPECT_EQ(turret->GetParts().sparks->StartColor, c.flash);
        EXPECT_GT(turret->GetParts().sparks->ParticleCount(), 0);
        // The turret stands on the firing dice: above the shot's start.
        EXPECT_GT(turret->MuzzlePosition().y, 0.4f);

        // The 1.2 s covers the longest shot here, the laser's two ticks of 0.5 s, and the rest is
        // the time to sink.
        StepFor(1.2f + View::TurretView::SINK_SECONDS + 0.05f);
        EXPECT_FALSE(turret->IsUp());
        // Removed before the next kind is made, so its turret and effects don't stay in the scene.
        engine::Object::Destroy(view->GetGameObject());
    }
    EXPECT_EQ(shapes.size(), std::size(cases)) << "two kinds share a turret";
}

TEST_F(WeaponViewsTest, AProjectileIsSeenLeavingTheMuzzleWhileItsBodyStartsAtTheShotsStart) {
    ShowWalls({1, 1}, 1, 1, VoxelType(100));
    auto target = FrontView(0, 0)->Voxel();
    auto config = Config<Configs::MachinegunWeaponConfig>(WeaponType::Machinegun);
    auto weapon = std::make_shared<Weapon>(config);
    auto* view = Make<WeaponView>(config);
    view->Init(weapon);
    const engine::Vector3 from{0, 0, -6};
    host->StartCoroutine(view->Shoot(weapon, from, target));
    auto flying = Projectiles();
    // A fatal check, since the bullet is taken from index 0 below.
    ASSERT_EQ(flying.size(), 1u);
    View::BulletView* bullet = flying[0];
    // The body that collides starts at the shot's start, while the visible part is drawn from the
    // muzzle. The two are apart at first and must meet within MUZZLE_JOIN.
    EXPECT_LT(engine::Vector3::Distance(bullet->GetTransform()->Position(), from), 1e-4f);
    EXPECT_LT(engine::Vector3::Distance(bullet->_view->Position(), view->Turret()->MuzzlePosition()), 1e-4f);
    StepFor(WeaponView::MUZZLE_JOIN + 0.02f);
    EXPECT_LT(engine::Vector3::Distance(bullet->_view->Position(), bullet->GetTransform()->Position()),
              1e-4f);
}

TEST_F(WeaponViewsTest, DestroyedWeaponViewLetsItsWeaponGo) {
    auto config = Config<Configs::MachinegunWeaponConfig>(WeaponType::Machinegun);
    auto weapon = std::make_shared<Weapon>(config);
    auto* view = Make<WeaponView>(config);
    view->Init(weapon);
    EXPECT_EQ(weapon->View(), view);
    auto other = std::make_shared<Weapon>(config);
    // A second Init moves the view to another weapon, and the first must lose its link or it would
    // go on using a view that is no longer its own.
    view->Init(other);
    EXPECT_EQ(weapon->View(), nullptr);
    engine::Object::Destroy(view->GetGameObject());
    // The link is read after a step, so the destruction has had time to run its course.
    StepPhysics();
    EXPECT_EQ(other->View(), nullptr);
}

class TriggerDetectTest : public WeaponViewsTest, public testing::WithParamInterface<bool> {};

TEST_P(TriggerDetectTest, KeepsTheVoxelsItTouchesAndReportsEnterAndExitWhenAsked) {
    ShowWalls({1, 1}, 1, 1, VoxelType(10));
    auto voxel = FrontView(0, 0)->Voxel();
    auto* probe = engine::GameObject::Create("probe");
    probe->SetLayer(View::GameLayers::PROJECTILE);
    probe->GetTransform()->SetPosition({0, 0, -2});
    // Kinematic, so gravity leaves the probe alone and it moves just where the test puts it.
    probe->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* sphere = probe->AddComponent<engine::SphereCollider>();
    // At z -2 the sphere ends at -1.8, well clear of the voxel's face at -0.5; at z 0 it lies
    // inside the voxel.
    sphere->SetRadius(0.2f);
    sphere->SetIsTrigger(true);
    auto* detect = probe->AddComponent<View::TriggerDetect>();
    std::vector<std::shared_ptr<Voxel>> reported;
    if (GetParam()) detect->Init([&](const std::shared_ptr<Voxel>& v) { reported.push_back(v); });

    // A step outside the voxel first, so that the move into it is a real entry.
    StepPhysics();
    probe->GetTransform()->SetPosition({0, 0, 0});
    StepPhysics();
    // The list is kept with or without a callback.
    EXPECT_THAT(detect->Voxels(), testing::ElementsAre(voxel));
    probe->GetTransform()->SetPosition({0, 0, -2});
    StepPhysics();
    EXPECT_TRUE(detect->Voxels().empty());
    // Entering and leaving each report the same voxel, so a callback gets two calls and can't tell
    // them apart by its argument.
    EXPECT_EQ(reported.size(), GetParam() ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Callback, TriggerDetectTest, testing::Bool());

}  // namespace
}  // namespace worldtest

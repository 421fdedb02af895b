/*
 * Checks how far, how long and on whose request the camera shakes. CameraShake's static calls ask
 * for a shake, and the CameraFraming on the camera object adds it to its framed position as frames
 * are stepped. The tests therefore compare the actual position with FramedPosition(), which stays
 * the same during a shake and changes only with a new fit. The on/off setting and the time scale
 * are shared by the whole program, so the fixture sets them before and after each test.
 */
#include "game/view/CameraShake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/storage/SettingsStore.h"
#include "game/configs/BaseLevelConfig.h"
#include "game/configs/VoxelConfig.h"
#include "game/logic/Voxel.h"
#include "game/logic/Wall.h"
#include "game/logic/WallsSpawner.h"
#include "game/view/CameraFraming.h"
#include "game/view/GameLayers.h"
#include "game/view/WallsSpawnerView.h"
#include "game/view/WorldTemplates.h"
#include "game/view/weapons/RocketBulletView.h"
#include "support/StoreFixture.h"

namespace {

using engine::Vector3;
using Morvane::View::CameraFraming;
using Morvane::View::CameraShake;

/// A camera framing a box from behind and above, as the game scenes frame their board.
class CameraShakeTest : public testsupport::StoreFixture {
  protected:
    // The switch and the time scale may carry values from an earlier test, so both are set before
    // the camera is made.
    void SetUp() override {
        StoreFixture::SetUp();
        CameraShake::SetEnabled(true);
        engine::Time::SetTimeScale(1);
        auto* go = engine::GameObject::Create("MainCamera");
        go->AddComponent<engine::Camera>()->SetFieldOfView(70);
        framing = go->AddComponent<CameraFraming>();
        framing->points = Morvane::View::CameraFit::BoxCorners({-2, 0, -2}, {2, 1, 2});
        framing->pose = {{0, 9, -7.5f}, engine::Quaternion::Euler(38, 0, 0)};
        // Fits once by hand so that the framed position is valid before the first frame.
        framing->Refit();
    }
    // Undoes what tests change globally: the switch, the time scale, and the screen size set by
    // the refit test.
    void TearDown() override {
        CameraShake::SetEnabled(true);
        engine::Time::SetTimeScale(1);
        engine::Screen::Reset();
        StoreFixture::TearDown();
    }
    Vector3 Position() const { return framing->GetTransform()->LocalPosition(); }
    // Measured from the framed position of the moment, so a move caused by a new fit does not
    // count as shaking.
    float Off() const { return (Position() - framing->FramedPosition()).magnitude(); }
    /// The farthest the camera gets from its framed pose over `seconds`.
    float Farthest(float seconds) {
        // Counts each step as 1/60 of a second, so 0.3 seconds is about 18 frames, and looks after
        // every one of them.
        float farthest = 0;
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            Step();
            farthest = std::max(farthest, Off());
        }
        return farthest;
    }

    CameraFraming* framing = nullptr;
};

// However strong, a shake stays within MAX_OFFSET of the framed pose, slides the camera without turning
// it, and is over within DURATION, leaving the camera exactly on its framed pose.
TEST_F(CameraShakeTest, AShakeIsSmallBriefAndEndsExactlyOnTheFramedPose) {
    // The strength is the expected share of MAX_OFFSET. The lambdas capture nothing, so they
    // convert to a plain function pointer.
    struct Case {
        const char* name;
        void (*shake)();
        float strength;
    };
    // The strength grows with the blast but stays between limits: size 0.1 is raised to MIN_BLAST,
    // size 1 gives 0.5 and size 50 stops at 1. Shakes in a row do not add up beyond 1 either.
    const Case cases[] = {
        {"a small blast", [] { CameraShake::Blast(0.1f); }, CameraShake::MIN_BLAST},
        {"a blast of one unit", [] { CameraShake::Blast(1); }, 0.5f},
        {"a huge blast", [] { CameraShake::Blast(50); }, 1},
        {"a wall's fall", [] { CameraShake::WallFall(); }, CameraShake::WALL_FALL},
        {"blasts in a row",
         [] {
             CameraShake::Blast(3);
             CameraShake::Blast(3);
             CameraShake::WallFall();
         },
         1},
    };
    const Vector3 framed = framing->FramedPosition();
    const engine::Quaternion turn = framing->GetTransform()->LocalRotation();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.shake();
        float farthest = 0;
        // The extra 0.02 seconds is a little more than one frame of 1/60, so the last step falls
        // after the end of the shake.
        for (int frame = 0; frame * (1.0f / 60) < CameraShake::DURATION + 0.02f; ++frame) {
            Step();
            farthest = std::max(farthest, Off());
            EXPECT_TRUE(framing->GetTransform()->LocalRotation() == turn);
        }
        // For a strength of 0.5 the farthest offset must lie between 0.2 and 0.5 of MAX_OFFSET, so
        // the shake is neither too strong nor too faint to see.
        EXPECT_LE(farthest, CameraShake::MAX_OFFSET * c.strength + 1e-5f);
        EXPECT_GT(farthest, CameraShake::MAX_OFFSET * c.strength * 0.4f) << "it shows";
        EXPECT_FALSE(framing->Shake().IsShaking());
        // Compared exactly, without a tolerance: the camera is put back on the framed position,
        // and no remainder carries over into the next case.
        EXPECT_EQ(Position(), framed);
    }
}

TEST_F(CameraShakeTest, TheSettingTurnsItOffAndIsStoredLikeTheSoundSwitch) {
    // Saving also takes effect at once, as the blasts right after it show.
    EXPECT_TRUE(CameraShake::SaveEnabled(false));
    CameraShake::Blast(2);
    CameraShake::WallFall();
    EXPECT_EQ(Farthest(0.3f), 0);

    // A stored choice comes back at the next start; a missing one means on.
    CameraShake::SetEnabled(true);
    // The switch was just turned on in memory, so a false result can only come from the stored
    // value.
    CameraShake::LoadEnabled();
    EXPECT_FALSE(CameraShake::IsEnabled());
    // The key records "off", so 1 means disabled, and a missing key leaves the shake on.
    EXPECT_EQ(engine::SettingsStore::GetInt(CameraShake::OFF_KEY), 1);
    engine::SettingsStore::DeleteKey(CameraShake::OFF_KEY);
    CameraShake::LoadEnabled();
    EXPECT_TRUE(CameraShake::IsEnabled());

    // Turned off mid-shake, the camera goes straight back.
    CameraShake::Blast(2);
    Step(3);
    // Makes sure the camera is really displaced, or the check after the switch would prove
    // nothing.
    ASSERT_GT(Off(), 0);
    CameraShake::SetEnabled(false);
    Step();
    EXPECT_EQ(Position(), framing->FramedPosition());
}

TEST_F(CameraShakeTest, PausedPlayHoldsTheFramedPoseAndResumesWithoutAShake) {
    CameraShake::Blast(2);
    Step(2);
    engine::Time::SetTimeScale(0);
    // The first paused frame already puts the camera back, in the middle of the shake.
    Step();
    EXPECT_EQ(Position(), framing->FramedPosition());
    // A shake asked for during the pause is dropped, not saved up: after the time scale returns to
    // 1, neither it nor the earlier blast shows.
    CameraShake::WallFall();
    EXPECT_EQ(Farthest(0.5f), 0) << "nothing shakes while paused";
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(Farthest(0.3f), 0);
}

// A resize re-fits the camera during a shake: the shake rides on the new fit and ends on it.
TEST_F(CameraShakeTest, AShakeAddsOnTopOfARefitAndNeverDriftsIt) {
    const Vector3 portrait = framing->FramedPosition();
    CameraShake::Blast(2);
    Step(4);
    engine::Screen::SetSize(768, 1024);
    Step();
    const Vector3 tablet = framing->FramedPosition();
    // Confirms that the resize really moved the framed position; the checks below depend on having
    // a new one.
    ASSERT_GT((tablet - portrait).magnitude(), 0.1f);
    EXPECT_LE(Off(), CameraShake::MAX_OFFSET);
    // Steps a whole DURATION on top of the frames already run, so the shake is over by the next
    // line.
    EXPECT_LE(Farthest(CameraShake::DURATION), CameraShake::MAX_OFFSET);
    EXPECT_EQ(Position(), tablet);
}

// The world asks for the shakes: a rocket's blast by its radius, and the fall of a wall's last voxel.
TEST_F(CameraShakeTest, ARocketsBlastAndAWallsFallAskForAShake) {
    Morvane::View::GameLayers::Register();
    std::vector<float> asked;
    // The subscription ends with this scope, which matters because OnShake is static and the
    // handler writes to a local list.
    engine::ScopedSubscription recorder =
        CameraShake::OnShake.Subscribe([&](float strength) { asked.push_back(strength); });
    const Morvane::View::WorldTuning tuning;

    auto* rocket = static_cast<Morvane::View::RocketBulletView*>(
        engine::Instantiate(Morvane::View::MakeBulletTemplate(Morvane::WeaponType::Rocket, tuning)));
    // A radius set to 4 is expected to ask for the strength of a blast of size 2.
    rocket->_damageBullet->SetRadius(4);
    rocket->_damageBullet->Detonate();
    ASSERT_EQ(asked, std::vector<float>{CameraShake::BlastStrength(2)});

    auto level = std::make_shared<Morvane::Configs::BaseLevelConfig>();
    // The smallest wall there is: one cell with a single voxel of health 1, so one hit of damage 1
    // destroys the last voxel and brings the wall down.
    level->GridSize = {1, 1};
    level->Size = 2;
    level->MaxVisibleCount = 1;
    auto voxel = std::make_shared<Morvane::Configs::VoxelConfig>();
    voxel->Health = 1;
    level->Voxels.push_back(voxel);
    Morvane::Logic::WallsSpawner spawner(level);
    spawner.Init();
    auto* walls = Morvane::View::BuildWallsSpawnerView(nullptr, tuning);
    // The view is connected after the spawner has made its walls and before the hit, so that it is
    // there to ask for the shake when the wall falls.
    walls->Init(&spawner);
    spawner.Walls().front()->GetVoxel(0, 0)->SetDamage(1, Morvane::WeaponType::Machinegun);
    // The list still holds the rocket's entry; the fall adds exactly one more.
    EXPECT_EQ(asked, (std::vector<float>{CameraShake::BlastStrength(2), CameraShake::WALL_FALL}));
    // The spawner is a local of this test, so the view lets go of its walls while the spawner
    // still exists.
    walls->Clear();
}

}  // namespace

/*
 * Throws one pooled debris piece 3000 times, then reseeds the generator and repeats the draws by
 * hand on a plain reference object. Rotation, position and both speeds must match exactly. The
 * hand-written draws fix the order the throw must keep: jitter, angles, spin, speed.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/scene/GameObject.h"
#include "game/configs/VoxelConfig.h"
#include "game/view/DebrisContainer.h"
#include "game/view/GameLayers.h"
#include "game/view/VoxelPartView.h"
#include "game/view/WorldTemplates.h"
#include "support/EngineFixture.h"

namespace {

using engine::Quaternion;
using engine::Random;
using engine::Vector3;
using Morvane::View::VoxelPartView;

// Seeded replays see every throw: a piece must take the pose and speeds that Quaternion::Euler and
// the same draws give, to the bit, and draw nothing more or less.
class DebrisThrowTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Morvane::View::GameLayers::Register();
        Morvane::View::WorldTuning tuning;
        tuning.debrisPoolSize = 4;
        debris = Morvane::View::BuildDebrisContainer(nullptr, tuning);
    }
    Morvane::View::DebrisContainer* debris = nullptr;
};

// There is no tolerance, and the comparison goes by component, so q and -q count as different
// although they describe the same rotation.
void ExpectSame(Quaternion a, Quaternion b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
    EXPECT_EQ(a.w, b.w);
}

TEST_F(DebrisThrowTest, AThrowPosesThePieceAsEulerAndItsDrawsSay) {
    Morvane::Configs::VoxelConfig type;
    VoxelPartView* piece = debris->Take();
    ASSERT_NE(piece, nullptr);
    // Sharing the piece's parent makes the two local poses directly comparable.
    auto* reference = engine::GameObject::Create("Reference", piece->GetTransform()->Parent())->GetTransform();
    for (int throwIndex = 0; throwIndex < 3000; ++throwIndex) {  // most whole degrees on each axis
        // Start and power cycle at different lengths: throw 8 starts at x 0.5 (8 % 7 = 1) with
        // power 1.5 (8 % 3 = 2).
        const Vector3 start{0.5f * (throwIndex % 7), 1, -2};
        const float power = 1 + 0.25f * (throwIndex % 3);
        Random::InitState(static_cast<uint64_t>(throwIndex) + 1);
        piece->GetTransform()->SetPosition(start);
        piece->Init(&type);
        piece->Show(power);
        const int after = Random::Range(0, 1 << 30);  // where the sequence stands after the throw

        Random::InitState(static_cast<uint64_t>(throwIndex) + 1);
        const float j = VoxelPartView::JITTER;
        // Braces evaluate left to right, so the draws go x, y, z; parentheses would leave their
        // order open.
        Vector3 jitter{Random::Range(-j, j), Random::Range(-j, j), Random::Range(-j, j)};
        const int x = Random::Range(0, 360), y = Random::Range(0, 360), z = Random::Range(0, 360);
        reference->SetPosition(start);
        reference->SetPosition(reference->Position() + jitter);
        reference->SetRotation(Quaternion::Euler(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
        Vector3 spin{Random::Range(-1.0f, 1.0f) * 10, Random::Range(-1.0f, 1.0f) * 10,
                     Random::Range(-1.0f, 1.0f) * 10};
        Vector3 speed{0, Random::Range(0.7f, 1.5f), -Random::Range(0.1f, 0.8f) * power};
        // An equal next draw shows that both sides consumed the same stretch of the sequence.
        ASSERT_EQ(Random::Range(0, 1 << 30), after) << throwIndex;

        SCOPED_TRACE(throwIndex);
        ExpectSame(piece->GetTransform()->LocalRotation(), reference->LocalRotation());
        EXPECT_EQ(piece->GetTransform()->LocalPosition(), reference->LocalPosition());
        EXPECT_EQ(piece->_rigidbody->AngularVelocity(), spin);
        EXPECT_EQ(piece->_rigidbody->Velocity(), speed);
        // Stops at the first bad throw instead of reporting thousands.
        if (HasFailure()) break;
    }
}

}  // namespace

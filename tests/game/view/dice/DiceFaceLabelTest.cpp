#include "game/view/dice/DiceFaceLabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/math/Quaternion.h"
#include "support/VectorAsserts.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using Morvane::View::DiceFaceLabel;

// The camera behind and above the machine, looking ahead and down.
const Vector3 VIEW_UP = Quaternion::Euler(38, 0, 0) * Vector3::up();

// A top face whose dice came to rest turned by `yaw` about the vertical: the label turns the yaw back,
// whatever it is, so the number reads upright from behind the machine.
TEST(DiceFaceLabelTest, ATopFaceTurnsItsNumberBackByTheDicesYaw) {
    const Vector3 down = Vector3::down();  // the top face's inward axis
    struct Case {
        float yaw, turn;
    };
    for (const Case c : {Case{0, 0}, Case{30, 30}, Case{90, 90}, Case{135, 135}, Case{180, 180},
                         Case{-45, -45}, Case{-90, -90}, Case{270, -90}, Case{-200, 160}}) {
        SCOPED_TRACE(c.yaw);
        const Vector3 faceUp = Quaternion::AngleAxis(c.yaw, Vector3::up()) * Vector3::forward();
        const auto turn = DiceFaceLabel::UprightTurn(faceUp, down, Vector3::right(), VIEW_UP);
        ASSERT_TRUE(turn);
        EXPECT_NEAR(std::remainder(*turn - c.turn, 360.0f), 0, 1e-3f);
        // Turned so, the label's up runs straight away from the camera.
        testsupport::ExpectNear(Quaternion::AngleAxis(*turn, down) * faceUp, Vector3::forward(), 1e-4f);
    }
}

// A side face stands its number up on the screen, without a lean even when turned away from the
// camera; a face the camera sees edge-on keeps its turn.
TEST(DiceFaceLabelTest, ASideFaceStandsItsNumberUpAndAFaceSeenEdgeOnHasNoTurn) {
    const Vector3 yawed = Quaternion::AngleAxis(50, Vector3::up()) * Vector3::forward();
    const struct {
        const char* name;
        Vector3 faceUp, faceIn;
        std::optional<float> turn;
    } cases[] = {
        {"front face upright", Vector3::up(), Vector3::forward(), 0},
        {"front face lying on its side", Vector3::right(), Vector3::forward(), 90},
        {"front face upside down", Vector3::down(), Vector3::forward(), 180},
        {"face turned half away, on its side", Vector3::Cross(Vector3::up(), yawed), yawed, 90},
        {"right face, seen edge-on", Vector3::up(), Vector3::left(), std::nullopt},
        {"face along the view's axis", Vector3::up(), VIEW_UP, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto turn = DiceFaceLabel::UprightTurn(c.faceUp, c.faceIn, Vector3::right(), VIEW_UP);
        ASSERT_EQ(turn.has_value(), c.turn.has_value());
        if (!turn) continue;
        EXPECT_NEAR(std::abs(*turn), std::abs(*c.turn), 1e-3f);
        const Vector3 up = Quaternion::AngleAxis(*turn, c.faceIn) * c.faceUp;
        // Upright on the screen: no sideways lean, and pointing up rather than down.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::right()), 0, 1e-4f);
        EXPECT_GT(Vector3::Dot(up, VIEW_UP), 0);
    }
}

}  // namespace

/*
 * Pins down the conventions of the rotation and matrix code: axis order, handedness and the range
 * of angles. Rotations are mostly checked by turning vectors or by comparing whole quaternions,
 * because different Euler angles can describe the same rotation. The matrix test then combines
 * such a rotation with scale and translation and undoes it again.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "support/VectorAsserts.h"

using namespace engine;

namespace {

using testsupport::ExpectNear;

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // Z 90 turns right into up; X 90 then turns up into forward; Y 90 then turns forward into right.
    Quaternion q = Quaternion::Euler(90, 90, 90);
    ExpectNear(q * Vector3::right(), Vector3::right());
    // In a product the right-hand factor acts first, so Z stands last and Y first.
    Quaternion composed =
        Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, 90);
    EXPECT_TRUE(q == composed);
    // Left-handed: yaw 90 turns forward into right.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 350, 200}, {80, 10, 0}, {300, 120, 45}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        // Compares rotations and not angles: an X of 300 may well come back as another triple that
        // means the same.
        EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q) << e.x << "," << e.y << "," << e.z;
        Vector3 back = q.eulerAngles();
        // Angles are reported from 0 up to but not including 360.
        for (float c : {back.x, back.y, back.z}) {
            EXPECT_GE(c, 0);
            EXPECT_LT(c, 360);
        }
    }
}

TEST(QuaternionTest, FromToRotationIncludingOppositeAndEqualVectors) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite and equal vectors have a zero cross product and so give no axis to turn around;
    // both need handling of their own.
    for (auto c : {Case{{1, 0, 0}, {0, 1, 0}}, Case{{0, 0, 1}, {0, 0, -1}}, Case{{2, 0, 0}, {2, 0, 0}},
                   Case{{1, 2, 3}, {-3, 1, 0.5f}}}) {
        // Only directions matter, so both ends are normalized, as 1, 2, 3 and -3, 1, 0.5 differ in
        // length.
        Vector3 turned = Quaternion::FromToRotation(c.from, c.to) * c.from.normalized();
        ExpectNear(turned, c.to.normalized());
    }
}

TEST(QuaternionTest, SlerpEndsAndMiddle) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 0) == a);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 1) == b);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2) == b);  // clamped
    // Halfway along a turn of 90 degrees is 45.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45, 1e-3f);
}

TEST(MatrixTest, TrsAndInverseAgree) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
    Vector3 p{0.5f, -1, 4};
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    // Scale and rotation leave the origin where it is, so only the translation remains.
    ExpectNear(m.MultiplyPoint3x4(Vector3::zero()), {1, 2, 3});
}

}  // namespace

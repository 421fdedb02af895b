/*
 * Checks that the fitted camera position shows all the given points within the screen margins and
 * from as near as possible. CameraFit::Fit works from points, a pose, a field of view, an aspect
 * and margins; Seen then puts a real camera at the result and projects the same points, so the fit
 * is judged by the engine's projection and not by its own arithmetic. The last test covers
 * CameraFraming, the component that applies the fit to its object again when the window changes.
 */
#include "game/view/CameraFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "game/view/CameraFraming.h"
#include "support/EngineFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector2Int;
using engine::Vector3;
using Morvane::View::CameraFit;
using Morvane::View::ScreenMargins;

struct Shape {
    const char* name;
    Vector2Int size;
};
// The aspects run from 0.45 for the tall phone (1080 / 2400) through 1 for the square to about
// 1.78 for landscape, so either width or height can be the tighter side.
constexpr Shape SHAPES[] = {{"phone", {540, 960}},
                            {"tall phone", {1080, 2400}},
                            {"tablet", {768, 1024}},
                            {"square", {800, 800}},
                            {"landscape", {960, 540}}};

struct Content {
    const char* name;
    std::vector<Vector3> points;
};

// A machine's board near the camera's parent and a wall ahead of it, as the game scenes frame them.
Content Level(const char* name, float wallWidth, float wallHeight, float boardHalf) {
    // The wall stands ahead at z 3.5 to 4.5 and starts half a unit below zero; the board is
    // centred on the origin. For "first level" this gives a wall from x -2.5 to 2.5 and up to y
    // 4.5, and a board reaching 2.2 to each side.
    auto points = CameraFit::BoxCorners({-wallWidth / 2, -0.5f, 3.5f}, {wallWidth / 2, wallHeight, 4.5f});
    auto board = CameraFit::BoxCorners({-boardHalf, 1, -boardHalf}, {boardHalf, 2.4f, boardHalf});
    points.insert(points.end(), board.begin(), board.end());
    return {name, points};
}

class CameraFitTest : public testsupport::EngineFixture {
  protected:
    /// Viewport coordinates (0 to 1, origin bottom-left) of `points` seen by a real camera at the fit.
    std::vector<Vector3> Seen(const std::vector<Vector3>& points, const CameraFit::Pose& pose,
                              const CameraFit::Result& fit, float fov) {
        // The camera takes its aspect from the screen, so the caller sets a screen size that
        // matches the aspect given to Fit wherever the aspect matters.
        auto* go = engine::GameObject::Create("Camera");
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetFieldOfView(fov);
        go->GetTransform()->SetPosition(CameraFit::Position(pose, fit));
        // The fit changes the position only; the rotation is the pose's own.
        go->GetTransform()->SetRotation(pose.rotation);
        std::vector<Vector3> seen;
        for (const Vector3& p : points) seen.push_back(camera->WorldToViewportPoint(p));
        // Removed at once, as the test below makes a camera for each of its 90 combinations.
        engine::Object::DestroyImmediate(go);
        return seen;
    }
};

// Every point shows between the margins, and the fit is the nearest: on one screen axis the content
// reaches both free edges.
TEST_F(CameraFitTest, EveryPointShowsBetweenTheMarginsFromTheNearestPlace) {
    const CameraFit::Pose pose{{0, 9, -7.5f}, Quaternion::Euler({38, 0, 0})};
    // The walls and boards stretch the fit in width, height and depth. The last box lies at z -30
    // to -28, behind the pose at z -7.5, so the camera has to move back to see it.
    const std::vector<Content> contents{
        Level("first level", 5, 4.5f, 2.2f),
        Level("widest wall", 160, 4.5f, 2.2f),
        Level("tallest wall", 5, 155, 2.2f),
        Level("largest board", 5, 4.5f, 5),
        Level("huge wall", 160, 155, 5),
        {"content behind the pose", CameraFit::BoxCorners({-1, 0, -30}, {1, 1, -28})},
    };
    // No margins at all, then two uneven sets, so that the free area is not centred on the screen
    // and the fit must shift the content as well as size it.
    const ScreenMargins margins[] = {{}, {0.15f, 0.03f, 0.1f, 0.1f}, {0.15f, 0.12f, 0.1f, 0.1f}};
    for (const auto& shape : SHAPES)
        for (const auto& content : contents)
            for (const auto& m : margins) {
                SCOPED_TRACE(std::string(shape.name) + ", " + content.name + ", top margin " +
                             std::to_string(m.top) + ", bottom " + std::to_string(m.bottom));
                // Set to the same shape that Fit receives as aspect below; otherwise the
                // projection would not match the fit.
                engine::Screen::SetSize(shape.size.x, shape.size.y);
                const float aspect = float(shape.size.x) / float(shape.size.y);
                const auto fit = CameraFit::Fit(content.points, pose, 60, aspect, m);
                const auto seen = Seen(content.points, pose, fit, 60);
                // The bounds start inside out, so the first point replaces both.
                Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
                for (const Vector3& v : seen) {
                    low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
                    high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
                }
                constexpr float EPS = 1e-3f;
                EXPECT_GE(low.x, m.left - EPS);
                EXPECT_LE(high.x, 1 - m.right + EPS);
                EXPECT_GE(low.y, m.bottom - EPS);
                EXPECT_LE(high.y, 1 - m.top + EPS);
                // The z of a viewport point is its distance in front of the camera; a point behind
                // it could otherwise land between the margins by its x and y alone.
                EXPECT_GE(low.z, CameraFit::MIN_DEPTH - EPS) << "in front of the camera";
                // An axis is filled when the content touches both of its margins. With margins of
                // 0.1 left and right, that means from about 0.1 to about 0.9. If neither axis were
                // filled, the camera could still go nearer.
                const bool fillsWidth = low.x < m.left + EPS && high.x > 1 - m.right - EPS;
                const bool fillsHeight = low.y < m.bottom + EPS && high.y > 1 - m.top - EPS;
                EXPECT_TRUE(fillsWidth || fillsHeight)
                    << "x " << low.x << " to " << high.x << ", y " << low.y << " to " << high.y;
            }
}

TEST_F(CameraFitTest, ALonePointStandsCentredAtTheNearestDepthAndNoPointsLeaveThePose) {
    const CameraFit::Pose pose{{1, 2, 3}, Quaternion::Euler({30, 20, 0})};
    // One point has no extent to fill the screen with, so the minimum depth alone sets the
    // distance. A top margin of 0.2 leaves 0 to 0.8 of the height, whose middle is 0.4.
    const auto lone = CameraFit::Fit({{4, 0, 9}}, pose, 60, 0.5f, {0.2f, 0, 0, 0});
    const auto seen = Seen({{4, 0, 9}}, pose, lone, 60);
    EXPECT_NEAR(seen[0].x, 0.5f, 1e-4f);
    EXPECT_NEAR(seen[0].y, 0.4f, 1e-4f) << "the middle of what the top margin leaves";
    EXPECT_NEAR(seen[0].z, CameraFit::MIN_DEPTH, 1e-4f);

    // With no points there is nothing to fit, and the result must add no offset to the pose.
    const auto none = CameraFit::Fit({}, pose, 60, 0.5f, {});
    EXPECT_EQ(CameraFit::Position(pose, none), pose.position);
}

TEST_F(CameraFitTest, TheFramingFitsAgainWhenTheWindowChangesShape) {
    engine::Screen::SetSize(540, 960);
    auto* go = engine::GameObject::Create("Camera");
    go->AddComponent<engine::Camera>()->SetFieldOfView(60);
    auto* framing = go->AddComponent<Morvane::View::CameraFraming>();
    framing->points = CameraFit::BoxCorners({-6, 0, 4}, {6, 3, 5});
    framing->pose = {{0, 9, -7.5f}, Quaternion::Euler({38, 0, 0})};
    // The first fit is asked for directly; the later ones must come from the component noticing
    // the new screen size during a step.
    framing->Refit();
    const Vector3 portrait = go->GetTransform()->LocalPosition();
    engine::Screen::SetSize(960, 540);
    Step();
    const Vector3 landscape = go->GetTransform()->LocalPosition();
    EXPECT_GT((portrait - landscape).magnitude(), 1) << "a wide window shows the wall from nearer";
    engine::Screen::SetSize(540, 960);
    Step();
    // Returning to the first shape gives the first position again, so each fit starts from the
    // pose and not from where the last fit left the camera.
    EXPECT_NEAR((go->GetTransform()->LocalPosition() - portrait).magnitude(), 0, 1e-4f);
}

}  // namespace

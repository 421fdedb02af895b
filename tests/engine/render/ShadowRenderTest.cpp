/*
 * Checks shadows at three levels: floor pixels in rendered frames, the fitting of the light's box
 * to the camera, and the settings that control them. The picture tests hang casters over a grey
 * floor and compare its brightness below them with a lit spot in the same frame. The frustum test
 * computes matrices without drawing. The last two suites cover how settings are limited, parsed
 * and read from the store.
 */
#include <cmath>

#include "GlFixture.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShadowMap.h"
#include "support/StoreFixture.h"

using namespace engine;

namespace {

/// A grey floor at y = 0 under a light shining straight down, seen from above and in front.
class ShadowRenderTest : public rendertest::GlFixture {
  protected:
    void SetUp() override {
        GlFixture::SetUp();
        // From 6 up and 6 back, a pitch of 45 degrees looks straight at the world origin.
        camera = MakeCamera({0, 6, -6});
        camera->GetTransform()->SetEulerAngles({45, 0, 0});
        sun = GameObject::Create("Light");
        // A light shines along its +Z; 90 degrees of pitch turns that straight down.
        sun->GetTransform()->SetEulerAngles({90, 0, 0});
        sun->AddComponent<Light>();
        // Ambient light keeps shadowed floor above black, so the tests compare against a lit spot
        // and not against zero.
        RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
        AddMesh(Mesh::Plane(), Vector3::zero(), 1, Lit({0.5f, 0.5f, 0.5f, 1}));
    }

    MeshRenderer* AddMesh(std::shared_ptr<Mesh> mesh, Vector3 position, float scale,
                          std::shared_ptr<Material> material) {
        auto* go = GameObject::Create("Mesh");
        go->GetTransform()->SetPosition(position);
        go->GetTransform()->SetLocalScale(Vector3::one() * scale);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMesh(std::move(mesh));
        r->SetSharedMaterial(std::move(material));
        return r;
    }
    static std::shared_ptr<Material> Lit(Color c, const char* shader = "Standard") {
        auto m = Material::Create(shader);
        m->SetColor(c);
        return m;
    }
    /// Red channel of the floor at world point (x, 0, z).
    int FloorAt(float x, float z) {
        // Reads the last Frame(), so the point has to be on screen and not hidden behind a caster.
        // One channel is enough because the floor is grey.
        Vector3 s = camera->WorldToScreenPoint({x, 0, z});
        return At(int(s.x), int(s.y)).r;
    }

    Camera* camera = nullptr;
    GameObject* sun = nullptr;
};

// The floor just in front of a caster 1.5 above it: hidden from the light, seen by the camera.
constexpr float UNDER = -0.35f;

TEST_F(ShadowRenderTest, OpaqueMeshesShadowTheFloorAndGlowsDoNot) {
    struct Case {
        const char* what;
        const char* shader;
        float alpha;
        // Passed to SetCastShadows; `shadows` is the expected outcome, which also depends on the
        // shader and alpha.
        bool castFlag;
        bool shadows;
    };
    const Case cases[] = {
        {"a lit cube", "Standard", 1, true, true},
        {"an opaque unlit cube", "Unlit", 1, true, true},
        {"a see-through unlit glow", "Unlit", 0.5f, true, false},
        {"a cube told not to cast", "Standard", 1, false, false},
    };
    // Casters stand at x -3, -1, 1 and 3 in table order; the checking loop restarts at -3 to walk
    // the same places.
    float x = -3;
    for (const Case& c : cases) {
        AddMesh(Mesh::Cube(), {x, 1.5f, 0}, 1, Lit({1, 1, 1, c.alpha}, c.shader))->SetCastShadows(c.castFlag);
        x += 2;
    }
    Frame();
    const int lit = FloorAt(0, -3);
    // Makes sure the reference spot is really lit, or the comparisons below would mean little.
    EXPECT_GT(lit, 130);
    x = -3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A unit cube at height 1.5 shadows z -0.5 to 0.5, so -0.35 is inside. The camera's line
        // of sight to it is at about z -1.29 when at height 1, well in front of the cube.
        int floor = FloorAt(x, UNDER);
        if (c.shadows) {
            EXPECT_LT(floor, lit * 0.6) << "lit " << lit;
        } else {
            EXPECT_NEAR(floor, lit, 3);
        }
        x += 2;
    }
}

TEST_F(ShadowRenderTest, ManyInstancesOfOneBatchEachCastTheirOwnShadow) {
    auto shared = Lit(Color::white());
    // Five rows of eight, one unit apart in x. At 0.6 wide, neighbouring cubes leave a gap of 0.4
    // for light to pass.
    for (int i = 0; i < 40; ++i)
        AddMesh(Mesh::Cube(), {float(i % 8) - 3.5f, 1.5f, float(i / 8) * 2}, 0.6f, shared);
    Frame();
    const int lit = FloorAt(0, -2);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Checks the front row, at z 0; -0.15 lies within its shadow, which reaches 0.3 either
        // way.
        EXPECT_LT(FloorAt(float(i) - 3.5f, -0.15f), lit * 0.6);
        // Between two casters the light reaches the floor.
        if (i < 7) {
            EXPECT_NEAR(FloorAt(float(i) - 3.0f, -0.15f), lit, 3);
        }
    }
}

TEST_F(ShadowRenderTest, TheSettingChoosesTheMapASpotUnderBlobCastersOrNone) {
    auto* cube = AddMesh(Mesh::Cube(), {0, 1.5f, 0}, 1, Lit(Color::white()));
    auto* blob = cube->GetGameObject()->AddComponent<BlobShadow>();
    blob->Size = {1.5f, 1.5f};
    // Equal to the cube's height, which puts the spot on the floor.
    blob->Drop = 1.5f;
    blob->Opacity = 0.6f;
    struct Case {
        ShadowMode mode;
        bool dark;
    };
    for (Case c : {Case{ShadowMode::Map, true}, Case{ShadowMode::Blob, true}, Case{ShadowMode::Off, false}}) {
        SCOPED_TRACE(RenderSettings::NameOf(c.mode));
        // The cube and its blob are present in each case, so the mode alone decides what darkens
        // the floor.
        RenderSettings::SetShadows(c.mode);
        Frame();
        // Two units aside, beyond both the cube's shadow, 0.5 from its centre, and the spot, 0.75
        // from its centre.
        int lit = FloorAt(2, UNDER);
        // The spot is darkest at its centre, under the cube's middle, which the cube hides: look
        // at its front half.
        int under = FloorAt(0, -0.3f);
        if (c.dark) {
            EXPECT_LT(under, lit * 0.75) << "lit " << lit;
        } else {
            EXPECT_NEAR(under, lit, 3);
        }
    }
    // A blob that rose to its fade height is gone.
    RenderSettings::SetShadows(ShadowMode::Blob);
    // The spot's height over the surface is 1.5 - Drop - Surface. Solving for FadeHeight gives the
    // exact height at which it has faded out.
    blob->Surface = 1.5f - blob->Drop - blob->FadeHeight;
    Frame();
    EXPECT_NEAR(FloorAt(0, -0.3f), FloorAt(2, UNDER), 3);
}

TEST_F(ShadowRenderTest, ASlantedLightCastsTheShadowWhereItsRaysMeetTheFloor) {
    // Light falling forward at 45 degrees: a cube 2.5 above the floor shadows it 2.5 further on.
    sun->GetTransform()->SetEulerAngles({45, 0, 0});
    AddMesh(Mesh::Cube(), {0, 2.5f, 0}, 0.5f, Lit(Color::white()));
    Frame();
    const int lit = FloorAt(0.7f, 2.5f);
    // At 45 degrees each point lands as far forward as it is high. The cube's lower front edge, at
    // height 2.25 and z -0.25, lands at z 2, its upper back edge at z 3.
    for (float z : {2.35f, 2.5f, 2.65f}) EXPECT_LT(FloorAt(0, z), lit * 0.6) << z;
    // Lit a little way past the shadow's soft edges (from z 2, x ±0.25; the cube hides its far end).
    for (Vector2 p : {Vector2{0, 1.75f}, Vector2{-0.7f, 2.5f}, Vector2{0.7f, 2.5f}})
        EXPECT_NEAR(FloorAt(p.x, p.y), lit, 3) << p.x << ", " << p.y;
}

// The map moves by whole texels with the camera, so a shadow's edge stays where it is on the
// ground instead of crawling; the box keeps its size and holds the whole view.
TEST_F(ShadowRenderTest, TheMapSnapsToWholeTexelsAsTheCameraMovesAndHoldsTheView) {
    const Quaternion light = Quaternion::Euler(48, -55, 0);
    constexpr int SIZE = 1024;
    constexpr float DISTANCE = 30;
    const Vector3 ground{1.234f, 0, 5.678f};
    auto texelOf = [&](const ShadowFrustum& f) {
        Vector3 p = f.viewProjection.MultiplyPoint(ground);
        // Maps clip space -1 to 1 onto 0 to 1024 texels, so a clip x of 0 becomes texel 512.
        return Vector2{(p.x * 0.5f + 0.5f) * SIZE, (p.y * 0.5f + 0.5f) * SIZE};
    };
    const ShadowFrustum first = FitShadowFrustum(*camera, light, DISTANCE, SIZE);
    const Vector2 start = texelOf(first);
    for (Vector3 move : {Vector3{0.013f, 0, 0.29f}, Vector3{-1.7f, 0.2f, 3.31f}, Vector3{5.05f, 0, -0.77f}}) {
        SCOPED_TRACE(move.z);
        // Each move is counted from the starting position, not from the previous move.
        camera->GetTransform()->SetPosition(Vector3{0, 6, -6} + move);
        ShadowFrustum f = FitShadowFrustum(*camera, light, DISTANCE, SIZE);
        EXPECT_FLOAT_EQ(f.texel, first.texel);
        // The fixed ground point may shift by whole texels only: from 500.3 to 507.3 is fine, to
        // 507.8 would make the edge crawl.
        Vector2 shift = texelOf(f) - start;
        EXPECT_NEAR(shift.x, std::round(shift.x), 0.02f);
        EXPECT_NEAR(shift.y, std::round(shift.y), 0.02f);
        // The eight corners of the visible volume, four at the near plane and four at the shadow
        // distance, must fall strictly inside the light's box.
        for (float depth : {camera->NearClipPlane(), DISTANCE})
            for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
                Vector3 p =
                    f.viewProjection.MultiplyPoint(camera->ViewportToWorldPoint({corner.x, corner.y, depth}));
                EXPECT_TRUE(std::abs(p.x) < 1 && std::abs(p.y) < 1 && std::abs(p.z) < 1)
                    << p.x << ", " << p.y << ", " << p.z;
            }
    }
}

TEST(RenderSettingsTest, ShadowSettingsKeepToTheirRanges) {
    Engine::Reset();
    EXPECT_EQ(RenderSettings::ParseShadowMode("blob"), ShadowMode::Blob);
    EXPECT_EQ(RenderSettings::ParseShadowMode("MAP"), ShadowMode::Map);
    EXPECT_EQ(RenderSettings::ParseShadowMode("Off"), ShadowMode::Off);
    // Case is ignored, but the whole word must match.
    EXPECT_EQ(RenderSettings::ParseShadowMode("Maps"), std::nullopt);
    EXPECT_EQ(RenderSettings::ParseShadowMode(""), std::nullopt);
    struct Case {
        int asked, size;
    };
    // Sizes round up to a power of two and stay within 256 to 4096: 1025 becomes 2048, not the
    // nearer 1024.
    for (Case c : {Case{0, 256}, Case{1000, 1024}, Case{1024, 1024}, Case{1025, 2048}, Case{1 << 30, 4096}}) {
        RenderSettings::SetShadowMapSize(c.asked);
        EXPECT_EQ(RenderSettings::ShadowMapSize(), c.size) << c.asked;
    }
    // NaN fails ordinary range comparisons, so it is checked apart from values that are merely too
    // large or small; it gives the default.
    RenderSettings::SetShadowStrength(std::nanf(""));
    EXPECT_EQ(RenderSettings::ShadowStrength(), RenderSettings::DEFAULT_SHADOW_STRENGTH);
    RenderSettings::SetShadowStrength(3);
    EXPECT_EQ(RenderSettings::ShadowStrength(), 1);
    RenderSettings::SetShadowDistance(-5);
    EXPECT_EQ(RenderSettings::ShadowDistance(), 1);
    RenderSettings::SetShadows(ShadowMode::Off);
    // A reset must bring back the default, so one world's choice does not carry over to the next.
    Engine::Reset();
    EXPECT_EQ(RenderSettings::Shadows(), RenderSettings::DEFAULT_SHADOWS);
}

// Adds nothing of its own; the name groups the tests that need a settings store and its list of
// reported problems.
class StoredShadowsTest : public testsupport::StoreFixture {};

TEST_F(StoredShadowsTest, ADevicesStoredChoiceIsReadAndAWordItDoesNotKnowIsReportedAndIgnored) {
    EXPECT_EQ(RenderSettings::StoredShadows(), std::nullopt);
    // A missing value is normal and reports nothing, unlike the unknown word below.
    EXPECT_TRUE(problems.empty());
    ASSERT_TRUE(SettingsStore::SetString(RenderSettings::SHADOWS_KEY, "blob"));
    EXPECT_EQ(RenderSettings::StoredShadows(), ShadowMode::Blob);
    ASSERT_TRUE(SettingsStore::SetString(RenderSettings::SHADOWS_KEY, "ultra\n"));
    EXPECT_EQ(RenderSettings::StoredShadows(), std::nullopt);
    // Asserted, not just expected, because the next line indexes the list. One entry also shows
    // that reading "blob" reported nothing.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("unknown value"), std::string::npos) << problems[0];
}

}  // namespace

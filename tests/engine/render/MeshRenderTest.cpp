/*
 * Renders cubes with known materials and checks pixels for projection, camera order, lighting, the
 * voxel effects, instancing and visibility. Most tests place cubes in front of a camera with a
 * blue background, call Frame() and sample the centre or a projected point. Unlit materials are
 * used where exact colours matter, lit ones where only brightness does.
 */
#include <cmath>

#include "GlFixture.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSettings.h"

using namespace engine;

namespace {

class MeshRenderTest : public rendertest::GlFixture {
  protected:
    // Cubes given the same material pointer share it until GetMaterial() is called on one of them,
    // which gives that renderer its own copy.
    MeshRenderer* MakeCube(Vector3 position, std::shared_ptr<Material> material, float scale = 1) {
        auto* go = GameObject::Create("Cube");
        go->GetTransform()->SetPosition(position);
        go->GetTransform()->SetLocalScale(Vector3::one() * scale);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Cube());
        r->SetSharedMaterial(std::move(material));
        return r;
    }
    // Unlit, so the pixel is exactly the colour set and can be compared with EXPECT_EQ without a
    // light in the scene.
    static std::shared_ptr<Material> Flat(Color c) {
        auto m = Material::Create("Unlit");
        m->SetColor(c);
        return m;
    }
};

constexpr Color32 RED{255, 0, 0, 255};
// The default background of MakeCamera, so it stands for "nothing drawn here".
constexpr Color32 BLUE{0, 0, 255, 255};

TEST_F(MeshRenderTest, CubeInFrontCoversTheCentreAndTheBackgroundFillsTheRest) {
    MakeCamera();
    MakeCube({0, 0, 5}, Flat(Color::red()));
    // Behind the camera: must not appear.
    MakeCube({0, 0, -5}, Flat(Color::green()), 4);
    Frame();
    EXPECT_EQ(At(W / 2, H / 2), RED);
    EXPECT_EQ(At(0, 0), BLUE);
    EXPECT_EQ(At(W - 1, H - 1), BLUE);
}

TEST_F(MeshRenderTest, CubeLandsWhereTheCameraProjectsItsPosition) {
    // Right, up, left-down and far off-centre points: catches mirrored axes and a wrong projection.
    const Vector3 points[] = {{3, 2, 10}, {-2, -1, 8}, {1, 3, 12}};
    for (Vector3 p : points) {
        // Each point starts from an empty world, so an earlier cube or camera cannot colour the
        // pixels; the screen size is set again after the reset.
        Engine::Reset();
        Screen::SetSize(W, H);
        Camera* cam = MakeCamera({0, 1, -2});
        cam->GetTransform()->SetEulerAngles({10, 15, 0});
        MakeCube(p, Flat(Color::red()), 0.3f);
        Frame();
        Vector3 s = cam->WorldToScreenPoint(p);
        ASSERT_GT(s.z, 0);
        int x = int(std::floor(s.x)), y = int(std::floor(s.y));
        // Keeps x within 3 to 156 and y within 3 to 116, clear of the screen's edges.
        ASSERT_TRUE(x > 2 && x < W - 3 && y > 2 && y < H - 3) << "point off screen: " << x << "," << y;
        EXPECT_EQ(At(x, y), RED) << "at " << x << "," << y;
        // The mirrored pixel shows the background.
        EXPECT_EQ(At(W - 1 - x, y), BLUE);
        EXPECT_EQ(At(x, H - 1 - y), BLUE);
    }
}

TEST_F(MeshRenderTest, CamerasDrawInDepthOrderIntoTheirViewports) {
    Camera* left = MakeCamera({}, {1, 0, 0, 1});
    left->SetRect({0, 0, 0.5f, 1});
    left->SetDepth(1);
    Camera* full = MakeCamera({}, {0, 1, 0, 1});
    full->SetDepth(0);  // enabled last but drawn first, so the left camera paints over it
    Frame();
    // The left camera's viewport ends at x 80, so x 40 lies inside it and x 120 outside. Were the
    // full-screen camera drawn last, both would be green.
    EXPECT_EQ(At(W / 4, H / 2), RED);
    EXPECT_EQ(At(3 * W / 4, H / 2), (Color32{0, 255, 0, 255}));
}

TEST_F(MeshRenderTest, DirectionalLightAndAmbientShadeLitMaterials) {
    MakeCamera();
    auto lit = Material::Create("Standard");
    lit->SetColor(Color::white());
    MakeCube({0, 0, 5}, lit);
    Frame();
    // There is no Light object yet, so this brightness comes from ambient light alone and is the
    // baseline for the second frame.
    Color32 ambientOnly = At(W / 2, H / 2);
    auto* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetRotation(Quaternion::LookRotation({0, 0, 1}));  // shines on the front face
    sun->AddComponent<Light>();
    Frame();
    Color32 litFront = At(W / 2, H / 2);
    EXPECT_LT(ambientOnly.r, 120);
    EXPECT_GT(litFront.r, 240);
}

TEST_F(MeshRenderTest, VoxelShaderFlashesTowardsWhiteAndShowsCracks) {
    MakeCamera();
    auto voxel = Material::Create("Voxel");
    voxel->SetColor(Color::red());
    voxel->SetTexture(Material::DESTROY_TEX, ProceduralTextures::Crack(0));
    // White ambient light leaves the cube's red unshaded, so the first check can ask for exact
    // red. Crack stage 0 has no ink and does not disturb it.
    RenderSettings::SetAmbientLight(Color::white());
    MeshRenderer* r = MakeCube({0, 0, 2}, voxel, 1.5f);
    Frame();
    EXPECT_EQ(At(W / 2, H / 2), RED);

    // GetMaterial() copies the material on this first call; the later calls change that same copy,
    // so BLINK has to be set back to 0 before the cracks are checked.
    r->GetMaterial()->SetFloat(Material::BLINK, 1);
    Frame();
    EXPECT_TRUE(Near(At(W / 2, H / 2), {255, 255, 255, 255})) << At(W / 2, H / 2);

    r->GetMaterial()->SetFloat(Material::BLINK, 0);
    r->GetMaterial()->SetTexture(Material::DESTROY_TEX,
                                 ProceduralTextures::Crack(ProceduralTextures::CRACK_STAGES - 1));
    Frame();
    int dark = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (At(x, y).r < 100 && At(x, y).b < 100) ++dark;
    EXPECT_GT(dark, 20);
}

TEST_F(MeshRenderTest, ThousandsOfCubesTakeAHandfulOfDrawCallsAndMatchSeparateDraws) {
    MakeCamera({0, 0, -30});
    auto shared = Flat(Color::white());
    for (int i = 0; i < 2000; ++i) {
        // A grid 50 wide and 40 high: i = 123 lands in column 23, row 2, at x -2, y -18.
        MeshRenderer* r = MakeCube({float(i % 50) - 25, float(i / 50) - 20, 10}, shared, 0.8f);
        // Own copies differing only in colour still batch: colour travels with the instance.
        if (i % 3 == 0) r->GetMaterial()->SetColor({float(i % 7) / 7, 0.5f, 1, 1});
    }
    Texture instanced = Frame();
    EXPECT_EQ(renderer->Stats().Instances, 2000);
    EXPECT_LE(renderer->Stats().DrawCalls, 4);

    // Nothing in the scene moves between the two frames, so drawing the cubes one by one must give
    // the same picture byte for byte.
    renderer->SetInstancing(false);
    Texture separate = Frame();
    EXPECT_GE(renderer->Stats().DrawCalls, 2000);
    EXPECT_EQ(renderer->Stats().Instances, 2000);
    EXPECT_TRUE(instanced.Pixels == separate.Pixels);
}

TEST_F(MeshRenderTest, OnlyEnabledRenderersOnActiveObjectsDraw) {
    MakeCamera();
    MeshRenderer* r = MakeCube({0, 0, 5}, Flat(Color::red()));
    auto* parent = GameObject::Create("Parent");
    r->GetTransform()->SetParent(parent->GetTransform());

    parent->SetActive(false);
    Frame();
    // The cube's own active flag was not touched; its parent being switched off is enough to hide
    // it.
    EXPECT_EQ(At(W / 2, H / 2), BLUE);
    parent->SetActive(true);
    r->SetEnabled(false);
    Frame();
    EXPECT_EQ(At(W / 2, H / 2), BLUE);
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(At(W / 2, H / 2), RED);
    Object::Destroy(parent);
    Frame();
    Frame();
    EXPECT_EQ(At(W / 2, H / 2), BLUE);
    // Destroying the parent takes the child with it, and its renderer must also leave the global
    // list, not just the picture.
    EXPECT_TRUE(MeshRenderer::All().empty());
}

}  // namespace

/*
 * Tests the render components' state and simulation without a GL context or any drawing. Materials
 * and meshes are checked for copying, sharing, batching and index filtering, and procedural
 * textures for caching and growing cracks. Particle systems and lines are driven by stepping the
 * engine or calling them directly, then read back through their counts and positions.
 */
#include <gtest/gtest.h>

#include "engine/core/scene/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralTextures.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using RenderComponentsTest = testsupport::EngineFixture;

TEST_F(RenderComponentsTest, OwnMaterialIsCopiedOnceAndSharedChangesReachEveryUser) {
    auto shared = Material::Create("Voxel");
    shared->SetColor(Color::red());
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    shared->SetColor(Color::green());
    EXPECT_EQ(b->SharedMaterial()->GetColor(), Color::green());

    // The first GetMaterial() copies the shared material with its current green and puts the copy
    // in the renderer's place, so SharedMaterial() returns the copy from then on and `shared` no
    // longer affects this renderer.
    auto own = a->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->GetMaterial(), own) << "copied only once";
    EXPECT_EQ(own->GetColor(), Color::green());
    own->SetColor(Color::blue());
    EXPECT_EQ(shared->GetColor(), Color::green());
    EXPECT_EQ(a->SharedMaterial(), own);

    // Assigning a shared material drops the private copy, so the next GetMaterial() has to make
    // another.
    a->SetSharedMaterial(shared);
    EXPECT_FALSE(a->HasOwnMaterial());
    EXPECT_NE(a->GetMaterial(), shared) << "a new copy after a shared one was assigned again";

    MeshRenderer* none = GameObject::Create("C")->AddComponent<MeshRenderer>();
    // With no material assigned there is nothing to copy, and callers must expect null.
    EXPECT_EQ(none->GetMaterial(), nullptr);
}

TEST_F(RenderComponentsTest, MaterialPropertiesAndWhatSplitsABatch) {
    Material m("Voxel");
    // Reading a property that was never set gives 0 or null and no error; HasProperty tells
    // "unset" from a stored 0.
    EXPECT_FALSE(m.HasProperty(Material::BLINK));
    EXPECT_EQ(m.GetFloat(Material::BLINK), 0);
    EXPECT_EQ(m.GetTexture(Material::DESTROY_TEX), nullptr);
    m.SetColor(Material::COLOR, Color::red());
    EXPECT_EQ(m.GetColor(), Color::red());
    m.SetTexture(Material::MAIN_TEX, ProceduralTextures::Noise(3));
    // Both calls return the same cached texture, which is why comparing pointers works here and in
    // the batch checks below.
    EXPECT_EQ(m.MainTexture(), ProceduralTextures::Noise(3));

    Material other = m;
    other.SetColor(Color::blue());
    other.SetFloat(Material::BLINK, 0.7f);
    EXPECT_TRUE(m.SameBatch(other)) << "colour and blink travel per instance";
    EXPECT_TRUE(other.HasProperty(Material::BLINK));
    EXPECT_FLOAT_EQ(other.GetFloat(Material::BLINK), 0.7f);

    other.SetTexture(Material::DESTROY_TEX, ProceduralTextures::Crack(2));
    // A texture belongs to the whole draw call, so one that differs splits the batch; giving both
    // materials the same one joins them again.
    EXPECT_FALSE(m.SameBatch(other));
    m.SetTexture(Material::DESTROY_TEX, ProceduralTextures::Crack(2));
    EXPECT_TRUE(m.SameBatch(other));
    other.SetMainTextureOffset({0, 0.5f});
    // Unlike colour and blink, the texture offset does not travel per instance.
    EXPECT_FALSE(m.SameBatch(other));
}

TEST_F(RenderComponentsTest, MeshGeometryDropsTrianglesWithMissingVertices) {
    Mesh mesh("Custom");
    std::vector<Mesh::Vertex> vertices(3);
    // Three vertices allow indices 0 to 2. The first triangle stays, the second goes because of
    // index 7, and the trailing 2, 1 goes because it is not a full triangle.
    mesh.SetGeometry(vertices, {0, 1, 2, 0, 1, 7, 2, 1});
    EXPECT_EQ(mesh.Indices(), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(Mesh::Cube(), Mesh::Cube());
    // Six faces of two triangles with three indices each.
    EXPECT_EQ(Mesh::Cube()->Indices().size(), 36u);
}

TEST_F(RenderComponentsTest, CrackStagesGrowFromIntact) {
    auto ink = [](const Texture2D& t) {
        int n = 0;
        // Starts at byte 3 and steps by 4, so it counts pixels whose alpha is above zero.
        for (size_t i = 3; i < t.Pixels().Pixels.size(); i += 4) n += t.Pixels().Pixels[i] > 0;
        return n;
    };
    EXPECT_EQ(ink(*ProceduralTextures::Crack(0)), 0);
    // Starting from 0 makes stage 1 show some ink already; each later stage must then have
    // strictly more than the one before.
    int previous = 0;
    for (int s = 1; s < ProceduralTextures::CRACK_STAGES; ++s) {
        EXPECT_GT(ink(*ProceduralTextures::Crack(s)), previous) << "stage " << s;
        previous = ink(*ProceduralTextures::Crack(s));
    }
    // A stage past the end is clamped to the last one.
    EXPECT_EQ(ProceduralTextures::Crack(99), ProceduralTextures::Crack(ProceduralTextures::CRACK_STAGES - 1));
    EXPECT_EQ(ProceduralTextures::Noise(7), ProceduralTextures::Noise(7));
    EXPECT_NE(ProceduralTextures::Noise(7)->Pixels().Pixels, ProceduralTextures::Noise(8)->Pixels().Pixels);
}

TEST_F(RenderComponentsTest, ParticlesBurstFlyFallAndDie) {
    auto* go = GameObject::Create("Sparks");
    go->GetTransform()->SetPosition({1, 2, 3});
    auto* ps = go->AddComponent<ParticleSystem>();
    ASSERT_TRUE(ps->ApplyPreset("sparks"));
    EXPECT_FALSE(ps->ApplyPreset("smoke"));
    // One fixed lifetime lets the 0.6 second step below outlast every particle.
    ps->StartLifetimeMin = ps->StartLifetimeMax = 0.5f;
    ps->Spread = 0;  // straight along +Z
    Step();          // played on the first frame, with the settings made after adding it
    ASSERT_EQ(ps->ParticleCount(), ps->Burst);
    // A reference into the live particle list, so it is read before Play and the next step can
    // change that list.
    const auto& p = ps->Particles().front();
    EXPECT_GT(p.position.z, 3);
    EXPECT_LT(p.velocity.y, 0) << "gravity pulls down";
    EXPECT_NEAR(p.position.x, 1, 1e-3f);

    ps->Play();  // already playing: no second burst
    EXPECT_EQ(ps->ParticleCount(), ps->Burst);
    StepSeconds(0.6f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    ps->MaxParticles = 5;
    ps->Emit(50);
    // Emit was asked for 50, but MaxParticles caps the total at 5.
    EXPECT_EQ(ps->ParticleCount(), 5);
    go->SetActive(false);
    EXPECT_EQ(ps->ParticleCount(), 0) << "a switched-off effect drops its particles";
    EXPECT_TRUE(ParticleSystem::All().empty());
}

TEST_F(RenderComponentsTest, LooseEmissionFollowsTheRateAndDuration) {
    auto* ps = GameObject::Create("Dust")->AddComponent<ParticleSystem>();
    ps->PlayOnAwake = false;
    ps->Burst = 0;
    ps->EmissionRate = 10;
    ps->Duration = 1;
    // Particles live longer than the two seconds stepped, so the count equals the number emitted:
    // 10 a second for 1 second. The tolerance of 1 allows for how emission falls on the steps.
    ps->StartLifetimeMin = ps->StartLifetimeMax = 10;
    ps->Play();
    StepSeconds(2.0f, 0.05f);
    EXPECT_NEAR(ps->ParticleCount(), 10, 1);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(RenderComponentsTest, LinePointsGrowFromTheLastAndFollowTheTransformInLocalSpace) {
    auto* go = GameObject::Create("Beam");
    go->GetTransform()->SetPosition({0, 0, 10});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{0, 1, 0}});
    line->SetPositionCount(3);
    // Growing the list repeats the last point: both new ones start as {0, 1, 0}.
    EXPECT_EQ(line->GetPosition(2), (Vector3{0, 1, 0}));
    line->SetPosition(5, {9, 9, 9});  // out of range: ignored
    EXPECT_EQ(line->PositionCount(), 3);
    // Points count as world positions by default, so the object's z of 10 is not added until world
    // space is turned off.
    EXPECT_EQ(line->WorldPositions()[0], (Vector3{0, 1, 0}));
    line->SetUseWorldSpace(false);
    EXPECT_EQ(line->WorldPositions()[0], (Vector3{0, 1, 10}));
}

}  // namespace

namespace {

// An effect made of a parent system and child systems starts as one; a switched-off child and a
// self-only play are left alone.
TEST_F(RenderComponentsTest, PlayReachesActiveChildSystemsUnlessToldNotTo) {
    auto make = [](const char* name, Transform* parent) {
        auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        // Nothing may start by itself, or the checks could not tell what Play reached.
        ps->PlayOnAwake = false;
        return ps;
    };
    ParticleSystem* root = make("Effect", nullptr);
    ParticleSystem* child = make("Sparks", root->GetTransform());
    ParticleSystem* grandchild = make("Smoke", child->GetTransform());
    ParticleSystem* off = make("Off", root->GetTransform());
    off->GetGameObject()->SetActive(false);

    root->Play(false);
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());

    // Stopped first so that the next Play starts the root from rest.
    root->Stop(true);
    root->Play();
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_TRUE(grandchild->IsPlaying());
    // The burst comes out within Play itself, since no frame is stepped here, and it reaches
    // grandchildren too.
    EXPECT_EQ(grandchild->ParticleCount(), grandchild->Burst);
    EXPECT_FALSE(off->IsPlaying());
}

}  // namespace

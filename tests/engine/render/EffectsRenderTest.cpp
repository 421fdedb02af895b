/*
 * Draws a two-colour line, a sprite and a particle system together in one frame and reads the
 * result back. World positions go through the camera's own projection to find the pixels to
 * compare, so placement and colour are tested at once.
 */
#include "GlFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

using EffectsRenderTest = rendertest::GlFixture;

TEST_F(EffectsRenderTest, BeamSpriteAndParticlesShowWhereTheyAre) {
    Camera* cam = MakeCamera();
    auto* beam = GameObject::Create("Beam")->AddComponent<LineRenderer>();
    beam->SetPositions({{-10, 2, 10}, {10, 2, 10}});
    beam->SetWidth(0.5f);
    beam->SetStartColor(Color::red());
    beam->SetEndColor(Color::green());

    auto* spriteObject = GameObject::Create("Sprite");
    spriteObject->GetTransform()->SetPosition({-3, -2, 10});
    auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
    sprite->SetColor({1, 1, 0, 1});

    auto* dustObject = GameObject::Create("Dust");
    dustObject->GetTransform()->SetPosition({3, -2, 10});
    auto* dust = dustObject->AddComponent<ParticleSystem>();
    // Without speed the particles stay at the emitter, so its position is where their centre is
    // looked for.
    dust->StartSpeedMin = dust->StartSpeedMax = 0;
    dust->StartSize = 2;
    dust->EndSizeFactor = 1;
    dust->StartColor = dust->EndColor = Color::white();
    Frame();

    auto pixel = [&](Vector3 world) {
        Vector3 s = cam->WorldToScreenPoint(world);
        return At(int(s.x), int(s.y));
    };
    // The beam runs from x -10 to 10, so x -5 is a quarter along: red 0.75 * 255 = 191, green 0.25
    // * 255 = 64.
    Color32 left = pixel({-5, 2, 10}), right = pixel({5, 2, 10});
    // A quarter from each end: three parts of that end's colour.
    EXPECT_NEAR(left.r, 191, 4);
    EXPECT_NEAR(left.g, 64, 4);
    EXPECT_NEAR(right.g, 191, 4);
    EXPECT_NEAR(right.r, 64, 4);
    EXPECT_EQ(pixel({-3, -2, 10}), (Color32{255, 255, 0, 255}));
    EXPECT_GT(pixel({3, -2, 10}).r, 180) << "the particle's soft spot is brightest in its centre";
    // Nothing was placed here, so MakeCamera's default blue must show.
    EXPECT_EQ(pixel({0, -4, 10}), (Color32{0, 0, 255, 255}));
}

}  // namespace

/*
 * Builds a turret's object tree, meshes and particle effects in code. BuildTurret picks the colour
 * by weapon type, lets Model add the meshes under the body and return the muzzle point, then
 * creates the effects and hands everything to TurretView::Setup. The effects emit nothing by
 * themselves; TurretView triggers them with Emit.
 */
#include "game/view/weapons/WeaponLooks.h"

#include "engine/core/scene/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/view/MeshParts.h"
#include "game/view/WorldTemplates.h"
#include "game/view/weapons/RotateObject.h"
#include "game/view/weapons/TurretView.h"

namespace Morvane::View::WeaponLooks {

namespace {

using engine::Color;
using engine::Mesh;
using engine::Transform;
using engine::Vector3;
using MeshParts::AddMesh;

const Color GUNMETAL{0.22f, 0.24f, 0.28f, 1};
const Color BORE{0.05f, 0.05f, 0.06f, 1};

// Lying along +z: a cylinder turned a quarter about x.
const Vector3 ALONG_Z{90, 0, 0};

/// The meshes of one kind under `body`; returns where its shots leave it.
Vector3 Model(WeaponType type, Transform* body, Color accent) {
    auto metal = MeshParts::Lit(GUNMETAL);
    auto paint = MeshParts::Lit(accent);
    // Every type gets this plate, so an unlisted one still shows something.
    AddMesh("Base", body, Mesh::Cylinder(), metal, {0, 0.03f, 0}, {0.44f, 0.03f, 0.44f});
    switch (type) {
        case WeaponType::Machinegun: {
            AddMesh("Housing", body, Mesh::Cube(), metal, {0, 0.17f, 0.02f}, {0.3f, 0.2f, 0.34f});
            AddMesh("Stripe", body, Mesh::Cube(), paint, {0, 0.28f, 0.02f}, {0.22f, 0.03f, 0.26f});
            // The barrels mirror each other across x = 0; shots leave midway between them, 0.22
            // ahead of the barrels' centres (0.58 - 0.36).
            for (float x : {-0.065f, 0.065f})
                AddMesh("Barrel", body, Mesh::Cylinder(), metal, {x, 0.18f, 0.36f}, {0.07f, 0.2f, 0.07f},
                        ALONG_Z);
            return {0, 0.18f, 0.58f};
        }
        case WeaponType::Saw: {
            AddMesh("Arm", body, Mesh::Cube(), metal, {0, 0.16f, 0}, {0.12f, 0.26f, 0.14f});
            // A quarter turn about z lays the cylinder's axis along x, so the disc stands on edge
            // facing sideways.
            auto* blade = AddMesh("Blade", body, Mesh::Cylinder(), paint, {0, 0.3f, 0.12f},
                                  {0.52f, 0.02f, 0.52f}, {0, 0, 90});
            // 720 degrees a second is two turns a second. RotateObject reads its starting angles
            // from the transform in Start, so the quarter turn is kept.
            blade->GetGameObject()->AddComponent<RotateObject>()->SetSpeed({0, 720, 0});
            AddMesh("Hub", body, Mesh::Cylinder(), metal, {0, 0.3f, 0.12f}, {0.14f, 0.035f, 0.14f},
                    {0, 0, 90});
            return {0, 0.3f, 0.4f};
        }
        case WeaponType::Laser: {
            AddMesh("Dome", body, Mesh::Sphere(), metal, {0, 0.12f, -0.02f}, {0.3f, 0.22f, 0.3f});
            AddMesh("Emitter", body, Mesh::Cylinder(), paint, {0, 0.19f, 0.2f}, {0.11f, 0.2f, 0.11f},
                    ALONG_Z);
            AddMesh("Ring", body, Mesh::Cylinder(), metal, {0, 0.19f, 0.34f}, {0.16f, 0.02f, 0.16f}, ALONG_Z);
            AddMesh("Lens", body, Mesh::Sphere(), MeshParts::Unlit(accent), {0, 0.19f, 0.41f},
                    Vector3::one() * 0.1f);
            return {0, 0.19f, 0.46f};
        }
        case WeaponType::Rocket: {
            AddMesh("Pod", body, Mesh::Cube(), paint, {0, 0.18f, 0.02f}, {0.36f, 0.24f, 0.34f});
            auto bore = MeshParts::Unlit(BORE);
            // Two columns by two rows give four tubes around x = 0, y = 0.18, the height shots
            // leave from: (0.125 + 0.235) / 2 = 0.18.
            for (float x : {-0.085f, 0.085f})
                for (float y : {0.125f, 0.235f})
                    AddMesh("Tube", body, Mesh::Cylinder(), bore, {x, y, 0.2f}, {0.09f, 0.01f, 0.09f},
                            ALONG_Z);
            return {0, 0.18f, 0.26f};
        }
        default:
            return {0, 0.1f, 0.2f};
    }
}

engine::ParticleSystem* Effect(const char* name, Transform* parent, const char* preset) {
    auto* effect = engine::GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
    // The preset goes first because the settings after it must win; with no looping and a rate of
    // 0, particles come only from Emit.
    effect->ApplyPreset(preset);
    effect->PlayOnAwake = false;
    effect->Looping = false;
    effect->EmissionRate = 0;
    return effect;
}

}  // namespace

Color FlashColor(WeaponType type, const WorldTuning& tuning) {
    switch (type) {
        case WeaponType::Machinegun:
            return tuning.bulletColor;
        case WeaponType::Saw:
            return tuning.sawColor;
        case WeaponType::Laser:
            return tuning.beamColor;
        case WeaponType::Rocket:
            return tuning.rocketColor;
        default:
            return Color::white();
    }
}

TurretView* BuildTurret(WeaponType type, Transform* parent, const WorldTuning& tuning) {
    auto* root = engine::GameObject::Create("Turret", parent);
    root->GetTransform()->SetLocalPosition({0, TURRET_FOOT, 0});
    auto* turret = root->AddComponent<TurretView>();
    const Color color = FlashColor(type, tuning);
    TurretView::Parts parts;
    // The chain pivot, body, muzzle matters: TurretView::MuzzlePosition walks up from the muzzle
    // until it meets the pivot, and the body's kick carries the muzzle along.
    parts.pivot = engine::GameObject::Create("Pivot", root->GetTransform())->GetTransform();
    parts.body = engine::GameObject::Create("Body", parts.pivot)->GetTransform();
    Vector3 muzzle = Model(type, parts.body, color);
    parts.muzzle = engine::GameObject::Create("Muzzle", parts.body)->GetTransform();
    parts.muzzle->SetLocalPosition(muzzle);
    // Glows and tubes cast no shadow worth drawing.
    for (auto* renderer : parts.pivot->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        renderer->SetCastShadows(renderer->SharedMaterial()->Shader() != "Unlit");

    // One bright spot three times the turret's size, the weapon's colour gone hot, for a few frames.
    const Color hot = Color::Lerp(color, Color::white(), 0.55f);
    parts.flashColor = hot;
    auto* flash = Effect("Flash", root->GetTransform(), "sparks");
    flash->StartSpeedMin = flash->StartSpeedMax = 0;
    // A held laser flashes again every 0.05 seconds (GLOW_INTERVAL), so a life of 0.09 makes the
    // flashes overlap and the glow does not blink.
    flash->StartLifetimeMin = flash->StartLifetimeMax = 0.09f;
    flash->StartSize = type == WeaponType::Laser ? 0.5f : 1.4f;
    flash->EndSizeFactor = 1.5f;
    flash->Gravity = 0;
    flash->StartColor = hot;
    // The weapon's colour with alpha 0, so the flash fades out without darkening.
    flash->EndColor = Color{color.r, color.g, color.b, 0};
    // A few spots on one another: a fuller glow than one soft spot gives.
    flash->Burst = type == WeaponType::Laser ? 1 : 3;
    parts.flash = flash;
    auto* sparks = Effect("Sparks", root->GetTransform(), "sparks");
    sparks->StartColor = color;
    sparks->EndColor = Color{color.r, color.g, color.b, 0};
    sparks->Spread = 25;
    sparks->Burst = type == WeaponType::Rocket ? 14 : 8;
    sparks->StartSize = 0.05f;
    parts.sparks = sparks;
    // Setup copies the struct, so the parts must be complete by now.
    turret->Setup(parts);
    return turret;
}

}  // namespace Morvane::View::WeaponLooks

/*
 * Assembles the scene's objects from code: each builder creates a root, adds components, hangs
 * visible parts on children and wires pointers between them. The Make functions wrap such a
 * builder in a prefab that receives the parent, while the Build functions create their object at
 * once. Prefab builders capture tuning values by copy, so they do not depend on the caller's
 * WorldTuning staying alive. A weapon prefab carries the projectile prefab for its kind, and the
 * walls spawner receives the wall and voxel prefabs plus the debris container.
 */
#include "game/view/WorldTemplates.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralTextures.h"
#include "game/configs/GameConfig.h"
#include "game/configs/WeaponConfig.h"
#include "game/view/DebrisContainer.h"
#include "game/view/GameLayers.h"
#include "game/view/VoxelPartView.h"
#include "game/view/VoxelView.h"
#include "game/view/VoxelsWall.h"
#include "game/view/WallView.h"
#include "game/view/WallsSpawnerView.h"
#include "game/view/weapons/BezierBulletView.h"
#include "game/view/weapons/BulletView.h"
#include "game/view/weapons/LaserBulletView.h"
#include "game/view/weapons/LaserWeaponView.h"
#include "game/view/weapons/MachinegunWeaponView.h"
#include "game/view/weapons/RocketBulletView.h"
#include "game/view/weapons/RotateObject.h"
#include "game/view/weapons/SawWeaponView.h"
#include "game/view/weapons/TriggerDetect.h"
#include "game/view/weapons/WeaponLooks.h"
#include "game/view/weapons/WeaponView.h"
#include "game/view/weapons/WeaponsContainer.h"

namespace Morvane::View {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Gives the stem of a weapon object's name: Saw becomes "SawWeapon" in MakeWeaponTemplate. A kind
// without a case still yields a usable name, "UnknownWeapon".
const char* NameOf(WeaponType type) {
    switch (type) {
        case WeaponType::Machinegun:
            return "Machinegun";
        case WeaponType::Saw:
            return "Saw";
        case WeaponType::Laser:
            return "Laser";
        case WeaponType::Rocket:
            return "Rocket";
        default:
            return "Unknown";
    }
}

// Returns the renderer so that a caller can keep it, as the voxel and debris templates do, or
// adjust it further, as BuildGround does with shadows.
engine::MeshRenderer* AddMesh(GameObject* go, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material) {
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

std::shared_ptr<engine::Material> Colored(const char* shader, engine::Color color) {
    auto material = engine::Material::Create(shader);
    material->SetColor(color);
    return material;
}

// The position is relative to the parent, so a part placed here follows its root when the root
// moves.
GameObject* Child(const char* name, Transform* parent, Vector3 localPosition = Vector3::zero()) {
    auto* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(localPosition);
    return go;
}

// A flying body that moves by its velocity (or, kinematic, by its tweens) and reports trigger contacts.
engine::Rigidbody* ProjectileBody(GameObject* go, bool kinematic) {
    // The layer is set on this one object; a child that carries its own collider, such as the
    // rocket's blast, has to set its layer itself.
    go->SetLayer(GameLayers::PROJECTILE);
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(kinematic);
    body->SetMass(0.2f);
    return body;
}

void AddTrigger(GameObject* go, float radius) {
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(true);
}

// Body and trigger sit on the unscaled root, while the stretch to 0.14 x 0.14 x 0.45 sits on the
// View child. Scaling the root instead would also affect the collider. The trigger is 0.3 across,
// so it touches things a little before the thin visible body does.
BulletView* BuildBullet(Transform* parent, const WorldTuning& tuning) {
    auto* root = GameObject::Create("Bullet", parent);
    auto* bullet = root->AddComponent<BulletView>();
    bullet->_rigidbody = ProjectileBody(root, false);
    AddTrigger(root, 0.15f);
    auto* view = Child("View", root->GetTransform());
    view->GetTransform()->SetLocalScale({0.14f, 0.14f, 0.45f});
    AddMesh(view, engine::Mesh::Cube(), Colored("Unlit", tuning.bulletColor));
    bullet->_view = view->GetTransform();
    bullet->_needDestroy = tuning.bulletNeedDestroy;
    return bullet;
}

// Uses three levels: the root is what moves, View holds the fixed tilt and Disc holds the spin.
// Keeping tilt and spin on separate objects lets the disc turn about its local Y without
// disturbing the tilt.
BulletView* BuildSawBlade(Transform* parent, const WorldTuning& tuning) {
    auto* root = GameObject::Create("SawBlade", parent);
    auto* blade = root->AddComponent<BezierBulletView>();
    // Kinematic, unlike the bullet and the rocket, because this blade is placed by its path rather
    // than by a velocity.
    blade->_rigidbody = ProjectileBody(root, true);
    AddTrigger(root, 0.4f);
    // The disc stands upright across the wall and spins about its own axis.
    auto* view = Child("View", root->GetTransform());
    // A quarter turn about Z lays the disc's Y axis, its thin direction, along the horizontal.
    view->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    auto* disc = Child("Disc", view->GetTransform());
    disc->GetTransform()->SetLocalScale({0.8f, 0.04f, 0.8f});
    AddMesh(disc, engine::Mesh::Cylinder(), Colored("Standard", tuning.sawColor));
    disc->AddComponent<RotateObject>()->SetSpeed({0, tuning.sawSpinSpeed, 0});
    blade->_needDestroy = tuning.sawNeedDestroy;
    return blade;
}

// Builds two bullet views in one hierarchy: the rocket itself, which owns the rigidbody, and a
// Blast child with a wider trigger (radius 0.5 against 0.2). The rocket reaches the blast through
// _damageBullet, so that pointer has to be set before the rocket is used.
BulletView* BuildRocket(Transform* parent, const WorldTuning& tuning) {
    auto* root = GameObject::Create("Rocket", parent);
    auto* rocket = root->AddComponent<RocketBulletView>();
    rocket->_rigidbody = ProjectileBody(root, false);
    AddTrigger(root, 0.2f);
    auto* view = Child("View", root->GetTransform());
    view->GetTransform()->SetLocalScale({0.2f, 0.2f, 0.55f});
    AddMesh(view, engine::Mesh::Cube(), Colored("Unlit", tuning.rocketColor));
    rocket->_view = view->GetTransform();

    auto* blastObject = Child("Blast", root->GetTransform());
    // The blast gets no ProjectileBody call, which would otherwise have put it on this layer.
    blastObject->SetLayer(GameLayers::PROJECTILE);
    auto* blast = blastObject->AddComponent<BulletView>();
    AddTrigger(blastObject, 0.5f);
    auto* flash = Child("Flash", blastObject->GetTransform());
    AddMesh(flash, engine::Mesh::Sphere(), Colored("Unlit", tuning.blastColor));
    blast->_flash = flash->GetTransform();
    rocket->_damageBullet = blast;
    return rocket;
}

// Adds the view class for the weapon kind and connects the helper components that class needs. The
// caller runs Setup afterwards, so those pointers are already in place by then. A kind without its
// own case, the rocket among them, gets the plain WeaponView.
WeaponView* AddWeaponView(GameObject* root, WeaponType type, const WorldTuning& tuning) {
    switch (type) {
        case WeaponType::Machinegun:
            return root->AddComponent<MachinegunWeaponView>();
        case WeaponType::Saw: {
            auto* saw = root->AddComponent<SawWeaponView>();
            saw->_triggerDetect = root->AddComponent<TriggerDetect>();
            return saw;
        }
        case WeaponType::Laser: {
            auto* laser = root->AddComponent<LaserWeaponView>();
            // The mask holds the voxel layer alone, leaving out debris, projectiles and the
            // ground.
            laser->_layerMask = GameLayers::Mask(GameLayers::VOXEL);
            auto* beamObject = Child("Beam", root->GetTransform());
            auto* beam = beamObject->AddComponent<LaserBulletView>();
            auto* line = beamObject->AddComponent<engine::LineRenderer>();
            line->SetWidth(tuning.beamWidth);
            line->SetStartColor(tuning.beamColor);
            line->SetEndColor(tuning.beamColor);
            beam->_lineRenderer = line;
            // Start and Finish are empty transforms under the beam object, made here so that the
            // beam has both ends from the beginning.
            beam->_startTr = Child("Start", beamObject->GetTransform())->GetTransform();
            beam->_finishTr = Child("Finish", beamObject->GetTransform())->GetTransform();
            // Copied from the weapon so that the weapon and its beam work with the same layers;
            // change the mask in one place, above.
            beam->_layerMask = laser->_layerMask;
            laser->_bulletView = beam;
            return laser;
        }
        default:
            return root->AddComponent<WeaponView>();
    }
}

}  // namespace

engine::Prefab<VoxelView> MakeVoxelTemplate(const WorldTuning&) {
    return engine::Prefab<VoxelView>("Voxel", [](Transform* parent) {
        auto* root = GameObject::Create("Voxel", parent);
        root->SetLayer(GameLayers::VOXEL);
        auto* view = root->AddComponent<VoxelView>();
        // Colliders and meshes are lists in VoxelView; this template puts one of each in them.
        view->_colliders.push_back(root->AddComponent<engine::BoxCollider>());
        auto* mesh = Child("Mesh", root->GetTransform());
        view->_meshes.push_back(AddMesh(mesh, engine::Mesh::Cube(), engine::Material::Create("Voxel")));
        auto* dust = Child("Dust", root->GetTransform());
        auto* particles = dust->AddComponent<engine::ParticleSystem>();
        particles->ApplyPreset("dust");
        // These settings follow ApplyPreset so that the preset cannot overwrite them.
        particles->PlayOnAwake = false;
        particles->Spread = 180;
        particles->Burst = 12;
        view->_dustParticle = particles;
        // Textures are appended in stage order, so a texture's index in the list equals its crack
        // stage.
        for (int stage = 0; stage < engine::ProceduralTextures::CRACK_STAGES; ++stage)
            view->_destroyTextures.push_back(engine::ProceduralTextures::Crack(stage));
        return view;
    });
}

engine::Prefab<VoxelPartView> MakeDebrisTemplate(const WorldTuning& tuning) {
    // Copied into a local so that the lambda captures a plain float instead of a reference to the
    // caller's tuning.
    const float ground = tuning.groundHeight;
    return engine::Prefab<VoxelPartView>("VoxelPart", [ground](Transform* parent) {
        auto* root = GameObject::Create("VoxelPart", parent);
        root->SetLayer(GameLayers::DEBRIS);
        auto* part = root->AddComponent<VoxelPartView>();
        // Mesh, collider and body share the root here, so scaling the piece changes its look and
        // its collider together.
        part->_meshRenderer = AddMesh(root, engine::Mesh::Cube(), engine::Material::Create("Standard"));
        root->AddComponent<engine::BoxCollider>();
        auto* body = root->AddComponent<engine::Rigidbody>();
        body->SetMass(0.1f);
        body->SetDrag(0.1f);
        part->_rigidbody = body;
        auto* blob = root->AddComponent<engine::BlobShadow>();
        blob->Size = {1.4f, 1.4f};
        // The shadow is laid at the ground's height, the same value BuildGround uses for the
        // floor's top; the two have to agree or the blob would float or sink.
        blob->Surface = ground;
        blob->FadeHeight = 3;
        return part;
    });
}

// The wall starts as a bare object with its view; its cells come from the voxel template handed to
// the spawner along with this one.
engine::Prefab<WallView> MakeWallTemplate() {
    return engine::Prefab<WallView>("Wall", [](Transform* parent) {
        return GameObject::Create("Wall", parent)->AddComponent<WallView>();
    });
}

DebrisContainer* BuildDebrisContainer(Transform* parent, const WorldTuning& tuning) {
    auto* debris = GameObject::Create("Debris", parent)->AddComponent<DebrisContainer>();
    debris->Init(MakeDebrisTemplate(tuning), tuning.debrisPoolSize, tuning.debrisLifetimeCap);
    return debris;
}

WallsSpawnerView* BuildWallsSpawnerView(Transform* parent, const WorldTuning& tuning) {
    // Built before the spawner because Setup takes the pointer. As a sibling of Walls, the debris
    // is not affected by any transform put on that object.
    DebrisContainer* debris = BuildDebrisContainer(parent, tuning);
    auto* root = GameObject::Create("Walls", parent);
    root->AddComponent<VoxelsWall>();
    auto* spawner = root->AddComponent<WallsSpawnerView>();
    spawner->Setup(MakeWallTemplate(), MakeVoxelTemplate(tuning), tuning.voxelPoolSize, debris);
    return spawner;
}

// The builders return BulletView*, so the saw and rocket cases cast back to the class named in Of.
// The casts hold because each builder creates exactly that class; if a builder changes its
// component, its case here must change with it. The builders run later and keep their own copy of
// the tuning.
engine::Prefab<BulletView> MakeBulletTemplate(WeaponType type, const WorldTuning& tuning) {
    switch (type) {
        case WeaponType::Machinegun:
            return engine::Prefab<BulletView>::Of<BulletView>(
                "Bullet", [tuning](Transform* p) { return BuildBullet(p, tuning); });
        case WeaponType::Saw:
            return engine::Prefab<BulletView>::Of<BezierBulletView>("SawBlade", [tuning](Transform* p) {
                return static_cast<BezierBulletView*>(BuildSawBlade(p, tuning));
            });
        case WeaponType::Rocket:
            return engine::Prefab<BulletView>::Of<RocketBulletView>("Rocket", [tuning](Transform* p) {
                return static_cast<RocketBulletView*>(BuildRocket(p, tuning));
            });
        default:
            return {};
    }
}

// Makes the projectile template once, up front, and captures it in the weapon's builder, so
// weapons built from this template start from the same projectile template. The captured
// shared_ptr keeps the config alive for as long as the builder exists.
engine::Prefab<WeaponView> MakeWeaponTemplate(std::shared_ptr<Configs::WeaponConfig> config,
                                              const WorldTuning& tuning) {
    if (!config) return {};
    WeaponType type = config->Type;
    std::string name = std::string(NameOf(type)) + "Weapon";
    engine::Prefab<BulletView> bullet = MakeBulletTemplate(type, tuning);
    return engine::Prefab<WeaponView>(name, [name, type, config, bullet, tuning](Transform* parent) {
        auto* root = GameObject::Create(name, parent);
        root->SetLayer(GameLayers::PROJECTILE);
        WeaponView* view = AddWeaponView(root, type, tuning);
        // Braced initialisers are evaluated in order, so the Spawn child is created before the
        // turret. For the laser, bulletPrefab is the empty template.
        view->Setup({.weaponType = type,
                     .bulletPrefab = bullet,
                     .bulletSpawn = Child("Spawn", root->GetTransform())->GetTransform(),
                     .config = config,
                     .turret = WeaponLooks::BuildTurret(type, root->GetTransform(), tuning)});
        return view;
    });
}

WeaponsContainer* BuildWeaponsContainer(Transform* parent, const Configs::GameConfig& gameConfig,
                                        const WorldTuning& tuning) {
    auto* container = GameObject::Create("Weapons", parent)->AddComponent<WeaponsContainer>();
    // A null config gives an empty prefab and is skipped, so positions can shift: the configs {A,
    // null, B} leave B at index 1, not 2. Do not use an index into gameConfig.Weapons to look up a
    // prefab here.
    for (const auto& weapon : gameConfig.Weapons)
        if (auto prefab = MakeWeaponTemplate(weapon, tuning)) container->_weaponsPrefabs.push_back(prefab);
    return container;
}

engine::GameObject* BuildGround(Transform* parent, const WorldTuning& tuning) {
    auto* ground = GameObject::Create("Ground", parent);
    ground->SetLayer(GameLayers::GROUND);
    ground->GetTransform()->SetLocalPosition({0, tuning.groundHeight, 0});
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->SetSize({tuning.groundSize, 1, tuning.groundSize});
    // The box is 1 high and centred half a unit down, so it spans -1 to 0 locally and its top
    // meets the object's origin. With the default groundHeight of -0.5 the collider reaches from
    // -1.5 to -0.5 in the parent's space.
    box->SetCenter({0, -0.5f, 0});
    auto* plane = Child("Plane", ground->GetTransform());
    // The division by 10 fits a plane mesh 10 units wide: a groundSize of 60 gives a scale of 6,
    // matching the collider's 60.
    plane->GetTransform()->SetLocalScale(Vector3::one() * (tuning.groundSize / 10));
    // Nothing lies under the ground for it to shade, and as a caster it would cover the whole
    // shadow map each frame.
    AddMesh(plane, engine::Mesh::Plane(), Colored("Standard", tuning.groundColor))->SetCastShadows(false);
    return ground;
}

}  // namespace Morvane::View

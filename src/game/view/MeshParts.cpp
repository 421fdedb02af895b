/*
 * Builds simple models out of primitive meshes with single-colour materials. AddMesh hangs each
 * piece from a parent transform, AddMoveAnimator gives an object its rest and bobbing states, and
 * MachineBody::Build combines both into the machine, returning the animator that drives its bob.
 */
#include "game/view/MeshParts.h"

#include "engine/core/anim/Animator.h"
#include "engine/core/scene/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Morvane::View {

namespace MeshParts {

namespace {
// Creates a new material on each call, so two calls with the same colour can later be changed
// apart.
std::shared_ptr<engine::Material> OfColor(const char* shader, engine::Color color) {
    auto material = engine::Material::Create(shader);
    material->SetColor(color);
    return material;
}
}  // namespace

std::shared_ptr<engine::Material> Lit(engine::Color color) {
    return OfColor("Standard", color);
}

std::shared_ptr<engine::Material> Unlit(engine::Color color) {
    return OfColor("Unlit", color);
}

engine::MeshRenderer* AddMesh(const std::string& name, engine::Transform* parent,
                              std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                              engine::Vector3 position, engine::Vector3 scale, engine::Vector3 euler) {
    auto* go = engine::GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(position);
    go->GetTransform()->SetLocalEulerAngles(euler);
    go->GetTransform()->SetLocalScale(scale);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// Both clips write an absolute local position based on `rest`, so any other local position given
// to `target` is overwritten while they play.
engine::Animator* AddMoveAnimator(engine::GameObject* target, engine::Vector3 rest, engine::Vector3 bob) {
    auto* animator = target->AddComponent<engine::Animator>();
    animator->AddState("stay", 0.0f, engine::Animator::LocalPositionClip(rest, rest));
    animator->AddState(
        "move", 0.4f,
        [rest, bob](engine::GameObject& object, float t) {
            // A triangle wave: t = 0.25 gives 0.5, t = 0.5 gives the full 1 and t = 0.75 gives 0.5
            // again. It is 0 at both ends, so the loop closes without a jump.
            const float lift = t < 0.5f ? t * 2 : (1 - t) * 2;
            object.GetTransform()->SetLocalPosition(rest + bob * lift);
        },
        true);
    // The trigger names must stay "move" and "stay", since PlayerView and PlatformView send
    // exactly these strings.
    animator->AddTransition("", "move", "move");
    animator->AddTransition("", "stay", "stay");
    return animator;
}

}  // namespace MeshParts

namespace MachineBody {

engine::Animator* Build(engine::Transform* parent, engine::Color hullColor, engine::Color wheelColor) {
    using MeshParts::AddMesh;
    // The bob moves this child object, which leaves the position of `parent` free for whoever
    // drives the machine.
    auto* body = engine::GameObject::Create("Body", parent);
    auto* animator = MeshParts::AddMoveAnimator(body, engine::Vector3::zero(), {0, 0.05f, 0});
    // The pieces share these two materials, so recolouring one of them recolours each piece that
    // uses it.
    auto hull = MeshParts::Lit(hullColor);
    auto dark = MeshParts::Lit(wheelColor);
    auto* t = body->GetTransform();
    // For a cube of side 1 the back lies at 0.2 - 6.2 / 2 = -2.9, the z of MIN_CORNER; change the
    // two together.
    AddMesh("Hull", t, engine::Mesh::Cube(), hull, {0, 0.75f, 0.2f}, {4.9f, 0.9f, 6.2f});
    AddMesh("Nose", t, engine::Mesh::Cube(), hull, {0, 0.55f, 3.45f}, {4.3f, 0.5f, 0.5f}, {-20, 0, 0});
    // Two sides times three axles make six wheels; the 90 degree roll lays each cylinder's axis
    // across the machine.
    for (float x : {-2.7f, 2.7f})
        for (float z : {-2.0f, 0.2f, 2.4f})
            AddMesh("Wheel", t, engine::Mesh::Cylinder(), dark, {x, 0.55f, z}, {1.1f, 0.25f, 1.1f},
                    {0, 0, 90});
    AddMesh("TurretMount", t, engine::Mesh::Cylinder(), dark, {0, 1.35f, 2.6f}, {1.3f, 0.15f, 1.3f});
    auto* blob = body->AddComponent<engine::BlobShadow>();
    blob->Size = {6.2f, 7.8f};
    blob->Opacity = 0.5f;
    return animator;
}

}  // namespace MachineBody

}  // namespace Morvane::View

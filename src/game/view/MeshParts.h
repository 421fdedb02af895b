#pragma once

#include <memory>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace Morvane::View {

/// The small pieces the scene templates are modelled from.
namespace MeshParts {

/// A new lit ("Standard") or unlit material of one colour.
std::shared_ptr<engine::Material> Lit(engine::Color color);
std::shared_ptr<engine::Material> Unlit(engine::Color color);
/// A child `name` of `parent` showing `mesh` at the given local placement (Euler angles in degrees).
engine::MeshRenderer* AddMesh(const std::string& name, engine::Transform* parent,
                              std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                              engine::Vector3 position, engine::Vector3 scale,
                              engine::Vector3 euler = engine::Vector3::zero());
/// "stay" holds `target` at `rest`; "move" bobs it by `bob` and back, looping every 0.4 s.
engine::Animator* AddMoveAnimator(engine::GameObject* target, engine::Vector3 rest, engine::Vector3 bob);

}  // namespace MeshParts

/// The player's machine: hull, nose, six wheels and a turret mount, bobbing while it drives.
namespace MachineBody {

/// Builds the body under `parent`; returns its animator for the player view.
engine::Animator* Build(engine::Transform* parent, engine::Color hull, engine::Color wheels);
/// The box the body fills, in its parent's space.
constexpr engine::Vector3 MIN_CORNER{-3, 0, -2.9f};
constexpr engine::Vector3 MAX_CORNER{3, 1.5f, 3.7f};

}  // namespace MachineBody

}  // namespace Morvane::View

/*
 * Builds the dice object in code. Build only packs the sizes into a prefab; BuildDice does the
 * work when a dice is created, making the body, the shadow and six side holders, and handing their
 * references to the view. The holders hang on the root beside the body, so the body's own scale
 * does not reach them and their offsets are worked out from the size directly.
 */
#include "game/view/tetris/TetrisDiceViewTemplate.h"

#include <string>

#include "engine/core/scene/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/view/dice/BoardMeshes.h"
#include "game/view/dice/DiceFaceLabel.h"
#include "game/view/tetris/TetrisDiceView.h"

namespace Morvane::Tetris::View {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Side i's outward direction in the dice's own axes.
const Vector3 SIDE_NORMALS[TetrisDiceViewTemplate::SIDE_COUNT] = {{0, 1, 0},  {0, 0, -1}, {1, 0, 0},
                                                                  {-1, 0, 0}, {0, 0, 1},  {0, -1, 0}};

TetrisDiceView* BuildDice(engine::Transform* parent, float size, int popupPoolSize) {
    auto* root = GameObject::Create("TetrisDice", parent);
    auto* view = root->AddComponent<TetrisDiceView>();
    auto* body = GameObject::Create("Model", root->GetTransform());
    // The size goes on the body and not on the root, whose scale the view overwrites in Initialize
    // and in its pulses.
    body->GetTransform()->SetLocalScale(Vector3::one() * size);
    auto* mesh = body->AddComponent<engine::MeshRenderer>();
    mesh->SetMesh(Morvane::View::BoardMeshes::RoundedCube());
    mesh->SetSharedMaterial(engine::Material::Create("Standard"));
    view->meshRenderer = mesh;
    const float half = size / 2;
    auto* blob = root->AddComponent<engine::BlobShadow>();
    blob->Size = engine::Vector2{1, 1} * (size * 1.3f);
    blob->Drop = half;
    for (int i = 0; i < TetrisDiceViewTemplate::SIDE_COUNT; ++i) {
        const Vector3 normal = SIDE_NORMALS[i];
        // The up hint must not be parallel to the viewing direction, so the top and bottom sides
        // use forward instead of up.
        const Vector3 upHint = normal.y != 0 ? Vector3::forward() : Vector3::up();
        auto* holder = GameObject::Create("Side" + std::to_string(i), root->GetTransform())->GetTransform();
        // Lifted slightly off the face so that the side's contents do not sink into the body: at
        // size 0.9 the holder stands at 0.45 + 0.004 = 0.454 from the centre.
        holder->SetLocalPosition(normal * (half + 0.004f));
        // The holder looks inward, so its negative forward is the outward direction, which the
        // view's jump relies on to bring a side up.
        holder->SetLocalRotation(Quaternion::LookRotation(-normal, upHint));
        DiceSide side;
        side.Id = i;
        side.Transform = holder;
        side.SideText = Morvane::View::DiceFaceLabel::Add(holder, size);
        auto* icon = GameObject::Create("Icon", holder);
        // In the corner, clear of the value however long it is.
        icon->GetTransform()->SetLocalPosition({size * 0.33f, -size * 0.33f, -0.002f});
        icon->GetTransform()->SetLocalScale(Vector3::one() * (size * 0.16f));
        side.Image = icon->AddComponent<engine::SpriteRenderer>();
        view->diceSides.push_back(side);
    }
    // With a size of 0 or less the pool stays null, and the view then shows no popups.
    if (popupPoolSize > 0)
        view->uiPool = std::make_unique<PoolingSystem::Pool<PopupText>>(PopupText::Template(), popupPoolSize);
    return view;
}

}  // namespace

engine::Prefab<TetrisDiceView> TetrisDiceViewTemplate::Build(float size, int popupPoolSize) {
    return {"TetrisDice", [size, popupPoolSize](engine::Transform* parent) {
                return BuildDice(parent, size, popupPoolSize);
            }};
}

}  // namespace Morvane::Tetris::View

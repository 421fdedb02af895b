/*
 * Assembles the dice board's scene objects in code from one DiceTuning: the machine, its
 * platforms, the templates for cells and dice, and the tap area. Player builds the machine and
 * gives it a dice template and one platform per size; every platform carries a grid with its own
 * cell template. The parts find one another through layers: decks are ground for thrown dice, face
 * probes answer the dice's downward ray, and cell roots answer taps. The two face tables share one
 * index order, which the face objects and the angles of a dice view follow too.
 */
#include "game/view/dice/DiceTemplates.h"

#include <string>

#include "engine/core/anim/Animator.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/view/CameraFit.h"
#include "game/view/GameLayers.h"
#include "game/view/LightBoxView.h"
#include "game/view/MeshParts.h"
#include "game/view/PlatformView.h"
#include "game/view/UiFactory.h"
#include "game/view/WeaponPalette.h"
#include "game/view/dice/BoardMeshes.h"
#include "game/view/dice/DicePlayerView.h"
#include "game/view/dice/FaceTextures.h"
#include "game/view/dice/GridCellView.h"
#include "game/view/dice/GridView.h"
#include "game/view/dice/NonPhysicDiceView.h"
#include "game/view/dice/PhysicDiceView.h"
#include "game/view/dice/TouchControl.h"

namespace Morvane::View {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using MeshParts::AddMesh;
using MeshParts::AddMoveAnimator;
using MeshParts::Lit;
using MeshParts::Unlit;

// Face i's outward direction, and the orientation that turns it up. Opposite faces are 0-5, 1-4, 2-3.
const Vector3 FACE_NORMALS[DiceTemplates::FACE_COUNT] = {{0, 1, 0},  {0, 0, -1}, {1, 0, 0},
                                                         {-1, 0, 0}, {0, 0, 1},  {0, -1, 0}};
// Entry i belongs to the same face as FACE_NORMALS[i], so the two tables change together. Face 2
// points along +x, and 90 degrees about z carries (1, 0, 0) to (0, 1, 0); face 5 points down and
// takes a half turn.
const Vector3 FACE_ANGLES[DiceTemplates::FACE_COUNT] = {{0, 0, 0},   {90, 0, 0},  {0, 0, 90},
                                                        {0, 0, -90}, {-90, 0, 0}, {180, 0, 0}};

// A thrown dice's surface.
constexpr float DICE_FRICTION = 0.9f;
constexpr float DICE_RESTITUTION = 0.1f;

// Where the platforms ride on the machine.
constexpr Vector3 DECK_ANCHOR{0, 1.42f, -0.3f};

// The weapon kinds a board shows, each in its palette colour.
constexpr WeaponType WEAPON_KINDS[] = {WeaponType::Machinegun, WeaponType::Saw, WeaponType::Laser,
                                       WeaponType::Rocket};

/// The model's faces as children of `content`: a probe target on each, and its number, upright to a camera
/// behind and above the machine when the face is on top.
void AddFaces(DiceView* view, Transform* content, float size) {
    const float half = size / 2;
    for (int i = 0; i < DiceTemplates::FACE_COUNT; ++i) {
        const Vector3 normal = FACE_NORMALS[i];
        // World forward (away from the camera) in the model's axes once this face is up.
        const Vector3 up = Quaternion::Inverse(Quaternion::Euler(FACE_ANGLES[i])) * Vector3::forward();
        auto* go = GameObject::Create("Face" + std::to_string(i), content);
        // Set slightly outside the surface so the number does not lie in the same plane as the
        // model: 0.454 from the centre for a dice of 0.9.
        go->GetTransform()->SetLocalPosition(normal * (half + 0.004f));
        // Forward points into the model. For face 0 the angles are zero, so forward is (0, -1, 0)
        // and up is (0, 0, 1), away from the camera, which is how a number lying on top reads
        // upright.
        go->GetTransform()->SetLocalRotation(Quaternion::LookRotation(-normal, up));
        // The layer matches the mask BuildDice gives the view, so the ray of GetCurrentEdge can
        // find this target.
        go->SetLayer(GameLayers::DICE_EDGE);
        auto* probe = go->AddComponent<engine::BoxCollider>();
        probe->SetIsTrigger(true);
        // Smaller than the face, 0.648 for a dice of 0.9, so the targets of neighbouring faces do
        // not meet at the model's edges.
        probe->SetSize({size * 0.72f, size * 0.72f, 0.05f});
        auto* edge = go->AddComponent<DiceEdgeView>();
        edge->_numberText = DiceFaceLabel::Add(go->GetTransform(), size);
        // Appended in face order, because DiceView::Init pairs entry i with the dice's face i.
        view->_edges.emplace_back(edge);
    }
}

// Prepares one inactive burst per weapon kind, since the template does not know which dice it will
// show. ShowMultiplier later switches on the one whose type matches the dice.
void AddMultipliers(DiceView* view, float size) {
    for (WeaponType type : WEAPON_KINDS) {
        const Color color = WeaponPalette::Of(type);
        auto* go = GameObject::Create("Multiplier", view->GetTransform());
        auto* effect = go->AddComponent<engine::ParticleSystem>();
        effect->ApplyPreset("sparks");
        effect->PlayOnAwake = false;
        effect->Spread = 180;
        effect->Burst = 40;
        effect->StartColor = color;
        // The end colour keeps the same red, green and blue with zero alpha, so sparks fade out
        // without changing hue.
        effect->EndColor = Color{color.r, color.g, color.b, 0};
        effect->StartSize = 0.18f;
        view->_multipliers.push_back({type, effect});
        go->SetActive(false);
    }
    // Tilted back to face the camera behind and above the machine.
    auto* pop = AddMesh("Times2", view->GetTransform(), engine::Mesh::Quad(), Unlit(Color::white()),
                        {0, size * 1.6f, 0}, Vector3::one(), {35, 0, 0});
    // The text texture goes on a copy, so the material AddMesh was given stays as it was for
    // anything else that uses it.
    pop->SetMaterial(engine::Material::Copy(*pop->SharedMaterial()));
    pop->GetMaterial()->SetMainTexture(
        FaceTextures::Text("x2", Color{1, 0.85f, 0.2f, 1}, Color{0.15f, 0.1f, 0.3f, 1}));
    view->_multiplierPop = pop->GetTransform();
    pop->GetGameObject()->SetActive(false);
}

// Builds both kinds of dice. The root carries the view, and for a thrown dice the body and
// collider; Content below it holds the model and faces, so they can turn without the root turning.
// The effects hang on the root and do not turn with Content.
DiceView* BuildDice(const DiceTuning& tuning, Transform* parent) {
    auto* root = GameObject::Create("Dice", parent);
    DiceView* view = nullptr;
    Transform* content = nullptr;
    if (tuning.physicDice) {
        root->SetLayer(GameLayers::DICE);
        auto* body = root->AddComponent<engine::Rigidbody>();
        // Kinematic from the start, so gravity does not pull a new dice down before it is thrown.
        body->SetIsKinematic(true);
        body->SetMass(0.5f);
        body->SetAngularDrag(0.5f);
        auto* box = root->AddComponent<engine::BoxCollider>();
        box->SetSize(Vector3::one() * tuning.diceSize);
        // Grippy and dull, so a landing dice tumbles to rest near where it came down.
        box->SetMaterial({DICE_FRICTION, DICE_RESTITUTION});
        auto* physic = root->AddComponent<PhysicDiceView>();
        physic->_rigidbody = body;
        // The platform's deck is put on this same layer.
        physic->_groundLayerMask = GameLayers::Mask(GameLayers::GROUND);
        view = physic;
    } else {
        auto* tweened = root->AddComponent<NonPhysicDiceView>();
        tweened->_animationDuration = tuning.animationDuration;
        view = tweened;
    }
    content = GameObject::Create("Content", root->GetTransform())->GetTransform();
    view->_contentTr = content;
    view->_raycastLayerMask = GameLayers::Mask(GameLayers::DICE_EDGE);
    // Copied in table order, so _angles[i] belongs to the face that AddFaces stores as _edges[i].
    for (int i = 0; i < DiceTemplates::FACE_COUNT; ++i) view->_angles.push_back(FACE_ANGLES[i]);
    view->_meshRenderer = AddMesh("Model", content, BoardMeshes::RoundedCube(), Lit(Color::white()),
                                  Vector3::zero(), Vector3::one() * tuning.diceSize);
    AddFaces(view, content, tuning.diceSize);
    AddMultipliers(view, tuning.diceSize);
    auto* blob = root->AddComponent<engine::BlobShadow>();
    blob->Size = engine::Vector2{1, 1} * (tuning.diceSize * 1.3f);
    // The model is centred on the root, so half its edge is the distance down to its underside.
    blob->Drop = tuning.diceSize / 2;
    return view;
}

/// The lock label lying on the cell's tile, hidden until the level starts with the cell locked.
engine::MeshRenderer* AddLockLabel(Transform* content, const DiceTuning& tuning) {
    // The tile is 0.1 thick and centred at zero, so its top is at 0.05. The icon lies at 0.052 and
    // this label at 0.053, which keeps the three surfaces apart and the label uppermost.
    auto* label = AddMesh("LockLabel", content, engine::Mesh::Quad(), Lit(Color::white()), {0, 0.053f, 0},
                          Vector3::one() * (tuning.tileSize * 0.84f), {90, 0, 0});
    // A copy per cell, so changing one label's material leaves the other cells' labels alone.
    label->SetMaterial(engine::Material::Copy(*label->SharedMaterial()));
    label->GetGameObject()->SetActive(false);
    return label;
}

// Builds one cell with the tile, border, icon and lock label under Content and the light box
// directly under the root, so moving or scaling Content leaves the light in place. The parts are
// collected first and handed to the view in a single Setup call.
GridCellView* BuildCell(const DiceTuning& tuning, const std::shared_ptr<engine::Material>& lightMaterial,
                        Transform* parent) {
    auto* root = GameObject::Create("Cell", parent);
    root->SetLayer(GameLayers::GRID_CELL);
    auto* tap = root->AddComponent<engine::BoxCollider>();
    tap->SetIsTrigger(true);
    // A trigger, so it can be hit by the tap ray without pushing dice away. It covers the tile but
    // not the gap between tiles.
    tap->SetSize({tuning.tileSize, 0.2f, tuning.tileSize});
    auto* view = root->AddComponent<GridCellView>();
    GridCellView::Parts parts;
    auto* content = GameObject::Create("Content", root->GetTransform())->GetTransform();
    parts.contentTr = content;
    const float tile = tuning.tileSize;
    parts.meshCenter =
        AddMesh("Center", content, engine::Mesh::Cube(), nullptr, {0, 0, 0}, {tile, 0.1f, tile});
    parts.meshBorder =
        AddMesh("Border", content, BoardMeshes::CornerTile(), nullptr, {0, 0, 0}, {tile, 1, tile});
    parts.iconImage = AddMesh("Icon", content, engine::Mesh::Quad(), Unlit(Color::white()), {0, 0.052f, 0},
                              Vector3::one() * (tile * 0.42f), {90, 0, 0});

    // Wider than the tile but lower: with the default tuning it is 1.078 across against 1.0, so a
    // rim of 0.039 shows on each side, and its top at 0.01 stays below the tile's top at 0.05. The
    // factor 0.98 leaves a thin gap between the boxes of neighbouring cells.
    auto* box = AddMesh("LightBox", root->GetTransform(), engine::Mesh::Cube(), lightMaterial, {0, -0.03f, 0},
                        {tuning.cellSize.x * 0.98f, 0.08f, tuning.cellSize.y * 0.98f});
    auto* light = box->GetGameObject()->AddComponent<LightBoxView>();
    LightBoxView::Parts lightParts;
    lightParts.renderer = box;
    lightParts.disabledColor = tuning.lightOffColor;
    lightParts.animationDurationShow = tuning.lightShowSeconds;
    lightParts.animationDurationHide = tuning.lightHideSeconds;
    // One entry per weapon kind, each with its lit colour and the common off colour.
    for (WeaponType type : WEAPON_KINDS)
        lightParts.colors.push_back({type, WeaponPalette::Of(type), tuning.lightOffColor});
    light->Setup(std::move(lightParts));
    parts.lightBox = light;

    parts.lockedMaterial = Lit(tuning.lockedColor);
    parts.unlockAvailableColor = tuning.unlockAvailableColor;
    parts.unlockUnavailableColor = tuning.unlockUnavailableColor;
    parts.lockLabel = AddLockLabel(content, tuning);
    view->Setup(std::move(parts));
    return view;
}

}  // namespace

// An index outside 0 to 5 gives the zero vector, which is no direction, instead of reading past
// the table.
engine::Vector3 DiceTemplates::FaceNormal(int face) {
    return face >= 0 && face < FACE_COUNT ? FACE_NORMALS[face] : Vector3::zero();
}

// An index outside 0 to 5 gives zero angles, the same result as face 0, so a caller cannot tell
// the two apart from the value.
engine::Vector3 DiceTemplates::FaceAngles(int face) {
    return face >= 0 && face < FACE_COUNT ? FACE_ANGLES[face] : Vector3::zero();
}

// The tuning is captured by value, so the template outlives the caller's object and ignores later
// changes to it.
engine::Prefab<DiceView> DiceTemplates::Dice(const DiceTuning& tuning) {
    if (tuning.physicDice)
        return engine::Prefab<DiceView>::Of<PhysicDiceView>("PhysicDice", [tuning](Transform* p) {
            // The cast holds because BuildDice chooses the class by the same physicDice flag in
            // the same captured tuning.
            return static_cast<PhysicDiceView*>(BuildDice(tuning, p));
        });
    return engine::Prefab<DiceView>::Of<NonPhysicDiceView>("NonPhysicDice", [tuning](Transform* p) {
        return static_cast<NonPhysicDiceView*>(BuildDice(tuning, p));
    });
}

engine::Prefab<GridCellView> DiceTemplates::Cell(const DiceTuning& tuning) {
    // Every box starts from one shared material; each lights its own copy.
    auto light = Unlit(tuning.lightOffColor);
    // The template shares ownership of the light material, keeping it alive for cells built later.
    return {"GridCell", [tuning, light](Transform* p) { return BuildCell(tuning, light, p); }};
}

PlatformView* DiceTemplates::Platform(const DiceTuning& tuning, engine::Vector2Int size, Transform* parent) {
    auto* root =
        GameObject::Create("Platform" + std::to_string(size.x) + "x" + std::to_string(size.y), parent);
    auto* platform = root->AddComponent<PlatformView>();
    platform->_size = size;
    // The extra 0.5 makes a rim of 0.25 on each side, the same as RIM in BoardCorners; change them
    // together. Three columns of 1.1 give a width of 3.8.
    const float width = tuning.cellSize.x * static_cast<float>(size.x) + 0.5f;
    const float depth = tuning.cellSize.y * static_cast<float>(size.y) + 0.5f;
    constexpr float THICKNESS = 0.3f;
    // The deck's top lies at -0.08, just under the light boxes, which reach down to -0.07 in a
    // cell at height zero. Its underside is at -0.38, within the DECK_DEPTH of 0.4 that
    // BoardCorners allows.
    auto* deck = AddMesh("Deck", root->GetTransform(), engine::Mesh::Cube(), Lit(tuning.platformColor),
                         {0, -THICKNESS / 2 - 0.08f, 0}, {width, THICKNESS, depth});
    deck->GetGameObject()->SetLayer(GameLayers::GROUND);
    deck->GetGameObject()->AddComponent<engine::BoxCollider>();
    AddMoveAnimator(deck->GetGameObject(), deck->GetTransform()->LocalPosition(), {0, 0.03f, 0});

    auto* gridGo = GameObject::Create("Grid", root->GetTransform());
    auto* grid = gridGo->AddComponent<GridView>();
    grid->_cellSize = tuning.cellSize;
    // A separate parent for cells; DicePlayerView moves tweened dice under it as well, so both use
    // the same local coordinates.
    grid->_cellsParent = GameObject::Create("Cells", gridGo->GetTransform())->GetTransform();
    grid->_cellPrefab = Cell(tuning);
    platform->_grid = grid;
    return platform;
}

DicePlayerView* DiceTemplates::Player(const DiceTuning& tuning, Transform* parent) {
    auto* root = GameObject::Create("DicePlayer", parent);
    auto* view = root->AddComponent<DicePlayerView>();
    view->_dicePrefab = Dice(tuning);

    view->_animators.emplace_back(
        MachineBody::Build(root->GetTransform(), tuning.hullColor, tuning.wheelColor));

    auto* deckAnchor = GameObject::Create("Platforms", root->GetTransform());
    // BoardCorners measures from this same anchor, so the platforms must stay at it for the
    // framing to fit.
    deckAnchor->GetTransform()->SetLocalPosition(DECK_ANCHOR);
    // Built in the order of the list, which is the order PlayerView searches.
    for (const auto& size : tuning.platformSizes)
        view->_platforms.emplace_back(Platform(tuning, size, deckAnchor->GetTransform()));
    return view;
}

std::vector<Vector3> DiceTemplates::BoardCorners(const DiceTuning& tuning, engine::Vector2Int size) {
    // The deck's rim around the cells, and a dice standing on a cell.
    constexpr float RIM = 0.25f, DECK_DEPTH = 0.4f;
    // For a 3 by 4 grid with the default spacing, halfX is 1.65 + 0.25 = 1.9 and halfZ is 2.2 +
    // 0.25 = 2.45. The box then runs from -1.9 to 1.9 in x and, with the anchor's -0.3, from -2.75
    // to 2.15 in z.
    const float halfX = tuning.cellSize.x * static_cast<float>(size.x) / 2 + RIM;
    const float halfZ = tuning.cellSize.y * static_cast<float>(size.y) / 2 + RIM;
    const Vector3 half{halfX, 0, halfZ};
    return CameraFit::BoxCorners(
        DECK_ANCHOR - half + Vector3{0, -DECK_DEPTH, 0},
        DECK_ANCHOR + half + Vector3{0, NonPhysicDiceView::REST_HEIGHT + tuning.diceSize / 2, 0});
}

TouchControl* DiceTemplates::Touch(const DiceTuning& tuning) {
    auto* canvas = UiFactory::CreateCanvas("TouchCanvas", tuning.touchCanvasOrder);
    auto* area = GameObject::CreateUI("TouchArea", canvas->GetTransform());
    UiFactory::Stretch(area->GetRectTransform());
    // Fully transparent, so the area spans the screen without hiding the board.
    area->AddComponent<engine::Image>()->SetColor(Color::clear());
    auto* touch = area->AddComponent<TouchControl>();
    // The same layer BuildCell puts on a cell's root, where the tap collider sits.
    touch->_layerMask = GameLayers::Mask(GameLayers::GRID_CELL);
    return touch;
}

}  // namespace Morvane::View

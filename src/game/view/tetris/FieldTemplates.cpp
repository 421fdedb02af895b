/*
 * Assembles the Tetris field, its blocks, covers and spawner from code. Tile, Block and Cover
 * return prefabs whose builder functions run later, so they capture copies of the tuning and
 * shapes. Field hands the cell and cover prefabs to a FieldView, and Spawner puts the block prefab
 * into a pool. All of them measure in the same step, 1 + spacing, which keeps shapes, cells, dice
 * points and spawn points lined up. FieldCorners repeats Field's board measures and has to change
 * with them.
 */
#include "game/view/tetris/FieldTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/scene/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/pooling/PoolManager.h"
#include "game/configs/tetris/BlockModel.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/configs/tetris/TetrisGridConfig.h"
#include "game/view/CameraFit.h"
#include "game/view/MeshParts.h"
#include "game/view/tetris/BlockController.h"
#include "game/view/tetris/BlockSpawner.h"
#include "game/view/tetris/BlockView.h"
#include "game/view/tetris/FieldView.h"
#include "game/view/tetris/LockedBlockView.h"
#include "game/view/tetris/TetrisLayers.h"
#include "game/view/tetris/TileView.h"

namespace Morvane::Tetris::View {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using Morvane::View::MeshParts::AddMesh;
using Morvane::View::MeshParts::Lit;

// Top of the dice standing along the far edge, over the field's cells.
constexpr float DICE_ROW_HEIGHT = 1.3f;

/// From the flat layout (x the column, y up, z the row) into the shape child's axes.
Quaternion FlatToChild() {
    // The shape child is turned by ANGLE_FAR about x. Building its geometry with the inverse turn
    // cancels that, so what is flat in the layout lies flat under the block's root.
    return Quaternion::Inverse(Quaternion::Euler({Logic::BlockController::ANGLE_FAR, 0, 0}));
}

/// One box per cell of the shape, in the child's axes.
std::shared_ptr<engine::Mesh> ShapeMesh(const Models::BlockModel& model, float height, float pitch) {
    const Quaternion toChild = FlatToChild();
    const auto& cube = engine::Mesh::Cube();
    std::vector<engine::Mesh::Vertex> vertices;
    std::vector<uint32_t> indices;
    // The central cell is not one of the checkpoints, so it is put in first; a shape with three
    // checkpoints gets four boxes.
    std::vector<engine::Vector2> cells{{0, 0}};
    cells.insert(cells.end(), model.Checkpoints.begin(), model.Checkpoints.end());
    // Each box fills 0.86 of the pitch, which leaves a gap of 0.14 pitch between neighbouring
    // cells.
    const Vector3 scale{pitch * 0.86f, height, pitch * 0.86f};
    for (const auto& cell : cells) {
        // The cube's indices count from 0 for every cell, so they are shifted by the vertices
        // already added. With n vertices per cube, index k of the third cell becomes 2n + k.
        const auto base = static_cast<uint32_t>(vertices.size());
        for (const auto& v : cube->Vertices()) {
            // Lifting by half the height puts the underside at y = 0 and the top at `height`,
            // where the label expects it. The cell's y runs along z, the rows.
            const Vector3 flat{v.position.x * scale.x + cell.x * pitch, v.position.y * scale.y + height / 2,
                               v.position.z * scale.z + cell.y * pitch};
            vertices.push_back({toChild * flat, toChild * v.normal, v.uv});
        }
        for (uint32_t index : cube->Indices()) indices.push_back(base + index);
    }
    auto mesh = std::make_shared<engine::Mesh>("Shape");
    mesh->SetGeometry(std::move(vertices), std::move(indices));
    return mesh;
}

/// The shape child: its mesh, and the label on top of its central cell facing up, lit like the mesh.
BlockVariant AddVariant(Transform* root, const std::shared_ptr<Models::BlockModel>& model, Color color,
                        float height, float pitch) {
    auto* child = GameObject::Create("Shape", root);
    // The same turn FlatToChild undoes; changing one without the other tilts the mesh and the
    // label.
    child->GetTransform()->SetLocalRotation(Quaternion::Euler({Logic::BlockController::ANGLE_FAR, 0, 0}));
    BlockVariant variant;
    variant.Model = model;
    variant.Transform = child->GetTransform();
    variant.Mesh = AddMesh("Mesh", child->GetTransform(), ShapeMesh(*model, height, pitch), Lit(color),
                           Vector3::zero(), Vector3::one());
    const Quaternion toChild = FlatToChild();
    // The label floats 0.01 above the top face, since two surfaces at the same height would
    // flicker through each other.
    auto* label =
        AddMesh("Text", child->GetTransform(), engine::Mesh::Quad(), engine::Material::Create("Standard"),
                toChild * Vector3{0, height + 0.01f, 0}, Vector3::one() * 0.8f);
    // The quad faces -z; turned to face up once the child lies flat, reading along the rows.
    label->GetTransform()->SetLocalRotation(
        Quaternion::LookRotation(toChild * Vector3::down(), toChild * Vector3::forward()));
    // SetText writes the text's texture into the label's material, so labels sharing one would all
    // show the text set last.
    label->SetMaterial(engine::Material::Copy(*label->SharedMaterial()));
    variant.Text = label;
    // A block has a child for every shape and shows one, so each starts hidden.
    child->SetActive(false);
    return variant;
}

/// The root's press collider; each block sizes it to its shape.
void AddPressCollider(GameObject* root, float height) {
    root->SetLayer(TetrisLayers::BLOCK);
    auto* collider = root->AddComponent<engine::BoxCollider>();
    collider->SetIsTrigger(true);
    // The height grows with the cells: blockHeight 0.35 gives 0.35 * 2 + 0.4 = 1.1. The 1 by 1
    // base is only a start, until the block fits the collider to its shape.
    collider->SetSize({1, height * 2 + 0.4f, 1});
}

// Each shape once, in the order the locks first use it, so a cover carries no duplicate children.
// Shapes are compared by pointer, the same rule as BlockVariant::CompareModel: two assets with
// equal cells count as two. Locks without a shape are skipped.
std::vector<std::shared_ptr<Models::BlockModel>> LockShapes(const Models::TetrisGridConfig& grid) {
    std::vector<std::shared_ptr<Models::BlockModel>> shapes;
    for (const auto& lock : grid.LockData)
        if (lock.BlockModel && std::find(shapes.begin(), shapes.end(), lock.BlockModel) == shapes.end())
            shapes.push_back(lock.BlockModel);
    return shapes;
}

}  // namespace

engine::Prefab<TileView> FieldTemplates::Tile(const FieldTuning& tuning) {
    return {"Tile", [tuning](Transform* parent) {
                auto* root = GameObject::Create("Tile", parent);
                root->SetLayer(TetrisLayers::TILE);
                auto* collider = root->AddComponent<engine::BoxCollider>();
                collider->SetIsTrigger(true);
                collider->SetSize({1, 0.2f, 1});
                // Centred at -0.05 and 0.1 thick, so the cell's top lies exactly at y = 0, where
                // the undersides of the shapes' boxes are modelled.
                AddMesh("Mesh", root->GetTransform(), engine::Mesh::Cube(), Lit(tuning.tileColor),
                        {0, -0.05f, 0}, {1, 0.1f, 1});
                auto* tile = root->AddComponent<TileView>();
                tile->occupiedColor = tuning.occupiedColor;
                tile->selectedColor = tuning.selectedColor;
                return tile;
            }};
}

engine::Prefab<BlockView> FieldTemplates::Block(const FieldTuning& tuning, const Models::TetrisConfig& config,
                                                float spacing) {
    // A copy of the list, because the builder below can run after `config` is gone; the shared
    // pointers keep the models alive.
    auto models = config.BlockModels;
    // Cells as far apart as the field's once the block is scaled down on the field.
    const float pitch = (1 + spacing) / Logic::BlockController::FIELD_SCALE;
    return {"Block", [tuning, models, pitch](Transform* parent) {
                auto* root = GameObject::Create("Block", parent);
                AddPressCollider(root, tuning.blockHeight);
                auto* view = root->AddComponent<BlockView>();
                view->cellPitch = pitch;
                view->fieldMask = TetrisLayers::Mask(TetrisLayers::TILE);
                view->spawnMask = TetrisLayers::Mask(TetrisLayers::SPAWN_PLANE);
                view->obstacleMask = TetrisLayers::Mask(TetrisLayers::OBSTACLE);
                // A null model gets no child, so a position in `variants` need not equal the
                // shape's index in the config. White is only a placeholder: BlockView::Init gives
                // the mesh the model's material.
                for (const auto& model : models)
                    if (model)
                        view->variants.push_back(AddVariant(root->GetTransform(), model, Color::white(),
                                                            tuning.blockHeight, pitch));
                return view;
            }};
}

engine::Prefab<LockedBlockView> FieldTemplates::Cover(const FieldTuning& tuning,
                                                      const Models::TetrisGridConfig& grid) {
    auto shapes = LockShapes(grid);
    // As for blocks, the division cancels the cover's own scale: its cells end up 1 + Spacing
    // apart and lie over the field's cells.
    const float pitch = (1 + grid.Spacing) / LockedBlockView::COVER_SCALE;
    return {"LockedBlock", [tuning, shapes, pitch](Transform* parent) {
                auto* root = GameObject::Create("LockedBlock", parent);
                AddPressCollider(root, tuning.blockHeight);
                auto* view = root->AddComponent<LockedBlockView>();
                view->cellPitch = pitch;
                for (const auto& shape : shapes) {
                    view->variants.push_back(AddVariant(root->GetTransform(), shape, tuning.coverColor,
                                                        tuning.blockHeight, pitch));
                    // Gives every price the same text height; blocks keep the default 0, which
                    // shrinks wide texts to fit.
                    view->variants.back().LabelHeight = LockedBlockView::PRICE_HEIGHT;
                }
                return view;
            }};
}

FieldView* FieldTemplates::Field(const FieldTuning& tuning,
                                 std::shared_ptr<const Models::TetrisGridConfig> grid, Transform* parent) {
    auto* root = GameObject::Create("Field", parent);
    auto* field = root->AddComponent<FieldView>();
    field->tilePrefab = Tile(tuning);
    // Without a grid the field gets neither board, covers nor dice points, and its Init builds no
    // cells.
    if (grid) {
        field->lockedBlockPrefab = Cover(tuning, *grid);
        const float step = 1 + grid->Spacing;
        const float width = step * float(grid->ColCount), depth = step * float(grid->RowCount);
        // The board catches the pointer's ray over the field and the spawn points.
        const float nearEdge = tuning.spawnDepth - 1;
        // With 5 columns, 4 rows, spacing 0.1 and spawnDepth -3.4, width is 5.5, depth 4.4 and
        // nearEdge -4.4. The board then runs from x -0.8 to 5.3 and from z -4.4 to 3.9, with its
        // top at y -0.15, below the cells.
        auto* board = AddMesh("Board", root->GetTransform(), engine::Mesh::Cube(), Lit(tuning.boardColor),
                              {width / 2 - 0.5f, -0.2f, (depth - 0.5f + nearEdge) / 2},
                              {width + 0.6f, 0.1f, depth - 0.5f - nearEdge});
        board->GetGameObject()->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        auto* diceRow = GameObject::Create("DiceRow", root->GetTransform());
        // The row stands 0.6 beyond the board's far edge; each point's local x is its column's, so
        // a dice lines up with the column it reads.
        diceRow->GetTransform()->SetLocalPosition({0, 0, depth - 0.5f + 0.6f});
        for (int column = 0; column < grid->ColCount; ++column) {
            auto* point = GameObject::Create("DicePoint" + std::to_string(column), diceRow->GetTransform());
            point->GetTransform()->SetLocalPosition({step * float(column), 0, 0});
            field->dicePlacements.push_back({point->GetTransform(), column});
        }
    }
    // Moved last, as everything above still reads `grid`.
    field->GridConfig = std::move(grid);
    return field;
}

std::vector<Vector3> FieldTemplates::FieldCorners(const FieldTuning& tuning,
                                                  const Models::TetrisGridConfig& grid) {
    const float step = 1 + grid.Spacing;
    // At least one column and row, so an empty grid still gives corners with some extent.
    const float width = step * float(std::max(1, grid.ColCount));
    const float depth = step * float(std::max(1, grid.RowCount));
    // The board as Field() lays it, with the blocks waiting on its near side; a block held over the
    // cells; the dice standing beyond the far edge.
    auto corners = Morvane::View::CameraFit::BoxCorners(
        {-0.8f, -0.25f, tuning.spawnDepth - 1}, {width - 0.2f, 0.3f + tuning.blockHeight, depth - 0.5f});
    // The highest a block reaches over the cells: lifted by LIFT_HEIGHT, plus its own height.
    const float held = Logic::BlockController::LIFT_HEIGHT + tuning.blockHeight;
    for (auto box :
         {Morvane::View::CameraFit::BoxCorners({-0.5f, 0, -0.5f}, {width - 0.5f, held, depth - 0.5f}),
          Morvane::View::CameraFit::BoxCorners({-0.5f, 0, depth - 0.5f},
                                               {width - 0.5f, DICE_ROW_HEIGHT, depth + 0.7f})})
        corners.insert(corners.end(), box.begin(), box.end());
    return corners;
}

// Builds the spawn points in the field's space, in line with its first columns. A null field
// leaves the spawner without a parent; a null config leaves blocksPool null.
BlockSpawner* FieldTemplates::Spawner(const FieldTuning& tuning,
                                      std::shared_ptr<const Models::TetrisConfig> config, FieldView* field) {
    // The points have to be complete before the spawner wakes, so it is filled in under this
    // scope.
    engine::Engine::ConstructionScope scope;
    Transform* parent = field ? field->GetTransform() : nullptr;
    auto* root = GameObject::Create("BlockSpawner", parent);
    auto* spawner = root->AddComponent<BlockSpawner>();
    spawner->config = config;
    spawner->_spawnPointMaterial = Lit(tuning.spawnPlaneColor);
    spawner->_selectedSpawnPointMaterial = Lit(tuning.spawnSelectedColor);
    // The blocks' pitch below uses this value too, so spawn points and shapes agree even with the
    // fallback of 0.1.
    const float spacing = field && field->GridConfig ? field->GridConfig->Spacing : 0.1f;
    const float step = 1 + spacing;
    for (int i = 0; i < tuning.spawnPointCount; ++i) {
        auto* anchor = GameObject::Create("SpawnPoint" + std::to_string(i), root->GetTransform());
        // At spacing 0.1 the points stand at x 0, 1.1 and 2.2. The anchor is 0.3 above the plane's
        // centre, the height FieldCorners allows for waiting blocks.
        anchor->GetTransform()->SetLocalPosition({step * float(i), 0.3f, tuning.spawnDepth});
        auto* plane =
            AddMesh("BackPlane", root->GetTransform(), engine::Mesh::Cube(), spawner->_spawnPointMaterial,
                    {step * float(i), 0, tuning.spawnDepth}, {1, 0.1f, 1});
        // Has to be the layer in the blocks' spawnMask, or a dragged block would not find the
        // plane.
        plane->GetGameObject()->SetLayer(TetrisLayers::SPAWN_PLANE);
        plane->GetGameObject()->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        spawner->_spawnPoints.push_back({anchor->GetTransform(), plane, nullptr});
    }
    if (config) {
        spawner->blocksPool = std::make_shared<PoolingSystem::PoolController>();
        spawner->blocksPool->name = "Blocks";
        spawner->blocksPool->pools.emplace_back(
            engine::Prefab<PoolingSystem::PoolableObject>(Block(tuning, *config, spacing)), tuning.poolSize);
        auto* pools = root->AddComponent<PoolingSystem::PoolManager>();
        // Spawner and manager share one controller, so the spawner draws from the very pool the
        // manager looks after.
        pools->controllers.push_back(spawner->blocksPool);
        pools->parent = root->GetTransform();
    }
    return spawner;
}

}  // namespace Morvane::Tetris::View

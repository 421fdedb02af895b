/*
 * Sets up the scene the field tests share and lets them act on it the way a player would. SetUp
 * makes the camera, the resource service and the configs, and Build then turns them into a live
 * field and spawner, so a test can still edit the configs between the two. Field and spawner are
 * null until Build has run. The pointer helpers project world positions through the camera, feed
 * them to the input and step the engine.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/input/Input.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "framework/injector/InjectService.h"
#include "framework/services/ResourcesService.h"
#include "game/configs/MaterialConfig.h"
#include "game/configs/tetris/BlockModel.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/configs/tetris/TetrisGridConfig.h"
#include "game/logic/tetris/IFieldBlock.h"
#include "game/view/tetris/BlockController.h"
#include "game/view/tetris/BlockSpawner.h"
#include "game/view/tetris/BlockView.h"
#include "game/view/tetris/FieldTemplates.h"
#include "game/view/tetris/FieldView.h"
#include "game/view/tetris/LockedBlockView.h"
#include "game/view/tetris/TetrisLayers.h"
#include "game/view/tetris/TileView.h"
#include "support/StoreFixture.h"

namespace fieldtest {

namespace Models = Morvane::Tetris::Models;
namespace TView = Morvane::Tetris::View;
using engine::Vector2;
using engine::Vector3;
using Morvane::Tetris::Logic::BlockController;
using Morvane::Tetris::Logic::IBlockController;

constexpr int MOUSE = 0;
constexpr int FINGER = 1;

/// A 3 x 4 field with spacing 0.1 built from the real templates, its spawner with three spawn points,
/// a camera looking straight down on both, and shapes in merge order: a single cell, a column pair
/// hanging one row down, and a row pair reaching one column right.
class FieldFixture : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        TView::TetrisLayers::Register();
        engine::Screen::SetSize(540, 960);
        auto* cameraGo = engine::GameObject::Create("Camera");
        cameraGo->SetTag("MainCamera");
        // Columns are 1.1 apart, at 0, 1.1 and 2.2, so x = 1.1 centres the view on the middle one.
        cameraGo->GetTransform()->SetPosition({1.1f, 16, -0.5f});
        cameraGo->GetTransform()->SetEulerAngles({90, 0, 0});
        camera = cameraGo->AddComponent<engine::Camera>();
        resources = engine::GameObject::Create("Resources")->AddComponent<tamsel::ResourcesService>();
        resources->Init([](tamsel::BaseService*, bool) {});
        tamsel::InjectService::Bind(resources);

        // Each shape gets two material objects of its own, so a test can tell its normal look from
        // its gray one by comparing pointers.
        for (auto* shape : {&single, &column, &row}) {
            *shape = std::make_shared<Models::BlockModel>();
            (*shape)->BlockMaterial = std::make_shared<Morvane::Configs::MaterialConfig>();
            (*shape)->GrayMaterial = std::make_shared<Morvane::Configs::MaterialConfig>();
        }
        single->Value = 1;
        column->Value = 3;
        // An offset from the shape's central cell: placed at (1, 2), the pair also takes (1, 2 -
        // 1) = (1, 1).
        column->Checkpoints = {{0, -1}};
        row->Value = 7;
        row->Checkpoints = {{1, 0}};
        config = std::make_shared<Models::TetrisConfig>();
        // Tests pick shapes by their index here: SpawnBlock with 0 gives the single cell and with
        // 1 the column pair.
        config->BlockModels = {single, column, row};
        grid = std::make_shared<Models::TetrisGridConfig>();
    }
    void TearDown() override {
        // OnPlaced is static and outlives the test, while a handler bound under this key may
        // capture locals of the test body by reference.
        IBlockController::OnPlaced.Unbind(this);
        StoreFixture::TearDown();
    }

    /// Builds the field (registered for injection, as the player view does) and the spawner.
    void Build() {
        {
            engine::Engine::ConstructionScope scope;
            field = TView::FieldTemplates::Field(tuning, grid);
        }
        field->Init();
        tamsel::InjectService::Bind(field);
        spawner = TView::FieldTemplates::Spawner(tuning, config, field);
        Step();
    }

    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // The cell must exist, since Tile gives null outside the field.
    Vector3 TileAt(int x, int y) const { return field->Tile(x, y)->GetTransform()->Position(); }
    TView::SpawnPoint& Point(int i) {
        // SpawnPoints hands out const points while SpawnBlock is passed a mutable one, hence the
        // cast. The index is not checked here.
        return const_cast<TView::SpawnPoint&>(spawner->SpawnPoints()[size_t(i)]);
    }
    Vector3 PointAt(int i) { return Point(i).Transform->Position(); }
    static BlockController* Held(TView::SpawnPoint& point) { return point.Block; }
    static Vector3 ShapePosition(BlockController* block) {
        return block->CurrentVariant()->Transform->Position();
    }

    // Each pointer helper feeds its event first and steps afterwards, so at least one frame has
    // run with it when the helper returns.
    void Press(Vector3 world, int pointer = MOUSE) {
        engine::Input::FeedPointerDown(pointer, ScreenOf(world));
        Step();
    }
    void MoveTo(Vector3 world, int pointer = MOUSE) {
        engine::Input::FeedPointerMove(pointer, ScreenOf(world));
        Step(2);
    }
    void Release(int pointer = MOUSE) {
        engine::Input::FeedPointerUp(pointer);
        Step();
    }
    /// Presses `block`'s shape, drags it over `to` and lets go there.
    void Drag(BlockController* block, Vector3 to, int pointer = MOUSE) {
        Press(ShapePosition(block), pointer);
        MoveTo(to, pointer);
        Release(pointer);
    }
    /// Whether a cell shows the selection tint.
    bool Tinted(int x, int y) const {
        return field->Tile(x, y)->CurrentColor() == field->Tile(x, y)->selectedColor;
    }
    int TintedCount() const {
        int count = 0;
        // The bounds repeat the field's 3 x 4 size and must change with it.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 4; ++y) count += Tinted(x, y);
        return count;
    }

    /// Rows and columns of the label's texture that differ from its corner, the background.
    static engine::Vector2Int InkSize(const Morvane::BlockVariant& variant) {
        const auto& texture = variant.Text->GetMaterial()->MainTexture();
        // The text must not touch this corner, or its colour would be taken for the background.
        const engine::Color32 back = texture->GetPixel(0, 0);
        // The box starts inside out, so the first inked pixel sets all four edges, and a right
        // edge still at -1 means that nothing was drawn.
        int left = texture->Width(), right = -1, top = texture->Height(), bottom = -1;
        for (int y = 0; y < texture->Height(); ++y)
            for (int x = 0; x < texture->Width(); ++x) {
                const engine::Color32 p = texture->GetPixel(x, y);
                // The match is exact, so a faintly blended pixel at a glyph's edge counts as ink
                // too.
                if (p.r == back.r && p.g == back.g && p.b == back.b && p.a == back.a) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        // Both edges belong to the ink, hence the + 1: columns 3 to 7 are 7 - 3 + 1 = 5 wide.
        return right < 0 ? engine::Vector2Int{0, 0} : engine::Vector2Int{right - left + 1, bottom - top + 1};
    }

    TView::FieldTuning tuning;
    engine::Camera* camera = nullptr;
    tamsel::ResourcesService* resources = nullptr;
    std::shared_ptr<Models::BlockModel> single, column, row;
    std::shared_ptr<Models::TetrisConfig> config;
    std::shared_ptr<Models::TetrisGridConfig> grid;
    // Not cleared when the field's object is destroyed; a test that does so has to call Build
    // again before using it.
    TView::FieldView* field = nullptr;
    TView::BlockSpawner* spawner = nullptr;
};

}  // namespace fieldtest

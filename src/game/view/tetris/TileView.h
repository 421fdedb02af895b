#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/logic/tetris/ITile.h"

namespace Morvane {
class BaseBlockView;
}

namespace Morvane::Tetris::View {

/// One cell of the field: one unit wide, coloured free, occupied, or selected under a fitting shape.
/// Paints its own copy of its first child renderer's material, so cells colour independently.
class TileView : public engine::Component, public Logic::ITile {
  public:
    /// Grid coordinates (column, row); the cell stands at local (x (1 + spacing), 0, y (1 + spacing)).
    void Init(float x, float y, float spacing);

    engine::Vector2 Position() const override { return _position; }
    Logic::IFieldBlock* Block() const override;
    /// `block` must be a BaseBlockView (a bought block or a cover) or null.
    void SetBlock(Logic::IFieldBlock* block) override;
    void SelectTile() override;
    void ShowAvailability() override;

    BaseBlockView* BlockView() const { return _block.Get(); }
    /// The colour the cell shows now.
    engine::Color CurrentColor() const { return _material ? _material->GetColor() : _baseColor; }
    engine::Color BaseColor() const { return _baseColor; }

    // Set by the template.
    engine::Color occupiedColor{0.35f, 0.36f, 0.42f, 1};
    engine::Color selectedColor{0.45f, 0.85f, 0.45f, 1};

  protected:
    void Awake() override;

  private:
    engine::Vector2 _position;
    engine::Ref<engine::MeshRenderer> _mRenderer;
    std::shared_ptr<engine::Material> _material;
    engine::Color _baseColor = engine::Color::white();
    engine::Ref<BaseBlockView> _block;
};

}  // namespace Morvane::Tetris::View

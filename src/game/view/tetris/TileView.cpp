/*
 * Keeps one field cell's grid position, block and colour, painting a private material made in
 * Awake; changing the block does not repaint the cell, so ShowAvailability has to follow.
 */
#include "game/view/tetris/TileView.h"

#include <cassert>
#include <cstdio>

#include "engine/core/scene/GameObject.h"
#include "game/view/tetris/BaseBlockView.h"

namespace Morvane::Tetris::View {

void TileView::Awake() {
    _mRenderer = GetComponentInChildren<engine::MeshRenderer>(true);
    // Without a renderer or material, _material stays null and the colour methods do nothing.
    if (!_mRenderer || !_mRenderer->SharedMaterial()) return;
    _material = engine::Material::Copy(*_mRenderer->SharedMaterial());
    _mRenderer->SetMaterial(_material);
    _baseColor = _material->GetColor();
}

void TileView::Init(float x, float y, float spacing) {
    _position = {x, y};
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, " (%g;%g)", x, y);
    GetGameObject()->SetName(GetGameObject()->Name() + suffix);
    // With spacing 0.1, column 2 stands at 2 × 0.1 + 2 = 2.2.
    GetTransform()->SetLocalPosition({x * spacing + x, 0, y * spacing + y});
}

Logic::IFieldBlock* TileView::Block() const {
    return _block.Get();
}

void TileView::SetBlock(Logic::IFieldBlock* block) {
    auto* view = dynamic_cast<BaseBlockView*>(block);
    assert(view || !block);
    _block = view;
}

// An occupied cell ignores selection; ShowAvailability is what takes the selected colour off
// again.
void TileView::SelectTile() {
    if (IsFree() && _material) _material->SetColor(selectedColor);
}

void TileView::ShowAvailability() {
    if (_material) _material->SetColor(IsFree() ? _baseColor : occupiedColor);
}

}  // namespace Morvane::Tetris::View

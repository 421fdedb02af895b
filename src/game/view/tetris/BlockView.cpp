/*
 * Shows a shape and runs its BlockController each frame. Init may run many times on one view: the
 * first call makes the controller and its OnRemoved subscription, later ones reuse both.
 */
#include "game/view/tetris/BlockView.h"

#include <string>

#include "game/configs/tetris/BlockModel.h"

namespace Morvane::Tetris::View {

void BlockView::Init(std::shared_ptr<const Models::BlockModel> model) {
    BlockVariant* variant = nullptr;
    InitVariant(model.get(), variant);
    FitCollider(model.get());
    if (!_controller) {
        _controller =
            std::make_unique<Logic::BlockController>(GetTransform(), fieldMask, spawnMask, obstacleMask);
        _removedSubscription = _controller->OnRemoved.Subscribe(this, [this] { Destroy(); });
    }
    // Clears the state of the last use before the new shape goes in.
    _controller->Reset();
    _controller->SetVariant(variant);
    if (!variant || !model) return;
    variant->SetMaterial(model->BlockMaterial);
    variant->SetText("+" + std::to_string(model->Value), engine::Color::white());
}

void BlockView::Update() {
    if (!_controller) return;
    _controller->OnMouseHold(*this);
    _controller->OnMouseDown();
    // Asked after the press handlers, so a drag they start moves in this same frame.
    if (_controller->IsDragging()) _controller->Moving(*this);
    _controller->CheckRelease(*this);
}

void BlockView::Destroy() {
    ReturnOrDestroy();
}

void BlockView::OnDestroy() {
    _removedSubscription.Reset();
}

}  // namespace Morvane::Tetris::View

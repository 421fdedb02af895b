/*
 * Shared steps of the objects that lie on field cells: showing the child that matches a model,
 * sizing the press box to that model, and leaving play through the pool or by destruction.
 */
#include "game/view/tetris/BaseBlockView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/configs/tetris/BlockModel.h"

namespace Morvane {

void BaseBlockView::InitVariant(const Tetris::Models::BlockModel* model, BlockVariant*& variant) {
    variant = nullptr;
    for (auto& entry : variants) {
        const bool shown = entry.CompareModel(model);
        if (auto* child = entry.Transform.Get()) child->GetGameObject()->SetActive(shown);
        if (shown) variant = &entry;
    }
}

void BaseBlockView::ReturnOrDestroy() {
    if (IsPooled())
        ReturnToPool();
    else
        engine::Object::Destroy(GetGameObject());
}

void BaseBlockView::FitCollider(const Tetris::Models::BlockModel* model) {
    auto* collider = GetComponent<engine::BoxCollider>();
    if (!collider || !model) return;
    // The box is centred on the root, which stands on the central cell.
    float x = 0.5f, z = 0.5f;
    // The box is symmetric about the root, so the farthest cell on either side sets the width:
    // cells at x 0, 1 and 2 reach 2.5, which gives 5 pitches. A cell's y runs along z.
    for (const auto& cell : model->Checkpoints) {
        x = std::max(x, std::fabs(cell.x) + 0.5f);
        z = std::max(z, std::fabs(cell.y) + 0.5f);
    }
    collider->SetSize({x * 2 * cellPitch, collider->Size().y, z * 2 * cellPitch});
}

}  // namespace Morvane

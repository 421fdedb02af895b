#include "game/view/DebrisContainer.h"

namespace Morvane::View {

void DebrisContainer::Init(engine::Prefab<VoxelPartView> prefab, int poolSize, float lifetimeCap) {
    _lifetimeCap = lifetimeCap;
    _pool = std::make_unique<PoolingSystem::Pool<VoxelPartView>>(std::move(prefab), poolSize);
    _pool->Init(GetTransform());
}

VoxelPartView* DebrisContainer::Take() {
    if (!_pool) return nullptr;
    VoxelPartView* piece = _pool->GetItem();
    if (piece) piece->SetLifetimeCap(_lifetimeCap);
    return piece;
}

}  // namespace Morvane::View

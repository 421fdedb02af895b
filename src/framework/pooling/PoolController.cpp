/*
 * Builds every pool's items under one container object that Init makes; after Clear a pool hands
 * out nothing, though its objects remain in the scene.
 */
#include "framework/pooling/PoolController.h"

namespace PoolingSystem {

void PoolController::Init(engine::Transform* parent) {
    auto* t = engine::GameObject::Create(name + "_Container", parent)->GetTransform();
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    for (auto& pool : pools) pool.Init(t);
}

void PoolController::Clear() {
    for (auto& pool : pools) pool.Clear();
}

}  // namespace PoolingSystem

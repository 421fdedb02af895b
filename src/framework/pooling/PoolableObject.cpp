#include "framework/pooling/PoolableObject.h"

#include "engine/core/scene/GameObject.h"

namespace PoolingSystem {

void PoolableObject::ReturnToPool() {
    // A call, not a subscription: returning is frequent, and an event's raise copies its handlers.
    if (!_owner || !OnReturnToPool.HasSubscribers()) {
        if (_owner) _owner->TakeBack(this);
        OnReturnToPool.Raise(this);
        return;
    }
    auto life = Life();
    _owner->TakeBack(this);
    if (life->alive) OnReturnToPool.Raise(this);
}

void PoolableObject::OnSpawn() {
    if (!_parent) _parent = GetTransform()->Parent();
    GetGameObject()->SetActive(true);
}

void PoolableObject::OnDespawn() {
    GetGameObject()->SetActive(false);
    ResetParent();
}

void PoolableObject::ResetParent() {
    if (_parent) GetTransform()->SetParent(_parent.Get());
    GetTransform()->SetLocalPosition(engine::Vector3::zero());
}

}  // namespace PoolingSystem

#include "framework/pooling/PoolableObject.h"

#include <cmath>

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
    engine::Transform* t = GetTransform();
    if (engine::Transform* parent = _parent.Get(); parent && t->Parent() != parent) t->SetParent(parent);
    // One that never moved away stays as it is: setting the same place would only mark it moved.
    const engine::Vector3 p = t->LocalPosition();
    if (!(p == engine::Vector3::zero() && !std::signbit(p.x) && !std::signbit(p.y) && !std::signbit(p.z)))
        t->SetLocalPosition(engine::Vector3::zero());
}

}  // namespace PoolingSystem

#include "framework/pooling/PoolableObject.h"

#include "engine/core/scene/GameObject.h"

namespace PoolingSystem {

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

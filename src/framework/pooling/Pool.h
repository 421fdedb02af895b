#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Prefab.h"
#include "framework/pooling/PoolableObject.h"
#include "framework/utils/ClassName.h"

namespace PoolingSystem {

/// Copies of one template, made up front and reused. Items point back to this pool, so a pool stays
/// where it is: it can be neither copied nor moved (keep pools in a std::deque or behind a pointer).
template <class T = PoolableObject>
class Pool final : private ItemOwner {
  public:
    Pool() = default;
    ~Pool() {
        for (auto& item : _items)
            if (item && item->Owner() == this) item->SetOwner(nullptr);
    }
    Pool(engine::Prefab<T> prefab_, int poolSize_) : prefab(std::move(prefab_)), poolSize(poolSize_) {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    Pool(Pool&&) = delete;
    Pool& operator=(Pool&&) = delete;

    engine::Prefab<T> prefab;
    int poolSize = 0;  // 0 ... 300

    void Init(engine::Transform* globalContainer) {
        auto* go = engine::GameObject::Create(Utils::ClassName(prefab.Type()) + "_Pool", globalContainer);
        auto* t = go->GetTransform();
        t->SetLocalScale(engine::Vector3::one());
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalRotation(engine::Quaternion::identity());
        _container = t;
        for (int i = 0; i < poolSize; ++i) SpawnItem(i);
    }

    /// A free item, spawned; null after Clear or when the template builds nothing. Grows when empty.
    T* GetItem() {
        if (!_pool) return nullptr;
        for (;;) {
            if (_pool->empty()) SpawnItem(0);
            if (_pool->empty()) return nullptr;
            engine::Ref<T> item = std::move(_pool->back());
            _pool->pop_back();
            if (!item) continue;  // destroyed behind the pool's back
            item->OnSpawn();
            return item.Get();
        }
    }

    void ReturnItem(T* item) {
        if (!item) return;
        engine::Transform* t = item->GetTransform();
        if (engine::Transform* container = _container.Get(); t->Parent() != container) t->SetParent(container);
        if (_pool) _pool->push_back(item);
        item->OnDespawn();
    }

    /// Forgets the free items; the objects stay in the scene.
    void Clear() { _pool.reset(); }

    template <class U>
    bool CheckItemType() const {
        return prefab && prefab.Type() == std::type_index(typeid(U));
    }

    void SpawnItem(int number) {
        T* item = engine::Instantiate(prefab, _container.Get());
        if (!item) return;
        if (!_pool) _pool.emplace();
        _pool->push_back(item);
        item->GetGameObject()->SetName(item->GetGameObject()->Name() + " " + std::to_string(number));
        item->OnDespawn();
        item->SetOwner(this);
        _items.emplace_back(item);
    }

    size_t FreeCount() const { return _pool ? _pool->size() : 0; }
    engine::Transform* Container() const { return _container.Get(); }

  private:
    void TakeBack(PoolableObject* item) override { ReturnItem(static_cast<T*>(item)); }

    std::optional<std::vector<engine::Ref<T>>> _pool{std::in_place};  // gone after Clear
    engine::Ref<engine::Transform> _container;
    std::vector<engine::Ref<T>> _items;  // every item made, to let go of when the pool goes
};

}  // namespace PoolingSystem

#pragma once

#include <deque>
#include <string>

#include "framework/pooling/Pool.h"

namespace PoolingSystem {

/// A set of pools, keyed by the exact class of their templates.
class PoolController {
  public:
    std::string name;                        // names the container object
    std::deque<Pool<PoolableObject>> pools;  // a deque: growing it never moves a pool

    void Init(engine::Transform* parent);
    void Clear();

    template <class T>
    Pool<PoolableObject>* GetPool() {
        for (auto& p : pools)
            if (p.CheckItemType<T>()) return &p;
        return nullptr;
    }
    template <class T>
    T* GetFromPool() {
        auto* pool = GetPool<T>();
        return pool ? static_cast<T*>(pool->GetItem()) : nullptr;
    }
    template <class T>
    void ReturnToPool(T* item) {
        if (auto* pool = GetPool<T>()) pool->ReturnItem(item);
    }
};

}  // namespace PoolingSystem

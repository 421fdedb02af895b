/*
 * Forwards the component's start and end to its controllers, skipping null list entries.
 */
#include "framework/pooling/PoolManager.h"

namespace PoolingSystem {

void PoolManager::Awake() {
    for (auto& c : controllers)
        if (c) c->Init(parent.Get());
}

void PoolManager::OnDestroy() {
    for (auto& c : controllers)
        if (c) c->Clear();
}

}  // namespace PoolingSystem

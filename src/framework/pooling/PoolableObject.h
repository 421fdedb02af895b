#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Transform.h"

namespace PoolingSystem {

class PoolableObject;

/// A pool as the objects it made see it: the one that takes them back.
class ItemOwner {
  public:
    virtual void TakeBack(PoolableObject* item) = 0;

  protected:
    ~ItemOwner() = default;
};

/// A scene object that a pool hands out and takes back.
class PoolableObject : public engine::Component {
  public:
    /// Hands this object back to the pool that made it, then raises OnReturnToPool.
    void ReturnToPool();
    /// Made by a pool, or with someone listening for its return.
    bool IsPooled() const { return _owner || OnReturnToPool.HasSubscribers(); }
    /// Records the parent on the first spawn, then activates.
    virtual void OnSpawn();
    /// Deactivates and goes back under the recorded parent.
    virtual void OnDespawn();
    void ResetParent();
    /// Set by the pool that made this object, and cleared when that pool goes.
    void SetOwner(ItemOwner* owner) { _owner = owner; }
    const ItemOwner* Owner() const { return _owner; }

    engine::Event<PoolableObject*> OnReturnToPool;

  protected:
    engine::Ref<engine::Transform> _parent;

  private:
    ItemOwner* _owner = nullptr;
};

}  // namespace PoolingSystem

#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Transform.h"

namespace PoolingSystem {

/// A scene object that a pool hands out and takes back.
class PoolableObject : public engine::Component {
  public:
    /// Asks the owning pool to take this object back.
    void ReturnToPool() { OnReturnToPool.Raise(this); }
    /// Records the parent on the first spawn, then activates.
    virtual void OnSpawn();
    /// Deactivates and goes back under the recorded parent.
    virtual void OnDespawn();
    void ResetParent();

    engine::Event<PoolableObject*> OnReturnToPool;

  protected:
    engine::Ref<engine::Transform> _parent;
};

}  // namespace PoolingSystem

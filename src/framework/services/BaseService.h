#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/scene/Component.h"

namespace tamsel {

/// An application service on the boot scene, initialised once per boot by the bootstrap.
class BaseService : public engine::Component {
  public:
    using Callback = std::function<void(BaseService*, bool)>;

    /// Stores the callback; completes at once when `_immediateComplete` is set. Derived services call
    /// this first, do their work, then call InitComplete themselves.
    virtual void Init(Callback callbackComplete);
    bool IsComplete() const { return _isComplete; }

    engine::Event<> OnInitComplete;

    // Set by the scene builder.
    bool _immediateComplete = false;

  protected:
    void InitComplete(bool success);

    Callback _callbackComplete;

  private:
    bool _isComplete = false;
};

}  // namespace tamsel

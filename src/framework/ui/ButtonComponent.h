#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/Button.h"

namespace tamsel {

/// A behaviour for the button on its own object: OnClick runs on every click while enabled.
class ButtonComponent : public engine::Component {
  protected:
    void Awake() override { _btn = GetComponent<engine::Button>(); }
    void OnEnable() override {
        if (_btn) _subscription = _btn->OnClick.Subscribe(this, [this] { OnClick(); });
    }
    void OnDisable() override { _subscription.Reset(); }
    virtual void OnClick() = 0;

    engine::Ref<engine::Button> _btn;

  private:
    engine::ScopedSubscription _subscription;
};

}  // namespace tamsel

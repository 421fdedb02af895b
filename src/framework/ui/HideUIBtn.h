#pragma once

#include "framework/ui/ButtonComponent.h"
#include "framework/ui/UIService.h"

namespace tamsel {

/// Hides the screen it sits on.
class HideUIBtn : public ButtonComponent {
  protected:
    void OnClick() override { UIService::Hide(GetComponentInParent<BaseUI>()); }
};

}  // namespace tamsel

#pragma once

#include <string>

#include "framework/ui/ButtonComponent.h"
#include "framework/ui/UIService.h"

namespace tamsel {

/// Shows the screen named `_uiName`.
class ShowUIBtn : public ButtonComponent {
  public:
    std::string _uiName;

  protected:
    void OnClick() override { UIService::Show(_uiName, nullptr); }
};

}  // namespace tamsel

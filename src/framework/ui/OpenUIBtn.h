#pragma once

#include <string>

#include "framework/ui/ButtonComponent.h"
#include "framework/ui/UIService.h"

namespace tamsel {

/// Opens the screen whose class is named `_name`.
class OpenUIBtn : public ButtonComponent {
  public:
    std::string _name;

  protected:
    void OnClick() override { UIService::Show(UIService::GetUI(_name), nullptr); }
};

}  // namespace tamsel

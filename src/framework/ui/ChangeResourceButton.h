/*
 * Turns a click into one change request to the resources service, which is bound in Start. Clicks
 * before that, or with no service found, do nothing.
 */
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/injector/InjectService.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/ButtonComponent.h"

namespace tamsel {

/// Adds `_value` of `_resourceId` on each click.
class ChangeResourceButton : public ButtonComponent, public IInjectable {
  public:
    std::string _resourceId;
    // Handed to the service unchanged on each click, sign included.
    int _value = 0;

    void InjectFields() override { InjectService::Fill(_resourcesService); }

  protected:
    void Start() override { InjectService::BindFields(this); }
    void OnClick() override {
        if (_resourcesService) _resourcesService->ChangeResource(_resourceId, _value, nullptr);
    }

    engine::Ref<ResourcesService> _resourcesService;
};

}  // namespace tamsel

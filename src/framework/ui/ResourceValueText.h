#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Transform.h"
#include "framework/injector/InjectField.h"
#include "framework/injector/InjectService.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/UniversalText.h"

namespace tamsel {

/// Shows the current amount of one resource and follows its updates while enabled.
class ResourceValueText : public engine::Component, public IInjectable {
  public:
    /// Shows `resourceId` from now on.
    void Init(const std::string& resourceId);
    /// Shows the service's current amount (0 when it has none); nothing without a service.
    void Refresh();
    /// The amount through `_format` (a "{0}"-style number format) or the default number text.
    void SetValue(double value);

    void InjectFields() override { InjectService::Fill(_resourcesService); }

    // Set by the scene builder.
    std::string _resourceId;
    std::string _format;
    bool _updateFromEvent = true;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Subscribe();
    void OnUserUpdate(const std::string& id, double value, engine::Transform* from);

    engine::Ref<ResourcesService> _resourcesService;
    engine::Ref<UniversalText> _txt;
    engine::Subscription _subscription;
};

}  // namespace tamsel

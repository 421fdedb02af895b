#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/core/tween/Tween.h"
#include "engine/core/ui/CanvasGroup.h"
#include "framework/pooling/PoolableObject.h"
#include "framework/ui/TextWithIcon.h"
#include "framework/ui/UniversalText.h"

namespace Morvane::UI {

/// A number that rises from where a reward was paid and fades out, then goes back to its pool.
class FlyResourceView : public PoolingSystem::PoolableObject {
  public:
    void Init(const std::string& resourceId, float value);
    /// Starts the flight at `position`, in the local coordinates of the screen's rect.
    void Show(engine::Vector2 position);
    /// End of the flight: back to the pool.
    void OnShowComplete();
    const std::string& ResourceId() const { return _resourceId; }
    void OnDespawn() override;

    // Set by the template.
    engine::Ref<tamsel::UniversalText> _valueText;
    engine::Ref<tamsel::TextWithIcon> _textWithIcon;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    /// Canvas units risen over the flight.
    float _rise = 140;
    /// Seconds of the flight, in unscaled time.
    float _duration = 0.9f;

  protected:
    void OnDestroy() override;

  private:
    std::string _resourceId;
    engine::Tween _move;
    engine::Tween _fade;
};

}  // namespace Morvane::UI

#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"

namespace tamsel {
class ResourcesService;
}
namespace Morvane::Logic {
class Xp;
}

namespace Morvane::UI {

/// The experience bar of the in-level screen: a fill that grows upwards and a "{0}/{1}" label.
class XpView : public engine::Component {
  public:
    static constexpr const char* FORMAT = "{0}/{1}";

    /// Follows `xp` from now on and connects it to the service, which reports its state at once.
    void Init(Logic::Xp* xp, tamsel::ResourcesService* resourcesService);
    /// Fill height for `count` of `maxCount`, clamped to the bar: empty for a zero maximum.
    static std::string FormatLabel(int count, int maxCount);
    static float FillHeight(float fullHeight, int count, int maxCount);

    // Set by the screen's template. The fill has fixed anchors and its bottom as pivot; its height
    // when created is the full bar.
    engine::Ref<engine::RectTransform> _fillRt;
    engine::Ref<engine::Text> _countText;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnChange(int count, int maxCount);
    void Unbind();

    Logic::Xp* _xp = nullptr;  // owned by the level; the subscription is dropped with it
    float _fillMaxHeight = 0;
    engine::Vector2 _currentFillSize;
    engine::Subscription _subscription;
};

}  // namespace Morvane::UI

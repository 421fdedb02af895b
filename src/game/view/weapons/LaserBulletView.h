#pragma once

#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "engine/render/LineRenderer.h"

namespace Morvane::View {

/// The laser beam: a line between two markers whose far end stops just short of the first
/// surface on `_layerMask` between them.
class LaserBulletView : public engine::Component {
  public:
    static constexpr float SURFACE_GAP = 0.3f;  // units the far end stays in front of a surface

    void Show();
    void Hide();
    bool IsShown() const;
    void Refresh(engine::Vector3 start, engine::Vector3 finish);
    engine::Vector3 Finish() const;

    // Set by the template.
    engine::LineRenderer* _lineRenderer = nullptr;
    engine::Transform* _startTr = nullptr;
    engine::Transform* _finishTr = nullptr;
    int _layerMask = 0;

  protected:
    void Update() override;
};

}  // namespace Morvane::View

#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "game/view/CameraFit.h"
#include "game/view/CameraShake.h"

namespace Morvane::View {

/// Keeps the camera on its object framing a level's content: fitted when built and again whenever the
/// screen changes size. A camera shake slides it off that framed pose and back; it stands exactly on
/// the framed pose whenever it does not shake, and while play is paused.
class CameraFraming : public engine::Component {
  public:
    /// What must show, in the space of the camera's parent.
    std::vector<engine::Vector3> points;
    /// The tuned local pose the fit starts from; only its rotation stays as it is.
    CameraFit::Pose pose;
    ScreenMargins margins;

    /// Fits for the screen's current size and moves the camera there.
    void Refit();
    /// The fitted local position, without the shake.
    engine::Vector3 FramedPosition() const { return _framed; }
    const CameraShake& Shake() const { return _shake; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void Place();

    int _width = 0;
    int _height = 0;
    engine::Vector3 _framed;
    CameraShake _shake;
    engine::ScopedSubscription _shakeSubscription;
};

}  // namespace Morvane::View

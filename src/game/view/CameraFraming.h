#pragma once

#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "game/view/CameraFit.h"

namespace Morvane::View {

/// Keeps the camera on its object framing a level's content: fitted when built and again whenever the
/// screen changes size.
class CameraFraming : public engine::Component {
  public:
    /// What must show, in the space of the camera's parent.
    std::vector<engine::Vector3> points;
    /// The tuned local pose the fit starts from; only its rotation stays as it is.
    CameraFit::Pose pose;
    ScreenMargins margins;

    /// Fits for the screen's current size and moves the camera there.
    void Refit();

  protected:
    void LateUpdate() override;

  private:
    int _width = 0;
    int _height = 0;
};

}  // namespace Morvane::View

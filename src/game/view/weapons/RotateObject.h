#pragma once

#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"

namespace Morvane::View {

/// Spins its object: the local rotation angles grow by the speed (degrees a second per local axis).
class RotateObject : public engine::Component {
  public:
    void SetSpeed(engine::Vector3 rotateSpeed) { _rotateSpeed = rotateSpeed; }
    engine::Vector3 Speed() const { return _rotateSpeed; }

    // Set by the template.
    engine::Vector3 _rotateSpeed;

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Vector3 _angles;  // kept here: reading Euler angles back from a rotation is ambiguous
};

}  // namespace Morvane::View

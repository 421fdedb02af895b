#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere of `Radius` (local units) around the collider's centre; the largest axis of the
/// world scale scales it. A sphere's collision margin is its radius, whatever Margin says.
class SphereCollider : public Collider {
  public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

  protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

  private:
    float _radius = 0.5f;
};

}  // namespace engine

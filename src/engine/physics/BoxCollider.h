#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An oriented box of `Size` (full extents, local units) around the collider's centre.
class BoxCollider : public Collider {
  public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

  protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

  private:
    Vector3 _size = Vector3::one();
};

}  // namespace engine

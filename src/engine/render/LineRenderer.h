#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

/// A strip through two or more points, always turned towards the camera; a beam. Width and colour
/// blend from the start to the end along the strip. Points are in world space unless
/// UseWorldSpace is off, then in the transform's space. The material's main texture and colour
/// apply when there is one; it is always drawn unlit.
class LineRenderer : public Component {
  public:
    static const std::vector<LineRenderer*>& All() { return RenderRegistry<LineRenderer>::All(); }

    int PositionCount() const { return int(_positions.size()); }
    /// Grows with copies of the last point (or the origin) and shrinks from the end.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    /// Ignored outside 0 .. PositionCount() - 1.
    void SetPosition(int index, Vector3 p);
    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> points) { _positions = std::move(points); }

    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float w) { _startWidth = w; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float w) { _endWidth = w; }
    void SetWidth(float w) { _startWidth = _endWidth = w; }
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color c) { _startColor = c; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color c) { _endColor = c; }
    bool UseWorldSpace() const { return _worldSpace; }
    void SetUseWorldSpace(bool v) { _worldSpace = v; }
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> m) { _material = std::move(m); }

    /// The points in world space.
    std::vector<Vector3> WorldPositions() const;

  protected:
    void OnEnable() override { RenderRegistry<LineRenderer>::Add(this, _registrySlot); }
    void OnDisable() override { RenderRegistry<LineRenderer>::Remove(_registrySlot); }
    void OnDestroy() override { RenderRegistry<LineRenderer>::Remove(_registrySlot); }

  private:
    friend class RenderRegistry<LineRenderer>;
    std::vector<Vector3> _positions{Vector3::zero(), Vector3::forward()};
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _startColor = Color::white();
    Color _endColor = Color::white();
    bool _worldSpace = true;
    std::shared_ptr<Material> _material;
    size_t _registrySlot = RenderRegistry<LineRenderer>::NONE;
};

}  // namespace engine

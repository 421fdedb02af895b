/*
 * Edits the strip's points by index, ignoring writes out of range and reading the origin there,
 * and returns them in world space.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/scene/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) count = 0;
    // Copied before the resize, which may move the storage; growing from 2 points to 4 appends the
    // second point twice.
    Vector3 fill = _positions.empty() ? Vector3::zero() : _positions.back();
    _positions.resize(size_t(count), fill);
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? _positions[size_t(index)] : Vector3::zero();
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < PositionCount()) _positions[size_t(index)] = p;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (_worldSpace) return _positions;
    std::vector<Vector3> out;
    out.reserve(_positions.size());
    for (auto& p : _positions) out.push_back(GetTransform()->TransformPoint(p));
    return out;
}

}  // namespace engine

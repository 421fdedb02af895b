/*
 * Keeps a UI element's anchors, pivot, anchored position and size in step with the local position
 * of the transform hierarchy. Setters store a value and derive the local position from it; changes
 * that can alter the rect also run down through LayoutChanged, because child elements are placed
 * from their parent's rect. OnTransformChanged works the other way and turns an outside write into
 * an anchored position. Rects are not stored but worked out up the chain of parents, after GetRect
 * has refreshed the root canvas.
 */
#include "engine/core/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Canvas.h"

namespace engine {

void RectTransform::SetAnchorMin(Vector2 v) {
    _anchorMin = v;
    LayoutChanged();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    _anchorMax = v;
    LayoutChanged();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    LayoutChanged();
}
void RectTransform::SetPivot(Vector2 v) {
    _pivot = v;
    LayoutChanged();
}
// Moving the element leaves its own rect unchanged, so the children need no new layout.
void RectTransform::SetAnchoredPosition(Vector2 v) {
    _anchoredPosition = v;
    ApplyLocalPosition();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == _sizeDelta) return;
    _sizeDelta = v;
    LayoutChanged();
}

Vector2 RectTransform::OffsetMin() const {
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}
Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}

// Moves the lower-left corner while OffsetMax stays put. With pivot 0.5, position 0 and size 100,
// going from -50 to -30 gives d = 20, position 10 and size 80, so the upper offset is still 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - OffsetMin();
    _anchoredPosition += Vector2::Scale(d, Vector2::one() - _pivot);
    _sizeDelta -= d;
    LayoutChanged();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - OffsetMax();
    _anchoredPosition += Vector2::Scale(d, _pivot);
    _sizeDelta += d;
    LayoutChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // ParentRect does not refresh the canvas itself, so a stale parent size would go into the
    // result.
    RefreshCanvas();
    Vector2 parent = ParentRect().size();
    Vector2 sd = _sizeDelta;
    if (axis == Axis::Horizontal)
        sd.x = size - parent.x * (_anchorMax.x - _anchorMin.x);
    else
        sd.y = size - parent.y * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(sd);
}

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(Parent())) return p->ComputeRect();
    return {};
}

Rect RectTransform::ComputeRect() const {
    Vector2 parent = ParentRect().size();
    Vector2 size = Vector2::Scale(parent, _anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    Vector2 a = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parent.position() + Vector2::Scale(parent.size(), a);
}

Rect RectTransform::GetRect() const {
    RefreshCanvas();
    return ComputeRect();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
            Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const Matrix4x4& m = LocalToWorldMatrix();
    for (auto& c : corners) c = m.MultiplyPoint3x4(c);
    return corners;
}

Rect RectTransform::GetScreenRect() const {
    auto corners = GetWorldCorners();
    Canvas* canvas = GetCanvas();
    Camera* cam = canvas ? canvas->RootCanvas()->EventCamera() : nullptr;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        Vector3 s = cam ? cam->WorldToScreenPoint(corners[i]) : corners[i];
        // The first corner seeds the bounds, so the initial zeros never widen them.
        x0 = i ? std::min(x0, s.x) : s.x;
        x1 = i ? std::max(x1, s.x) : s.x;
        y0 = i ? std::min(y0, s.y) : s.y;
        y1 = i ? std::max(y1, s.y) : s.y;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Canvas* RectTransform::GetCanvas() const {
    for (const Transform* t = this; t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

void RectTransform::RefreshCanvas() const {
    Canvas* root = nullptr;
    for (const Transform* t = this; t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) root = c;
    if (root) root->UpdateLayout();
}

void RectTransform::ApplyLocalPosition() {
    Vector3 local = LocalPosition();
    Vector2 target = AnchorReference() + _anchoredPosition;
    Vector3 wanted{target.x, target.y, local.z};
    // Both records are set before the write and even when nothing moves, since OnTransformChanged
    // compares against them to recognise outside changes. The _applying flag makes it ignore this
    // class's own write.
    _appliedParent = Parent();
    _appliedLocal = wanted;
    if (wanted == local) return;
    _applying = true;
    SetLocalPosition(wanted);
    _applying = false;
}

void RectTransform::LayoutChanged() {
    ApplyLocalPosition();
    for (auto* child : Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->LayoutChanged();
}

void RectTransform::Awake() {
    LayoutChanged();
}

void RectTransform::OnTransformChanged() {
    if (_applying) return;
    Vector3 local = LocalPosition();
    bool reparented = Parent() != _appliedParent;
    if (local != _appliedLocal) {
        // Someone wrote the local position (or re-parented keeping the world pose): it wins.
        _anchoredPosition = Vector2(local.x, local.y) - AnchorReference();
        _appliedLocal = local;
        _appliedParent = Parent();
        if (reparented)
            for (auto* child : Children())
                if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->LayoutChanged();
    } else if (reparented) {
        // The local position was kept across the re-parenting, so here the anchored position wins
        // and the local one is derived again.
        LayoutChanged();
    }
}

}  // namespace engine

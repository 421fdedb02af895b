#pragma once

#include <array>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Transform.h"

namespace engine {

class Canvas;

/// Transform of a UI element: anchors, pivot, anchored position and size inside its parent's rect.
/// The element's corners are the parent's rect interpolated by the anchors, plus the offsets; the
/// anchored position is the pivot's distance from the anchors' reference point. All lengths are in
/// the canvas's units (screen pixels divided by the canvas scale). The local position of the
/// transform follows the anchored position, and writing the local position moves the anchored one.
class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    /// Normalised point of the own rect that the position and rotation refer to.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v);
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v);
    /// Size beyond the distance between the anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v);
    /// Lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);
    /// Makes the rect `size` long along `axis`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The own rect in local space, relative to the pivot.
    engine::Rect GetRect() const;
    /// Corners in local space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    /// Bounding rect of the element on the screen, in pixels, as its canvas shows it.
    engine::Rect GetScreenRect() const;

    /// Nearest enabled canvas on this object or above it.
    Canvas* GetCanvas() const;

  protected:
    void Awake() override;
    void OnTransformChanged() override;

  private:
    friend class Canvas;

    /// The rect without first bringing a screen-driven canvas up to date.
    engine::Rect ComputeRect() const;
    engine::Rect ParentRect() const;
    Vector2 AnchorReference() const;
    /// Brings the root canvas above up to date with the screen.
    void RefreshCanvas() const;
    /// Moves the local position to where the anchored position says.
    void ApplyLocalPosition();
    /// Re-lays out this element and every element below it.
    void LayoutChanged();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    Vector3 _appliedLocal;                // local position as last written or seen by this class
    Transform* _appliedParent = nullptr;  // parent at that time
    bool _applying = false;
};

}  // namespace engine

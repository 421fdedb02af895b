#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/Component.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// How a screen-space canvas turns screen pixels into its own units.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// How ScaleWithScreenSize picks its factor from the width and height ratios of screen to reference.
/// Expand takes the smaller ratio: the whole reference stays inside the screen and the canvas grows
/// beyond it in the other direction.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

/// Root of a UI tree. A root canvas in a screen-space mode drives its own RectTransform: it covers
/// the screen (overlay) or the camera's view at PlaneDistance (camera mode), `ScaleFactor` pixels per
/// canvas unit. In overlay mode world coordinates are screen pixels. A canvas below another one only
/// groups its elements, and may override the sorting order.
class Canvas : public Component {
  public:
    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode m) { _renderMode = m; }
    /// The camera of a camera-mode canvas (without one it behaves as overlay), or the event
    /// camera of a world-space canvas (the main camera when null).
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* c) { _worldCamera = c; }
    /// Distance of a camera-mode canvas in front of its camera, in world units.
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float d) { _planeDistance = d; }

    /// Canvases draw in increasing order; the last drawn receives the pointer first.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// For a nested canvas: use its own sorting order instead of its root's.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool v) { _overrideSorting = v; }

    CanvasScaleMode ScaleMode() const { return _scaleMode; }
    void SetScaleMode(CanvasScaleMode m) { _scaleMode = m; }
    /// Design size in canvas units for ScaleWithScreenSize.
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 r) { _referenceResolution = r; }
    ScreenMatchMode MatchMode() const { return _matchMode; }
    void SetMatchMode(ScreenMatchMode m) { _matchMode = m; }
    /// With MatchWidthOrHeight: 0 scales by the width ratio, 1 by the height ratio, between them a
    /// logarithmic blend.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float m) { _matchWidthOrHeight = m; }
    /// Pixels per canvas unit now in force (of the root canvas for a nested one).
    float ScaleFactor() const;
    /// The factor for ConstantPixelSize.
    void SetScaleFactor(float f) { _constantScaleFactor = f; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    /// The sorting order that applies to this canvas's elements.
    int EffectiveSortingOrder() const;
    /// Camera that turns screen points into this canvas's space; null for overlay.
    Camera* EventCamera() const;
    RectTransform* GetRectTransform() const;

    /// Brings a root screen-space canvas's rect up to date with the screen and its camera.
    void UpdateLayout();
    /// Updates every enabled root canvas. The UI event system does this each frame.
    static void ForceUpdateCanvases();
    /// Enabled canvases in the order they were enabled.
    static const std::vector<Canvas*>& ActiveCanvases();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    float ComputeScaleFactor(Vector2 pixels) const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    CanvasScaleMode _scaleMode = CanvasScaleMode::ConstantPixelSize;
    Vector2 _referenceResolution{800, 600};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0;
    float _constantScaleFactor = 1;
    float _appliedScaleFactor = 1;
    bool _updating = false;
};

}  // namespace engine

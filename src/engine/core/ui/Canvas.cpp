/*
 * Keeps a list of enabled canvases and fits root screen-space canvases to the screen or their
 * camera's view. OnEnable lists a canvas and lays it out at once; ForceUpdateCanvases repeats the
 * layout for the roots. UpdateLayout stores the scale factor it applied, which nested canvases
 * read through their root. Root, sorting order and event camera are not cached but found by
 * walking up the parents on each call.
 */
#include "engine/core/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::ActiveCanvases() {
    return Registry();
}

void Canvas::ForceUpdateCanvases() {
    // Works on a copy, so the loop's iterators stay valid if a canvas is enabled or disabled
    // during a layout.
    auto list = Registry();
    for (auto* c : list)
        if (c->IsRootCanvas()) c->UpdateLayout();
}

void Canvas::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    EventSystem::Wake();
    UpdateLayout();
}
void Canvas::OnDisable() {
    std::erase(Registry(), this);
}
void Canvas::OnDestroy() {
    std::erase(Registry(), this);
}

RectTransform* Canvas::GetRectTransform() const {
    return GetGameObject()->GetRectTransform();
}

bool Canvas::IsRootCanvas() const {
    // A disabled canvas above does not count, so disabling a parent canvas can make this one a
    // root.
    for (const Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    // Goes on to the top instead of stopping at the first match, so the outermost enabled canvas
    // wins.
    for (const Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) root = c;
    return const_cast<Canvas*>(root);
}

int Canvas::EffectiveSortingOrder() const {
    if (_overrideSorting || IsRootCanvas()) return _sortingOrder;
    // The nearest canvas above that overrides sorting, or else the root, decides. Under a root of
    // order 1 and an overriding canvas of order 5, a plain nested canvas gets 5.
    for (const Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled())
            if (c->_overrideSorting || c->IsRootCanvas()) return c->_sortingOrder;
    return _sortingOrder;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    switch (root->_renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->_worldCamera.Get();
        case RenderMode::WorldSpace:
            return root->_worldCamera ? root->_worldCamera.Get() : Camera::Main();
    }
    return nullptr;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    // Recurses one step at most, since the root's own root is itself.
    return root == this ? _appliedScaleFactor : root->ScaleFactor();
}

float Canvas::ComputeScaleFactor(Vector2 pixels) const {
    if (_scaleMode == CanvasScaleMode::ConstantPixelSize)
        return _constantScaleFactor > 0 ? _constantScaleFactor : 1;
    // Guards the divisions and logarithms below against zero or negative sizes.
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || pixels.x <= 0 || pixels.y <= 0)
        return 1;
    if (_matchMode == ScreenMatchMode::Expand)
        return std::min(pixels.x / _referenceResolution.x, pixels.y / _referenceResolution.y);
    // Blending logarithms treats doubling and halving as equal and opposite. For 1600 x 600
    // pixels, reference 800 x 600 and match 0.5, the logs are 1 and 0, giving 2^0.5, about 1.41;
    // Expand would give 1.
    float logW = std::log2(pixels.x / _referenceResolution.x);
    float logH = std::log2(pixels.y / _referenceResolution.y);
    return std::exp2(Mathf::Lerp(logW, logH, _matchWidthOrHeight));
}

void Canvas::UpdateLayout() {
    RectTransform* rt = GetRectTransform();
    // `_updating` stops a nested call, should the changes below lead back here.
    if (!rt || _updating || !IsRootCanvas() || _renderMode == RenderMode::WorldSpace) return;
    _updating = true;
    Camera* cam = _renderMode == RenderMode::ScreenSpaceCamera ? _worldCamera.Get() : nullptr;
    Rect pixels = cam ? cam->PixelRect() : Rect(0, 0, float(Screen::Width()), float(Screen::Height()));
    float scale = ComputeScaleFactor(pixels.size());
    _appliedScaleFactor = scale;

    Vector3 position{pixels.x + pixels.width / 2, pixels.y + pixels.height / 2, 0};
    Quaternion rotation = Quaternion::identity();
    float worldPerUnit = scale;  // overlay: one canvas unit is `scale` pixels, and world units are pixels
    if (cam) {
        Transform* ct = cam->GetTransform();
        position = ct->Position() + ct->Forward() * _planeDistance;
        rotation = ct->Rotation();
        // Height of the camera's view in world units, at the plane's distance for a perspective
        // camera.
        float viewHeight = cam->Orthographic()
                               ? 2 * cam->OrthographicSize()
                               : 2 * _planeDistance * std::tan(cam->FieldOfView() * Mathf::Deg2Rad * 0.5f);
        // A view 10 units high over 1000 pixels at scale 2 gives 0.02 world units per canvas unit.
        worldPerUnit = pixels.height > 0 ? viewHeight / pixels.height * scale : 1;
    }
    // With both anchors at one point the size delta is the full size, and the centred pivot
    // matches `position`, the middle of the view.
    if (rt->AnchorMin() != Vector2::zero() || rt->AnchorMax() != Vector2::zero())
        rt->SetAnchors(Vector2::zero(), Vector2::zero());
    if (rt->Pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(scale > 0 ? pixels.size() / scale : pixels.size());
    Vector3 s{worldPerUnit, worldPerUnit, worldPerUnit};
    if (rt->LocalScale() != s) rt->SetLocalScale(s);
    // The absolute value is needed because q and -q are the same rotation. Small differences are
    // skipped, so a canvas already in place is not moved again.
    if (std::fabs(Quaternion::Dot(rt->Rotation(), rotation)) < 1 - 1e-7f) rt->SetRotation(rotation);
    if ((rt->Position() - position).sqrMagnitude() > 1e-8f) rt->SetPosition(position);
    _updating = false;
}

}  // namespace engine

/*
 * Maps screen points into rect-local or world space and relates canvas units to screen pixels. The
 * functions that work on the component's own rect go through RectTransform, whose null result
 * covers both a missing component and a transform of another kind, so they return a default value
 * instead of dereferencing it. The two world conversions ignore their component argument and
 * depend on the main camera alone.
 */
#include "framework/extensions/ComponentExtensions.h"

#include "engine/core/Screen.h"
#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/RectTransformUtility.h"

namespace tamsel {

engine::RectTransform* ComponentExtensions::RectTransform(const engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->GetTransform()) : nullptr;
}

engine::Vector2 ComponentExtensions::ConvertScreenPosToRectTransform(const engine::Component* component,
                                                                     engine::Vector2 screenPos,
                                                                     const engine::Camera* camera) {
    engine::RectTransform* rt = RectTransform(component);
    if (!rt) return {};
    engine::Vector2 local;
    const engine::Camera* cam = camera ? camera : engine::Camera::Main();
    // A failed conversion returns the same value as a hit on the local origin, so the result alone
    // does not tell the two apart.
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPos, cam, local))
        return {};
    return local;
}

engine::Vector2 ComponentExtensions::ConvertScreenPosTo2DWorldPos(const engine::Component*,
                                                                  engine::Vector2 screenPos) {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return screenPos;
    engine::Vector3 w = cam->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
    return {w.x, w.y};
}

engine::Vector3 ComponentExtensions::ConvertScreenPosToWorldPos(const engine::Component*,
                                                                engine::Vector2 screenPos) {
    engine::Vector3 screen{screenPos.x, 0, screenPos.y};
    engine::Camera* cam = engine::Camera::Main();
    return cam ? cam->ScreenToWorldPoint(screen) : screen;
}

bool ComponentExtensions::ContainsPos(const engine::Component* component, engine::Vector2 pos) {
    engine::RectTransform* rt = RectTransform(component);
    if (!rt) return false;
    engine::Rect r = rt->GetRect();
    engine::Vector2 p = rt->Pivot();
    float w = r.width, h = r.height;
    // The pivot is the local origin, so a width of 100 with pivot x 0.25 accepts x from -25 up to,
    // but not including, 75.
    return -p.x * w <= pos.x && pos.x < w - p.x * w && -p.y * h <= pos.y && pos.y < h - p.y * h;
}

float ComponentExtensions::CanvasScaleRatio(const engine::Component* component) {
    engine::Canvas* canvas = component ? component->GetComponentInParent<engine::Canvas>() : nullptr;
    engine::RectTransform* rt = canvas ? canvas->GetRectTransform() : nullptr;
    if (!rt || engine::Screen::Height() <= 0) return 1;
    // A canvas rect 1080 high on a 2160-pixel screen gives 0.5; multiplying a pixel length by the
    // ratio gives canvas units.
    return rt->GetRect().height / float(engine::Screen::Height());
}

}  // namespace tamsel

/*
 * Compares the device's safe area and screen size with those last applied and re-anchors the rect
 * when they differ. Start applies once and then launches the inherited watch, whose reports force
 * another pass.
 */
#include "framework/ui/SafeArea.h"

#include "engine/core/Screen.h"
#include "engine/core/scene/GameObject.h"

namespace tamsel {

void SafeArea::Start() {
    // Must precede Refresh: ApplySafeArea records the area even without a rect, and an unchanged
    // area is not applied again.
    _rt = GetGameObject()->GetRectTransform();
    Refresh();
    OrientationChanger::Start();
}

void SafeArea::Refresh() {
    engine::Rect safe = engine::Screen::SafeArea();
    if (safe != _lastSafeArea || engine::Screen::Width() != _lastWidth ||
        engine::Screen::Height() != _lastHeight)
        ApplySafeArea(safe);
}

void SafeArea::ApplySafeArea(engine::Rect r) {
    _lastSafeArea = r;
    Rect = r;
    _lastWidth = engine::Screen::Width();
    _lastHeight = engine::Screen::Height();
    float w = float(_lastWidth), h = float(_lastHeight);
    engine::RectTransform* rt = _rt.Get();
    if (!rt || w <= 0 || h <= 0) return;
    // Pixels become fractions of the screen: on 1000 x 2000, an area at (0, 100) sized 1000 x 1800
    // gives anchors (0, 0.05) and (1, 0.95).
    rt->SetAnchors({r.x / w, r.y / h}, {(r.x + r.width) / w, (r.y + r.height) / h});
}

void SafeArea::ChangeOrientation(const OrientationParams&) {
    _lastSafeArea = engine::Rect{};
    Refresh();
}

}  // namespace tamsel

#include "framework/ui/SafeArea.h"

#include "engine/core/Screen.h"
#include "engine/core/scene/GameObject.h"

namespace tamsel {

void SafeArea::Start() {
    _rt = GetGameObject()->GetRectTransform();
    Refresh();
    OrientationChanger::Start();
}

void SafeArea::Refresh() {
    engine::Rect safe = engine::Screen::SafeArea();
    if (safe != _lastSafeArea) ApplySafeArea(safe);
}

void SafeArea::ApplySafeArea(engine::Rect r) {
    _lastSafeArea = r;
    Rect = r;
    float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    engine::RectTransform* rt = _rt.Get();
    if (!rt || w <= 0 || h <= 0) return;
    rt->SetAnchors({r.x / w, r.y / h}, {(r.x + r.width) / w, (r.y + r.height) / h});
}

void SafeArea::ChangeOrientation(const OrientationParams&) {
    _lastSafeArea = engine::Rect{};
    Refresh();
}

}  // namespace tamsel

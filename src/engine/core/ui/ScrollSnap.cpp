/*
 * Scrolls by moving the content's x: page i sits at i times the page width, so the content at
 * minus that offset shows it. Setup collects and places the pages and must run before the paging
 * and drag methods have any effect; Start does this unless a caller already has. Drags move the
 * content directly, and their end goes through GoToPage, which either tweens or jumps. LateUpdate
 * then sets each page's visibility from the resulting position.
 */
#include "engine/core/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Tweens.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/PointerEventData.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

void ScrollSnap::Start() {
    if (!_setUp) Setup();
}

void ScrollSnap::LateUpdate() {
    if (_setUp && std::fabs(PageWidth() - _setUpWidth) > 0.01f) Setup();
    ShowVisiblePages();
}

void ScrollSnap::ShowVisiblePages() {
    float width = PageWidth();
    for (size_t i = 0; i < _pages.size(); ++i) {
        auto* page = _pages[i].Get();
        if (!page) continue;
        float x = page->AnchoredPosition().x + ContentX();
        // At width 100 the centred page has x = 0 and shows, while its neighbour at 100 fails
        // against 99.5; the half unit keeps rounding from showing it.
        bool visible = std::fabs(x) < width - 0.5f;
        auto* group = page->GetGameObject()->GetComponent<CanvasGroup>();
        if (!group) group = page->GetGameObject()->AddComponent<CanvasGroup>();
        group->SetAlpha(visible ? 1.0f : 0.0f);
        group->SetInteractable(visible);
        group->SetBlocksRaycasts(visible);
    }
}

void ScrollSnap::OnDestroy() {
    // The tween's callbacks capture this object, so they must not outlive it.
    _snap.Kill();
}

float ScrollSnap::PageWidth() const {
    auto* own = GetGameObject()->GetRectTransform();
    return own ? own->GetRect().width : 0;
}

float ScrollSnap::ContentX() const {
    return Content ? Content->AnchoredPosition().x : 0;
}

void ScrollSnap::SetContentX(float x) {
    if (!Content) return;
    Vector2 p = Content->AnchoredPosition();
    Content->SetAnchoredPosition({x, p.y});
}

void ScrollSnap::Setup() {
    _setUp = true;
    _pages.clear();
    if (!Content) return;
    float width = PageWidth();
    _setUpWidth = width;
    int index = 0;
    for (int i = 0; i < Content->ChildCount(); ++i) {
        auto* go = Content->GetChild(i)->GetGameObject();
        auto* page = go->GetRectTransform();
        if (!go->ActiveSelf() || !page) continue;
        page->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        page->SetAnchoredPosition({width * static_cast<float>(index), page->AnchoredPosition().y});
        _pages.emplace_back(page);
        // Counts only accepted pages, so a skipped child leaves no gap.
        ++index;
    }
    Content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The inner max keeps the upper bound from falling below 0 when there are no pages.
    _current = std::clamp(_current, 0, std::max(0, PageCount() - 1));
    // The page is already clamped, so GoToPage sees no change and raises no event, even if fewer
    // pages moved the current one.
    GoToPage(_current, false);
    ShowVisiblePages();
}

void ScrollSnap::GoToPage(int index, bool animate) {
    _snap.Kill();
    if (_pages.empty()) return;
    index = std::clamp(index, 0, PageCount() - 1);
    bool changed = index != _current;
    // Takes effect at once, so CurrentPage and the event report the destination while the tween is
    // still running.
    _current = index;
    float target = -PageWidth() * static_cast<float>(index);
    if (animate && SnapDuration > 0) {
        _snap = Tweens::Float([this] { return ContentX(); }, [this](float x) { SetContentX(x); }, target,
                              SnapDuration)
                    .SetUpdate(true)
                    .SetTarget(this);
    } else {
        SetContentX(target);
    }
    if (changed) OnPageChanged.Raise(index);
}

void ScrollSnap::OnBeginDrag(PointerEventData&) {
    if (_pages.empty()) return;
    _snap.Kill();
    _dragging = true;
    _dragStartX = ContentX();
}

void ScrollSnap::OnDrag(PointerEventData& eventData) {
    if (!_dragging) return;
    auto* canvas = Content ? Content->GetCanvas() : nullptr;
    // Pointer movement is in pixels and the content moves in canvas units: at scale 2, 30 pixels
    // become 15 units.
    float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    float minX = -PageWidth() * static_cast<float>(PageCount() - 1);
    SetContentX(std::clamp(ContentX() + eventData.delta.x / scale, minX, 0.0f));
}

void ScrollSnap::OnEndDrag(PointerEventData&) {
    if (!_dragging) return;
    _dragging = false;
    float width = PageWidth();
    if (width <= 0) return;
    int start = _current;
    float moved = ContentX() - _dragStartX;
    int target = static_cast<int>(std::lround(-ContentX() / width));
    // At width 400 and threshold 0.15, dragging page 1 from -400 to -480 still rounds to 1, but 80
    // exceeds 60, so the target becomes 2. GoToPage clamps a target past either end.
    if (target == start && std::abs(moved) >= SwipeThreshold * width) target += moved < 0 ? 1 : -1;
    GoToPage(target);
}

}  // namespace engine

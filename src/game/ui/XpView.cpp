/*
 * Shows progress as a count label and a bar that grows in height. Init ties the view to one Xp,
 * whose change events then drive both, and a new Init or the view's destruction cuts the old tie
 * first.
 */
#include "game/ui/XpView.h"

#include <algorithm>
#include <string>

#include "game/logic/Xp.h"

namespace Morvane::UI {

void XpView::Awake() {
    if (auto* fill = _fillRt.Get()) {
        _currentFillSize = fill->SizeDelta();
        // The height set in the template counts as a full bar.
        _fillMaxHeight = _currentFillSize.y;
    }
}

void XpView::OnDestroy() {
    Unbind();
}

void XpView::Unbind() {
    _subscription.Unsubscribe();
    _xp = nullptr;
}

void XpView::Init(Logic::Xp* xp, tamsel::ResourcesService* resourcesService) {
    Unbind();
    _xp = xp;
    if (!xp) return;
    _subscription =
        xp->OnChange.Subscribe(this, [this](int count, int maxCount, bool) { OnChange(count, maxCount); });
    // Called after subscribing, so a change raised in here would reach the view.
    xp->SetResourcesService(resourcesService);
}

std::string XpView::FormatLabel(int count, int maxCount) {
    std::string text = FORMAT;
    // FORMAT must contain both placeholders, or replace throws on the failed find.
    text.replace(text.find("{1}"), 3, std::to_string(maxCount));
    text.replace(text.find("{0}"), 3, std::to_string(count));
    return text;
}

float XpView::FillHeight(float fullHeight, int count, int maxCount) {
    // Avoids dividing by zero; the bar is empty.
    if (maxCount <= 0) return 0;
    float fraction = static_cast<float>(count) / static_cast<float>(maxCount);
    // For a height of 100, 3 of 4 gives 75, and 6 of 4 is held at 100.
    return fullHeight * std::clamp(fraction, 0.0f, 1.0f);
}

void XpView::OnChange(int count, int maxCount) {
    if (auto* text = _countText.Get()) text->SetText(FormatLabel(count, maxCount));
    if (auto* fill = _fillRt.Get()) {
        _currentFillSize = {_currentFillSize.x, FillHeight(_fillMaxHeight, count, maxCount)};
        fill->SetSizeDelta(_currentFillSize);
    }
}

}  // namespace Morvane::UI

#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/scene/Component.h"
#include "engine/core/tween/Tween.h"
#include "engine/core/ui/IBeginDragHandler.h"
#include "engine/core/ui/IDragHandler.h"
#include "engine/core/ui/IEndDragHandler.h"

namespace engine {

class RectTransform;

/// A horizontal page scroller on a viewport rect. The pages are the active children of `Content`,
/// each placed one viewport width after the other; a drag moves the content with the pointer, and
/// the release snaps to the nearest page (or to the next one in the drag's direction once the drag
/// covered `SwipeThreshold` of a page). Snapping runs in unscaled time, so it works while paused. A
/// page wholly outside the viewport is hidden and takes no pointer (through a canvas group on it), and
/// the pages are placed again when the viewport's width changes.
class ScrollSnap : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    Ref<RectTransform> Content;
    /// Seconds of a snap.
    float SnapDuration = 0.25f;
    /// Fraction of a page width.
    float SwipeThreshold = 0.15f;

    /// Re-reads the active pages, places them and shows the current page (clamped to the new count).
    void Setup();
    /// Scrolls to page `index` (clamped); at once when `animate` is false.
    void GoToPage(int index, bool animate = true);
    int CurrentPage() const { return _current; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    /// The active pages in order, as the last Setup found them.
    const std::vector<Ref<RectTransform>>& Pages() const { return _pages; }
    bool IsSnapping() const { return _snap.IsActive(); }

    Event<int> OnPageChanged;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    float PageWidth() const;
    float ContentX() const;
    void SetContentX(float x);
    void ShowVisiblePages();

    std::vector<Ref<RectTransform>> _pages;
    int _current = 0;
    float _dragStartX = 0;
    bool _dragging = false;
    bool _setUp = false;
    float _setUpWidth = 0;
    Tween _snap;
};

}  // namespace engine

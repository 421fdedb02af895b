/*
 * Places the active children of a rect in a row or column, using their current sizes, the padding,
 * the spacing and the alignment. Layout measures all children first, derives the starting edge
 * from the total length, then moves a cursor from child to child. PreferredLength adds up the same
 * sizes and gaps without moving anything.
 */
#include "engine/core/ui/LayoutGroup.h"

#include <vector>

#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<RectTransform*> ActiveChildren(const Transform* parent) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        auto* go = parent->GetChild(i)->GetGameObject();
        if (!go->ActiveSelf()) continue;
        if (auto* rect = go->GetRectTransform()) out.push_back(rect);
    }
    return out;
}

/// 0 for the start of an axis, 0.5 for its middle, 1 for its end (x: left to right, y: bottom to top).
Vector2 AlignmentFraction(TextAnchor a) {
    // The value is read as row times 3 plus column, rows from the top: 5 gives column 2 and row 1,
    // so {1, 0.5}, the middle of the right side.
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace

float LayoutGroup::PreferredLength() const {
    auto children = ActiveChildren(GetTransform());
    float length = _horizontal ? Padding.Left + Padding.Right : Padding.Top + Padding.Bottom;
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 size = children[i]->GetRect().size();
        length += (_horizontal ? size.x : size.y) + (i > 0 ? Spacing : 0);
    }
    return length;
}

void LayoutGroup::Layout() {
    auto* own = GetGameObject()->GetRectTransform();
    if (!own) return;
    auto children = ActiveChildren(GetTransform());
    if (children.empty()) return;
    Rect rect = own->GetRect();
    Rect inner(rect.x + Padding.Left, rect.y + Padding.Bottom, rect.width - Padding.Left - Padding.Right,
               rect.height - Padding.Top - Padding.Bottom);
    Vector2 align = AlignmentFraction(ChildAlignment);

    std::vector<Vector2> sizes;
    float total = 0;
    for (auto* child : children) {
        sizes.push_back(child->GetRect().size());
        total += _horizontal ? sizes.back().x : sizes.back().y;
    }
    // The early return for no children keeps size() - 1 from wrapping. Widths 50 and 50 with
    // spacing 10 total 110; centred in 200, the row starts 45 from the left.
    total += Spacing * static_cast<float>(children.size() - 1);

    // Running edge along the axis: left to right, or top to bottom.
    float cursor = _horizontal ? inner.xMin() + (inner.width - total) * align.x
                               : inner.yMax() - (inner.height - total) * (1 - align.y);
    for (size_t i = 0; i < children.size(); ++i) {
        auto* child = children[i];
        Vector2 size = sizes[i];
        Vector2 min;
        if (_horizontal) {
            min = {cursor, inner.yMin() + (inner.height - size.y) * align.y};
            cursor += size.x + Spacing;
        } else {
            // y points up, so in a column the cursor is the child's top edge and its lower edge
            // lies one height below.
            min = {inner.xMin() + (inner.width - size.x) * align.x, cursor - size.y};
            cursor -= size.y + Spacing;
        }
        if (child->AnchorMin() != Vector2(0.5f, 0.5f) || child->AnchorMax() != Vector2(0.5f, 0.5f)) {
            child->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            // Moving the anchors of a stretched child would change its size, so the measured size
            // is set again.
            child->SetSizeDelta(size);
        }
        // The position is that of the child's pivot relative to the centre of this rect, where the
        // anchors now are: left edge 0, width 50, pivot 0.5 and centre 100 give -75.
        child->SetAnchoredPosition(min + Vector2::Scale(child->Pivot(), size) - rect.center());
    }
}

}  // namespace engine

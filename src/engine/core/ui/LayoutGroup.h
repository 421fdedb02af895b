#pragma once

#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "engine/core/ui/TextAnchor.h"

namespace engine {

class RectTransform;

/// Space kept free inside a layout group's rect, in canvas units.
struct LayoutPadding {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

/// Places the active children of its rect one after another along one axis, each at its own size,
/// `Spacing` units apart, the row (or column) aligned inside the padded rect by `ChildAlignment`.
/// Children are re-anchored to the group's centre and keep their sizes. Lays out once a frame (after
/// Update) and at once on Layout().
class LayoutGroup : public Component {
  public:
    float Spacing = 0;
    LayoutPadding Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    void Layout();
    /// Size the children need along the axis, padding and spacing included.
    float PreferredLength() const;

  protected:
    explicit LayoutGroup(bool horizontal) : _horizontal(horizontal) {}
    void LateUpdate() override { Layout(); }

  private:
    bool _horizontal;
};

}  // namespace engine

/*
 * Clamps the fill amount and fits the rect to its sprite.
 */
#include "engine/core/ui/Image.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float v) {
    _fillAmount = Mathf::Clamp01(v);
}

void Image::SetNativeSize() {
    auto* rt = GetRectTransform();
    if (!rt || !HasSprite()) return;
    // With both anchors at one point, the size delta is the full size.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(_sprite.size);
}

}  // namespace engine

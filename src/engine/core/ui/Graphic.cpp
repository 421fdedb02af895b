/*
 * Derives a graphic's final colour and finds its rect and canvas, looking them up on each call.
 */
#include "engine/core/ui/Graphic.h"

#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

Color Graphic::DrawColor() const {
    Color c = _color * _tint;
    // Only alpha is affected by the groups; alphas of 0.5 on two nested groups leave a quarter.
    c.a *= CanvasGroup::EffectiveAlpha(GetTransform());
    return c;
}

RectTransform* Graphic::GetRectTransform() const {
    return GetGameObject()->GetRectTransform();
}

Canvas* Graphic::GetCanvas() const {
    auto* rt = GetRectTransform();
    return rt ? rt->GetCanvas() : nullptr;
}

}  // namespace engine

/*
 * Builds a flat snapshot of the UI. The root canvases are sorted and laid out one at a time, and a
 * depth-first walk below each appends one element per enabled graphic to a shared list, parents
 * before children. Layout has to precede the walk, which reads finished screen rects. Nothing is
 * kept between calls.
 */
#include "engine/core/ui/UiInventory.h"

#include <algorithm>

#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/TextGraphic.h"

namespace engine {

namespace {

// Measurement rounding is not overflow.
constexpr float FIT_SLACK = 0.5f;

// An inactive object ends the walk for its whole subtree, while a disabled graphic drops only
// itself and the children are still visited.
void Walk(Transform* t, bool screenSpace, int order, std::vector<UiElement>& out) {
    GameObject* go = t->GetGameObject();
    if (!go->ActiveSelf()) return;
    for (auto* graphic : go->GetComponents<Graphic>()) {
        if (!graphic->Enabled()) continue;
        RectTransform* rt = go->GetRectTransform();
        if (!rt) continue;
        UiElement e;
        e.object = go;
        e.name = go->Name();
        e.rect = rt->GetScreenRect();
        e.screenSpace = screenSpace;
        e.sortingOrder = order;
        e.raycastTarget = graphic->RaycastTarget() && CanvasGroup::IsBlockingRaycasts(t);
        // An element that fails these limits stays in the list, only with `drawn` false.
        bool visible = graphic->DrawColor().a > 0.01f && e.rect.width > 0.5f && e.rect.height > 0.5f;
        if (auto* text = dynamic_cast<TextGraphic*>(graphic)) {
            e.kind = UiElement::Kind::Text;
            e.text = text->GetText();
            visible = visible && !e.text.empty();
            auto* basic = dynamic_cast<Text*>(text);
            float size = basic ? basic->FittedFontSize() : text->FontSize();
            Rect local = rt->GetRect();
            // Screen pixels per local unit: a rect 200 units wide that covers 400 pixels gives 2,
            // so a font size of 14 is reported as 28. A rect without width gives 0 instead of a
            // division by zero.
            float pixelsPerUnit = local.width > 0 ? e.rect.width / local.width : 0;
            e.fontPixels = size * pixelsPerUnit;
            e.fits = text->PreferredWidth() <= local.width + FIT_SLACK &&
                     text->PreferredHeight() <= local.height + FIT_SLACK;
        } else if (auto* image = dynamic_cast<Image*>(graphic)) {
            e.kind = UiElement::Kind::Image;
            e.sprite = image->GetSprite().name;
        }
        // Comes after the graphic's own kind so that the button wins; the text or sprite filled in
        // above stays. A disabled button leaves the kind alone.
        if (auto* button = go->GetComponent<Button>(); button && button->Enabled()) {
            e.kind = UiElement::Kind::Button;
            e.interactable = button->IsInteractable();
        }
        e.drawn = visible;
        out.push_back(std::move(e));
    }
    for (auto* child : t->Children()) Walk(child, screenSpace, order, out);
}

}  // namespace

const char* UiElement::KindName(Kind kind) {
    switch (kind) {
        case Kind::Text:
            return "text";
        case Kind::Image:
            return "image";
        case Kind::Button:
            return "button";
    }
    // Reached only by a value outside the enumerators.
    return "image";
}

std::vector<UiElement> UiInventory::Collect() {
    std::vector<Canvas*> roots;
    for (auto* c : Canvas::ActiveCanvases())
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
    // Stable, so canvases with equal sorting orders keep the sequence in which they were listed.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    std::vector<UiElement> out;
    for (auto* c : roots) {
        c->UpdateLayout();
        // A root canvas whose transform has a parent does not count as the screen's own, whatever
        // its render mode.
        bool own = c->GetRenderMode() != RenderMode::WorldSpace && !c->GetTransform()->Parent();
        Walk(c->GetTransform(), own, c->SortingOrder(), out);
    }
    return out;
}

}  // namespace engine

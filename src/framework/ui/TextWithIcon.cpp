/*
 * Holds an icon and a text and, when centring is on, places them as one row. SetText and SetFloat
 * lay out again at once, while Update catches text changed directly on the text component by
 * comparing it with the text last laid out.
 */
#include "framework/ui/TextWithIcon.h"

#include "engine/core/ui/RectTransform.h"
#include "framework/extensions/ComponentExtensions.h"

namespace tamsel {

void TextWithIcon::Setup(const Parts& parts) {
    _icon = parts.icon;
    _text = parts.text;
    _needCentered = parts.needCentered;
    _space = parts.space;
    _textFirst = parts.textFirst;
}

void TextWithIcon::SetIcon(const engine::Sprite& icon) {
    if (auto* i = _icon.Get()) i->SetSprite(icon);
}

void TextWithIcon::SetText(const std::string& str) {
    if (auto* t = _text.Get()) t->SetValue(str);
    Refresh();
}

void TextWithIcon::SetFloat(float value) {
    if (auto* t = _text.Get()) t->SetValue(value);
    Refresh();
}

void TextWithIcon::SetTextColor(engine::Color color) {
    if (auto* t = _text.Get()) t->SetColor(color);
}

void TextWithIcon::Update() {
    if (auto* t = _text.Get(); t && t->GetText() != _textValue) Refresh();
}

void TextWithIcon::Refresh() {
    if (!_needCentered) return;
    UniversalText* text = _text.Get();
    engine::Image* icon = _icon.Get();
    engine::RectTransform* textRt = text ? text->RectTransform() : nullptr;
    engine::RectTransform* iconRt = ComponentExtensions::RectTransform(icon);
    engine::RectTransform* own = ComponentExtensions::RectTransform(this);
    // Leaves `_textValue` as it was, so Update can try again once the missing part is there.
    if (!textRt || !iconRt || !own) return;

    // The text is resized before its rect is read below, since the row's width is built from the
    // new size.
    textRt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, text->GetPreferredWidth());
    textRt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, text->GetPreferredHeight());
    float wi = iconRt->GetRect().width, wt = textRt->GetRect().width, s = _space;
    float width = wi + s + wt, half = width / 2;
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    // Positions are centres measured from the row's middle, which suits parts anchored and pivoted
    // at their centres. With icon 20, space 4 and text 60 the width is 84 and half is 42. Text
    // first puts the text at -12 and the icon at 32, so they span -42 to 18 and 22 to 42; icon
    // first gives -32 for the icon and 12 for the text.
    float textX = _textFirst ? wt / 2 - half : wi + s + wt / 2 - half;
    float iconX = _textFirst ? wt + s + wi / 2 - half : wi / 2 - half;
    textRt->SetAnchoredPosition({textX, textRt->AnchoredPosition().y});
    iconRt->SetAnchoredPosition({iconX, iconRt->AnchoredPosition().y});
    _textValue = text->GetText();
}

}  // namespace tamsel

/*
 * Sends a string or number to the label components on the same object, then to the child texts.
 * Both label references are filled in Awake or, failing that, on first use, and each read or write
 * goes through EnsureLabels first. Children receive the value before formatting, so each applies
 * its own format.
 */
#include "framework/ui/UniversalText.h"

#include "engine/core/scene/GameObject.h"
#include "framework/extensions/ComponentExtensions.h"
#include "framework/ui/ValueFormat.h"

namespace tamsel {

void UniversalText::TryFindTextComponent() {
    _txt1 = GetComponent<engine::Text>();
    _txt2 = GetComponent<engine::RichText>();
}

// Finding one kind of label is enough to stop searching; while both are missing, each call looks
// again.
void UniversalText::EnsureLabels() {
    if (!_txt1 && !_txt2) TryFindTextComponent();
}

void UniversalText::Write(const std::string& text) {
    EnsureLabels();
    if (auto* t = _txt1.Get()) t->SetText(text);
    if (auto* t = _txt2.Get()) t->SetText(text);
}

// With _toUpper set and the format "Lv {0}", the input "a" writes "Lv A" here and passes "A" to
// the children.
void UniversalText::SetValue(const std::string& str) {
    std::string value = _toUpper ? ValueFormat::ToUpper(str) : str;
    Write(_format.empty() ? value : ValueFormat::Format(_format, value));
    for (auto& child : _children)
        if (auto* c = child.Get(); c && c != this) c->SetValue(value);
}

void UniversalText::SetValue(float value) {
    Write(_format.empty() ? ValueFormat::Number(value) : ValueFormat::Format(_format, double(value)));
    for (auto& child : _children)
        if (auto* c = child.Get(); c && c != this) c->SetValue(value);
}

void UniversalText::SetColor(engine::Color color) {
    EnsureLabels();
    if (auto* t = _txt1.Get()) t->SetColor(color);
    if (auto* t = _txt2.Get()) t->SetColor(color);
}

float UniversalText::GetPreferredWidth() {
    EnsureLabels();
    if (auto* t = _txt1.Get()) return t->PreferredWidth();
    if (auto* t = _txt2.Get()) return t->PreferredWidth();
    return 0;
}

float UniversalText::GetPreferredHeight() {
    EnsureLabels();
    if (auto* t = _txt1.Get()) return t->PreferredHeight();
    if (auto* t = _txt2.Get()) return t->PreferredHeight();
    return 0;
}

std::string UniversalText::GetText() {
    EnsureLabels();
    if (auto* t = _txt1.Get()) return t->GetText();
    if (auto* t = _txt2.Get()) return t->GetText();
    return {};
}

engine::RectTransform* UniversalText::RectTransform() const {
    return ComponentExtensions::RectTransform(this);
}

}  // namespace tamsel

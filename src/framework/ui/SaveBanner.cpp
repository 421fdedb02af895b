/*
 * Builds a warning strip in code on Awake and then toggles it each Update from the settings
 * store's write status. The strip hangs under a child with a SafeArea, so it follows that area
 * without any layout code here.
 */
#include "framework/ui/SaveBanner.h"

#include "engine/core/scene/GameObject.h"
#include "engine/core/storage/SettingsStore.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "framework/ui/SafeArea.h"

namespace tamsel {

namespace {

// Anchors at the parent's corners with zero offsets make the rect match its parent and follow its
// size.
void Stretch(engine::RectTransform* rect) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

}  // namespace

engine::GameObject* SaveBanner::Strip() const {
    return _strip.Get();
}

void SaveBanner::Awake() {
    // The safe area first, then the strip along its top edge.
    auto* area = engine::GameObject::CreateUI("SafeArea", GetTransform());
    // The zero offsets matter: SafeArea moves only the anchors, so any offset left here would
    // shift the result away from the safe area.
    Stretch(area->GetRectTransform());
    area->AddComponent<SafeArea>();

    auto* strip = engine::GameObject::CreateUI("SaveBannerStrip", area->GetTransform());
    auto* rect = strip->GetRectTransform();
    // Both anchors lie on the top edge and the pivot is at the top, so the strip hangs down by
    // HEIGHT. A width delta of 0 means exactly as wide as the parent.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, HEIGHT});
    auto* background = strip->AddComponent<engine::Image>();
    background->SetColor({0.55f, 0.08f, 0.08f, 0.9f});
    background->SetRaycastTarget(false);

    auto* label = engine::GameObject::CreateUI("Text", strip->GetTransform())->AddComponent<engine::Text>();
    Stretch(label->GetGameObject()->GetRectTransform());
    label->SetText(TEXT);
    label->SetFontSize(HEIGHT * 0.5f);
    label->SetColor(engine::Color::white());
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);

    strip->SetActive(false);
    _strip = strip;
}

void SaveBanner::Update() {
    auto* strip = _strip.Get();
    const bool failing = engine::SettingsStore::WritesFailing();
    // Only the child is switched, so this component stays active and can show it again. SetActive
    // is called just when the state changes.
    if (strip && strip->ActiveSelf() != failing) strip->SetActive(failing);
}

}  // namespace tamsel

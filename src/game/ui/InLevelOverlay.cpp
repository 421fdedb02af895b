/*
 * Ties an overlay's visibility to the screens UIService lists, checking again every frame and
 * putting the answer into a canvas group.
 */
#include "game/ui/InLevelOverlay.h"

#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/CanvasGroup.h"
#include "framework/ui/UIService.h"
#include "game/ui/GameUI.h"

namespace Morvane::UI {

bool InLevelOverlay::InLevelScreenAlone() {
    auto* service = tamsel::UIService::Instance();
    if (!service) return false;
    auto shown = service->ShownUIs();
    // The size is tested first, so front() is never called on an empty list.
    return shown.size() == 1 && dynamic_cast<GameUI*>(shown.front()) != nullptr;
}

void InLevelOverlay::Awake() {
    if (!GetComponent<engine::CanvasGroup>()) GetGameObject()->AddComponent<engine::CanvasGroup>();
    // Applied at once, so the group is set before the first LateUpdate.
    Apply(InLevelScreenAlone());
}

void InLevelOverlay::LateUpdate() {
    Apply(InLevelScreenAlone());
}

void InLevelOverlay::Apply(bool visible) {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) return;
    group->SetAlpha(visible ? 1.0f : 0.0f);
    group->SetInteractable(visible);
    group->SetBlocksRaycasts(visible);
}

}  // namespace Morvane::UI

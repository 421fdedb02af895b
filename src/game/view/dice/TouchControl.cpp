/*
 * Turns a press and its release into a click on a grid cell: the press stores a start point, the
 * release measures the distance from it, and a short enough one sends a camera ray to find the
 * cell.
 */
#include "game/view/dice/TouchControl.h"

#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/logic/dice/GridCell.h"
#include "game/view/dice/GridCellView.h"

namespace Morvane::View {

void TouchControl::OnTouchedBegan(const engine::PointerEventData& eventData) {
    TouchComponent::OnTouchedBegan(eventData);
    _startPos = ScreenKoef(eventData.position);
}

void TouchControl::OnTouchedEnded(const engine::PointerEventData& eventData) {
    TouchComponent::OnTouchedEnded(eventData);
    if ((ScreenKoef(eventData.position) - _startPos).magnitude() < TAP_DISTANCE) Click(eventData.position);
}

bool TouchControl::Click(engine::Vector2 screenPosition) {
    auto* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition), hit, RAY_LENGTH, _layerMask))
        return false;
    // The view is looked up from the collider's object through its parents; a hit without a view,
    // or a view without a cell, counts as a miss.
    auto* view = hit.collider ? hit.collider->GetGameObject()->GetComponentInParent<GridCellView>() : nullptr;
    if (!view || !view->Cell()) return false;
    view->Cell()->Click();
    return true;
}

}  // namespace Morvane::View

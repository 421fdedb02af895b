/*
 * Draws the beam between two markers and pulls the far one back in front of whatever the ray
 * meets, both on Refresh and on each Update.
 */
#include "game/view/weapons/LaserBulletView.h"

#include "engine/core/scene/GameObject.h"
#include "engine/physics/Physics.h"

namespace Morvane::View {

void LaserBulletView::Show() {
    GetGameObject()->SetActive(true);
}

void LaserBulletView::Hide() {
    GetGameObject()->SetActive(false);
}

bool LaserBulletView::IsShown() const {
    // A beam under an inactive parent also counts as hidden.
    return GetGameObject()->ActiveInHierarchy();
}

engine::Vector3 LaserBulletView::Finish() const {
    return _finishTr ? _finishTr->Position() : engine::Vector3::zero();
}

void LaserBulletView::Refresh(engine::Vector3 start, engine::Vector3 finish) {
    if (_lineRenderer) _lineRenderer->SetPositions({start, finish});
    if (_startTr) _startTr->SetPosition(start);
    if (_finishTr) _finishTr->SetPosition(finish);
    // Cuts the beam immediately, so Finish() is already right when Refresh returns.
    Update();
}

// The far marker itself is moved, so between refreshes the beam can shorten but not grow back. A
// surface 10 units away puts the end at 9.7, and the next ray, 9.7 long, no longer reaches it.
void LaserBulletView::Update() {
    if (!_startTr || !_finishTr) return;
    engine::Vector3 start = _startTr->Position();
    engine::Vector3 delta = _finishTr->Position() - start;
    float length = delta.magnitude();
    if (length > 1e-5f) {
        engine::Vector3 direction = delta / length;
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(start, direction, hit, length, _layerMask))
            _finishTr->SetPosition(hit.point - direction * SURFACE_GAP);
    }
    if (_lineRenderer) _lineRenderer->SetPositions({start, _finishTr->Position()});
}

}  // namespace Morvane::View

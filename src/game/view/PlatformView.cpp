/*
 * Passes a change of the moving state on to the platform's animators as a trigger. They are
 * gathered once, at the first change, so an animator added later gets none.
 */
#include "game/view/PlatformView.h"

#include "game/view/dice/GridView.h"

namespace Morvane::View {

void PlatformView::SetIsMove(bool isMove) {
    if (_isMove == isMove) return;
    _isMove = isMove;
    if (!_animatorsCollected) {
        _animatorsCollected = true;
        for (auto* animator : GetComponentsInChildren<engine::Animator>(true))
            _animators.emplace_back(animator);
    }
    for (auto& animator : _animators)
        if (animator) animator->SetTrigger(isMove ? "move" : "stay");
}

}  // namespace Morvane::View

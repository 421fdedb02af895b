/*
 * Floats a "+amount" label upwards while it fades, then gives the view back to its pool. Init sets
 * the text, Show starts both tweens, and the end of the rise triggers the return.
 */
#include "game/ui/FlyResourceView.h"

#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Tweens.h"
#include "engine/core/ui/RectTransform.h"
#include "framework/ui/ValueFormat.h"

namespace Morvane::UI {

void FlyResourceView::Init(const std::string& resourceId, float value) {
    _resourceId = resourceId;
    if (auto* text = _valueText.Get()) text->SetValue("+" + tamsel::ValueFormat::Number(value));
    if (auto* group = _textWithIcon.Get()) group->Refresh();
}

void FlyResourceView::Show(engine::Vector2 position) {
    auto* rect = GetGameObject()->GetRectTransform();
    // A repeated Show restarts cleanly: leftover tweens would fight over position and alpha, and
    // an old completion could return the view too early.
    _move.Kill();
    _fade.Kill();
    engine::Tweens::Kill(this);
    if (!rect) return;
    rect->SetAnchoredPosition(position);
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(1);
    float startY = position.y;
    _move = engine::Tweens::Float(startY, startY + _rise, _duration,
                                  [rect](float y) {
                                      // Reads x back at each step, so the tween drives only the
                                      // height.
                                      rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                                  })
                .SetEase(engine::Ease::OutQuad)
                .SetUpdate(true)
                .SetTarget(this)
                .OnComplete([this] { OnShowComplete(); });
    // With a _duration of 1 the label stays opaque for 0.5 seconds and fades over the next 0.5,
    // ending together with the rise.
    if (auto* group = _canvasGroup.Get())
        _fade = engine::Tweens::Fade(group, 0.0f, _duration * 0.5f)
                    .SetDelay(_duration * 0.5f)
                    .SetUpdate(true)
                    .SetTarget(this);
}

void FlyResourceView::OnShowComplete() {
    ReturnToPool();
}

void FlyResourceView::OnDespawn() {
    _move.Kill();
    _fade.Kill();
    PoolableObject::OnDespawn();
}

void FlyResourceView::OnDestroy() {
    _move.Kill();
    _fade.Kill();
}

}  // namespace Morvane::UI

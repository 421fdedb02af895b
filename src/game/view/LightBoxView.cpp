/*
 * Fades a box between a lit and an unlit colour by tweening its renderer's own material. Show and
 * Hide each flip _isShown before tweening, so a repeated call does nothing, and with a hide delay
 * the coroutine that Show starts calls Hide by itself.
 */
#include "game/view/LightBoxView.h"

#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Tweens.h"

namespace Morvane::View {

void LightBoxView::Awake() {
    if (auto* renderer = _parts.renderer.Get())
        if (const auto& material = renderer->GetMaterial()) material->SetColor(_parts.disabledColor);
}

void LightBoxView::OnDestroy() {
    engine::Tweens::Kill(this);
}

// Changes only the stored colours; the material takes them at Awake or at the next Show or Hide.
void LightBoxView::Init(WeaponType weaponType) {
    for (const auto& entry : _parts.colors)
        if (entry.Type == weaponType) {
            _parts.enabledColor = entry.EnabledColor;
            _parts.disabledColor = entry.DisabledColor;
            return;
        }
}

engine::Color LightBoxView::CurrentColor() const {
    auto* renderer = _parts.renderer.Get();
    if (!renderer || !renderer->SharedMaterial()) return engine::Color::black();
    return renderer->SharedMaterial()->GetColor();
}

void LightBoxView::Show() {
    if (_isShown) return;
    _isShown = true;
    GetGameObject()->SetActive(true);
    // Drops the delayed Hide of an earlier showing, which Hide itself leaves running. With a delay
    // of 2 s, Show at 0, Hide at 1 and Show at 1.5, the old routine would darken the box at 2
    // instead of 3.5.
    StopAllCoroutines();
    StartCoroutine(ShowRoutine());
}

void LightBoxView::Hide() {
    if (!_isShown) return;
    _isShown = false;
    TweenColor(_parts.disabledColor, _parts.animationDurationHide);
}

engine::Routine<> LightBoxView::ShowRoutine() {
    TweenColor(_parts.enabledColor, _parts.animationDurationShow);
    if (_parts.hideDelay > 0) {
        co_await engine::WaitForSeconds{_parts.hideDelay};
        Hide();
    }
}

void LightBoxView::TweenColor(engine::Color to, float duration) {
    // The old tween must go first, or two tweens would write the same colour.
    engine::Tweens::Kill(this);
    auto* renderer = _parts.renderer.Get();
    if (!renderer) return;
    std::shared_ptr<engine::Material> material = renderer->GetMaterial();
    if (!material) return;
    engine::Tweens::To<engine::Color>([material] { return material->GetColor(); },
                                      [material](engine::Color c) { material->SetColor(c); }, to, duration)
        .SetTarget(this);
}

}  // namespace Morvane::View

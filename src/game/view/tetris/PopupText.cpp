/*
 * Takes a pooled text through one flight: OnSpawn wipes what the last flight left, the caller may
 * pick a colour and size, and Show starts the rise and the fade. The colour belongs before Show,
 * which reads it once as the base of the fade. The end of the rise, not of the fade, sends the
 * popup back to its pool.
 */
#include "game/view/tetris/PopupText.h"

#include <algorithm>

#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Tweens.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "game/view/UiFactory.h"

namespace Morvane::Tetris::View {

void PopupText::OnSpawn() {
    PoolableObject::OnSpawn();
    StopTweens();
    if (auto* text = _text.Get()) {
        engine::Color color = text->GetColor();
        // A finished fade leaves alpha at 0, so a reused popup would stay invisible without this.
        color.a = 1;
        text->SetColor(color);
    }
}

PopupText* PopupText::SetColor(engine::Color color) {
    if (auto* text = _text.Get()) text->SetColor(color);
    return this;
}

PopupText* PopupText::SetSizeByValue(int baseValue, int currentValue) {
    // Whole steps above the base. Against a base of 0 any positive value is the top step.
    const int steps = baseValue > 0 ? (currentValue - baseValue) / baseValue : (currentValue > 0 ? 4 : 0);
    const float k = static_cast<float>(std::min(steps, 4));
    // Each step adds two fifths of minScale. With the default limits, base 1 and value 3 give 2
    // steps and 0.7 + 0.7 * 2 * 2 / 5 = 1.26; 3 steps would give 1.54 and are cut to 1.5. A value
    // below the base gives zero or negative steps and ends at minScale.
    const float s = std::clamp(minScale + minScale * k * 2 / 5, minScale, maxScale);
    GetTransform()->SetLocalScale(engine::Vector3::one() * s);
    return this;
}

void PopupText::Show(const std::string& text, engine::Vector3 position) {
    engine::Transform* transform = GetTransform();
    engine::Text* label = _text.Get();
    const engine::Color color = label ? label->GetColor() : engine::Color::white();
    if (label) label->SetText(text);
    transform->SetPosition(position);
    // The popup may be destroyed during the flight, so the completion goes through a checked
    // reference.
    engine::Ref<PopupText> self(this);
    // The target height is read after the move above; read earlier, the rise would be measured
    // from the popup's previous place.
    engine::Tweens::LocalMoveY(transform, transform->LocalPosition().y + flyHeight, flyDuration)
        .OnComplete([self] {
            if (!self) return;
            self->GetTransform()->SetLocalScale(engine::Vector3::one() * self->minScale);
            self->ReturnToPool();
        });
    // The fade ends at 1 + 2 = 3 seconds, together with the template's rise. A shorter flyDuration
    // would pool the popup while it is still visible.
    if (label)
        engine::Tweens::Color(label, engine::Color{color.r, color.g, color.b, 0}, FADE_DURATION)
            .SetDelay(FADE_DELAY);
}

void PopupText::StopTweens() {
    engine::Tweens::Kill(GetTransform());
    if (auto* text = _text.Get()) engine::Tweens::Kill(text);
}

void PopupText::OnDestroy() {
    StopTweens();
}

engine::Prefab<PopupText> PopupText::Template(float fontSize, float unitsPerScene) {
    return {"PopupText", [fontSize, unitsPerScene](engine::Transform* parent) {
                auto* root = engine::GameObject::Create("PopupText", parent);
                auto* canvasGo = engine::GameObject::CreateUI("Canvas", root->GetTransform());
                auto* canvas = canvasGo->AddComponent<engine::Canvas>();
                canvas->SetRenderMode(engine::RenderMode::WorldSpace);
                auto* rect = canvasGo->GetRectTransform();
                const engine::Vector2 size{fontSize * 4, fontSize * 1.4f};
                rect->SetSizeDelta(size);
                // Brings canvas units down to scene units: the default 64 font gives a 256 by 89.6
                // canvas, which at 1/100 is 2.56 by 0.896 units.
                canvasGo->GetTransform()->SetLocalScale(engine::Vector3::one() * (1 / unitsPerScene));
                auto* label =
                    Morvane::View::UiFactory::CreateLabel("Text", canvasGo->GetTransform(), "", {0, 0}, size,
                                                          fontSize, engine::Color{1, 0.86f, 0.3f, 1});
                label->SetRaycastTarget(false);
                auto* popup = root->AddComponent<PopupText>();
                popup->_text = label;
                popup->flyHeight = 1.5f;
                popup->flyDuration = 3;
                return popup;
            }};
}

}  // namespace Morvane::Tetris::View

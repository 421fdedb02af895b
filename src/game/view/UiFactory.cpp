#include "game/view/UiFactory.h"

#include "engine/core/scene/GameObject.h"

namespace Morvane::View {

using engine::GameObject;
using engine::Vector2;

engine::Canvas* UiFactory::CreateCanvas(const std::string& name, int sortingOrder) {
    auto* go = GameObject::CreateUI(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution(REFERENCE_RESOLUTION);
    canvas->SetMatchWidthOrHeight(0.5f);
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

engine::RectTransform* UiFactory::CreateRect(const std::string& name, engine::Transform* parent,
                                             Vector2 position, Vector2 size) {
    auto* rect = GameObject::CreateUI(name, parent)->GetRectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

void UiFactory::Stretch(engine::RectTransform* rect) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

engine::Image* UiFactory::CreateImage(const std::string& name, engine::Transform* parent, Vector2 position,
                                      Vector2 size, engine::Color color) {
    auto* image = CreateRect(name, parent, position, size)->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Text* UiFactory::CreateLabel(const std::string& name, engine::Transform* parent,
                                     const std::string& text, Vector2 position, Vector2 size, float fontSize,
                                     engine::Color color) {
    auto* label = CreateRect(name, parent, position, size)->GetGameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* UiFactory::CreateButton(const std::string& name, engine::Transform* parent,
                                        const std::string& caption, Vector2 position, Vector2 size,
                                        engine::Color color) {
    auto* image = CreateImage(name, parent, position, size, color);
    auto* button = image->GetGameObject()->AddComponent<engine::Button>();
    auto* label = CreateLabel("Caption", image->GetTransform(), caption, {0, 0}, size, size.y * 0.4f);
    Stretch(label->GetGameObject()->GetRectTransform());
    return button;
}

}  // namespace Morvane::View

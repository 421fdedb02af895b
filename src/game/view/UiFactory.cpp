/*
 * Builds canvases, rects, images, labels and buttons for scene UI, with placement kept in a few
 * shared helpers. The anchored CreateRect makes the object, sizes it and hangs it with Place;
 * images and labels start from that rect, and a button starts from an image. The overloads that
 * take a position instead of an anchor forward to the anchored ones with Anchor::Center. Bands,
 * columns and the safe area set stretched anchors instead, so part or all of their size follows
 * the parent.
 */
#include "game/view/UiFactory.h"

#include "engine/core/scene/GameObject.h"
#include "framework/ui/SafeArea.h"

namespace Morvane::View {

using engine::GameObject;
using engine::Vector2;

namespace {

// The border leaves a middle of 96 - 2 * 24 = 48 pixels each way to stretch.
constexpr Vector2 PANEL_SPRITE_SIZE{96, 96};
constexpr float PANEL_SPRITE_BORDER = 24;

// Relies on the order of the Anchor enum: three rows from top to bottom, each from left to right.
// TopRight is 2 and gives (1, 1), Left is 3 and gives (0, 0.5), Bottom is 7 and gives (0.5, 0). A
// reordered enum would misplace elements without any error.
Vector2 AnchorPoint(UiFactory::Anchor at) {
    int i = static_cast<int>(at);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace

engine::Canvas* UiFactory::CreateCanvas(const std::string& name, int sortingOrder) {
    auto* go = GameObject::CreateUI(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    // Expand takes the smaller of the two scale factors. A 1080 x 1080 screen offers 2 across and
    // 1.125 down, so the scale is 1.125 and the canvas measures 960 x 960 units, wider than the
    // reference but never shorter.
    canvas->SetMatchMode(engine::ScreenMatchMode::Expand);
    canvas->SetReferenceResolution(REFERENCE_RESOLUTION);
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

// With anchors and pivot at one point, the offset runs between like points of parent and rect, and
// the size delta is the rect's real size. BottomRight therefore needs a negative x and a positive
// y to sit inside its parent.
void UiFactory::Place(engine::RectTransform* rect, Anchor at, Vector2 offset) {
    Vector2 point = AnchorPoint(at);
    rect->SetAnchors(point, point);
    rect->SetPivot(point);
    rect->SetAnchoredPosition(offset);
}

engine::RectTransform* UiFactory::CreateRect(const std::string& name, engine::Transform* parent, Anchor at,
                                             Vector2 offset, Vector2 size) {
    auto* rect = GameObject::CreateUI(name, parent)->GetRectTransform();
    rect->SetSizeDelta(size);
    Place(rect, at, offset);
    return rect;
}

engine::RectTransform* UiFactory::CreateRect(const std::string& name, engine::Transform* parent,
                                             Vector2 position, Vector2 size) {
    return CreateRect(name, parent, Anchor::Center, position, size);
}

// Zero offsets from the corner anchors replace whatever size and position the rect had, and it
// follows the parent's size from then on.
void UiFactory::Stretch(engine::RectTransform* rect) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

engine::RectTransform* UiFactory::CreateBand(const std::string& name, engine::Transform* parent, bool top,
                                             float offset, float height) {
    auto* rect = GameObject::CreateUI(name, parent)->GetRectTransform();
    float edge = top ? 1.0f : 0.0f;
    rect->SetAnchors({0, edge}, {1, edge});
    rect->SetPivot({0.5f, edge});
    // The anchors already span the parent's width, so a width delta of 0 means exactly that width.
    rect->SetSizeDelta({0, height});
    // `offset` counts inwards from either edge, hence the sign change at the top, where y runs
    // upwards. A top band with offset 50 and height 80 covers the strip from 50 to 130 units below
    // the edge.
    rect->SetAnchoredPosition({0, top ? -offset : offset});
    return rect;
}

engine::RectTransform* UiFactory::CreateColumn(const std::string& name, engine::Transform* parent,
                                               float width) {
    auto* rect = GameObject::CreateUI(name, parent)->GetRectTransform();
    rect->SetAnchors({0.5f, 0}, {0.5f, 1});
    rect->SetPivot({0.5f, 0.5f});
    // Here the height is the stretched side, so its delta is 0 and only the width is a real size.
    rect->SetSizeDelta({width, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

engine::RectTransform* UiFactory::CreateSafeArea(engine::Transform* parent) {
    auto* go = GameObject::CreateUI("SafeArea", parent);
    Stretch(go->GetRectTransform());
    go->AddComponent<tamsel::SafeArea>();
    return go->GetRectTransform();
}

engine::Image* UiFactory::CreateImage(const std::string& name, engine::Transform* parent, Anchor at,
                                      Vector2 offset, Vector2 size, engine::Color color) {
    auto* image = CreateRect(name, parent, at, offset, size)->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Image* UiFactory::CreateImage(const std::string& name, engine::Transform* parent, Vector2 position,
                                      Vector2 size, engine::Color color) {
    return CreateImage(name, parent, Anchor::Center, position, size, color);
}

engine::Text* UiFactory::CreateLabel(const std::string& name, engine::Transform* parent,
                                     const std::string& text, Anchor at, Vector2 offset, Vector2 size,
                                     float fontSize, engine::Color color) {
    auto* label = CreateRect(name, parent, at, offset, size)->GetGameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // A label lets taps through to what lies beneath it, such as the button whose caption it is.
    label->SetRaycastTarget(false);
    return label;
}

engine::Text* UiFactory::CreateLabel(const std::string& name, engine::Transform* parent,
                                     const std::string& text, Vector2 position, Vector2 size, float fontSize,
                                     engine::Color color) {
    return CreateLabel(name, parent, text, Anchor::Center, position, size, fontSize, color);
}

engine::Button* UiFactory::CreateButton(const std::string& name, engine::Transform* parent,
                                        const std::string& caption, Anchor at, Vector2 offset, Vector2 size,
                                        engine::Color color) {
    auto* image = CreateImage(name, parent, at, offset, size, color);
    auto* button = image->GetGameObject()->AddComponent<engine::Button>();
    // The caption's font is 0.4 of the button's height: a button 60 high gets size 24.
    auto* label = CreateLabel("Caption", image->GetTransform(), caption, {0, 0}, size, size.y * 0.4f);
    // Replaces the fixed size given just above, so the caption keeps filling the button if that is
    // resized later.
    Stretch(label->GetGameObject()->GetRectTransform());
    return button;
}

engine::Button* UiFactory::CreateButton(const std::string& name, engine::Transform* parent,
                                        const std::string& caption, Vector2 position, Vector2 size,
                                        engine::Color color) {
    return CreateButton(name, parent, caption, Anchor::Center, position, size, color);
}

// Hands back the same label, so the call can wrap CreateLabel in one expression.
engine::Text* UiFactory::Fit(engine::Text* label, float minFontSize, bool wrap) {
    label->SetMinFontSize(minFontSize);
    label->SetWrap(wrap);
    return label;
}

// On an empty name the image keeps its present sprite, type and colour.
void UiFactory::Panel(engine::Image* image, const std::string& sprite) {
    if (sprite.empty()) return;
    engine::Sprite picture(sprite, PANEL_SPRITE_SIZE);
    picture.border = {PANEL_SPRITE_BORDER, PANEL_SPRITE_BORDER, PANEL_SPRITE_BORDER, PANEL_SPRITE_BORDER};
    image->SetSprite(picture);
    image->SetType(engine::Image::Type::Sliced);
}

// Leaves the image type alone, so an image that Panel has made sliced stays sliced.
void UiFactory::Icon(engine::Image* image, const std::string& sprite) {
    if (sprite.empty()) return;
    image->SetSprite(engine::Sprite(sprite));
}

}  // namespace Morvane::View

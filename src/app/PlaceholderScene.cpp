/*
 * Builds a tagged main camera and a canvas with a dark background and a large label showing the
 * given text.
 */
#include "app/PlaceholderScene.h"

#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "game/view/UiFactory.h"

namespace Morvane::App {

void BuildPlaceholderScene(const std::string& gameTypeName) {
    auto* cameraObject = engine::GameObject::Create("MainCamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();

    auto* canvas = View::UiFactory::CreateCanvas("GameCanvas");
    auto* background = View::UiFactory::CreateImage("Background", canvas->GetTransform(), {0, 0}, {0, 0},
                                                    engine::Color{0.12f, 0.13f, 0.18f, 1});
    // The image is created with zero size, so this call is what makes it cover the canvas at any
    // window size.
    View::UiFactory::Stretch(background->GetGameObject()->GetRectTransform());
    View::UiFactory::CreateLabel("GameType", canvas->GetTransform(), gameTypeName, {0, 0}, {480, 120}, 72);
}

}  // namespace Morvane::App

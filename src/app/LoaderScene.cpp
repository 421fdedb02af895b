/*
 * Builds a camera and a clear, stretched image on a canvas of its own, then hands that image to
 * the SceneLoader component it adds to the canvas.
 */
#include "app/LoaderScene.h"

#include "engine/core/scene/Camera.h"
#include "engine/core/scene/GameObject.h"
#include "framework/scene_loader/SceneLoader.h"
#include "game/view/UiFactory.h"

namespace Morvane::App {

void BuildLoaderScene() {
    auto* cameraObject = engine::GameObject::Create("LoaderCamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();

    // Order 1000 lies far above the 10 and 11 of the game scene's screens and save banner.
    auto* canvas = View::UiFactory::CreateCanvas("LoaderCanvas", 1000);
    auto* cover =
        View::UiFactory::CreateImage("Fade", canvas->GetTransform(), {0, 0}, {0, 0}, engine::Color::clear());
    View::UiFactory::Stretch(cover->GetGameObject()->GetRectTransform());
    auto* loader = canvas->GetGameObject()->AddComponent<tamsel::SceneLoader>();
    loader->_fadeCanvasGroup = cover;
}

}  // namespace Morvane::App

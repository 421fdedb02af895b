/*
 * Builds the boot screen and the long-lived services in code, then wires both into a Bootstrap
 * component that it returns. The canvas comes first, with a title, a progress bar and one button
 * per playable game type; the service objects follow as children of the bootstrap. The two halves
 * meet only in the last assignments, where the bootstrap receives the services, the progress view
 * and the buttons.
 */
#include "app/BootScene.h"

#include <map>
#include <memory>
#include <string>

#include "app/BuildList.h"
#include "app/ConsoleOverlay.h"
#include "engine/platform/DebugConsole.h"

#include "engine/core/scene/GameObject.h"
#include "framework/save/SaveService.h"
#include "framework/services/AppService.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/ProgressView.h"
#include "game/view/Bootstrap.h"
#include "game/view/UiFactory.h"

namespace Morvane::App {

using engine::Color;
using engine::GameObject;
using View::UiFactory;

namespace {

const Color BACKGROUND{0.09f, 0.10f, 0.14f, 1};
const Color BAR_BACK{0.22f, 0.24f, 0.30f, 1};
const Color BAR_FILL{0.98f, 0.74f, 0.20f, 1};
// The game-type buttons: a column in the middle, this far apart centre to centre.
constexpr float TYPE_BUTTON_STEP = 140;

// Gives each service a named object of its own under the parent, so it lives as long as that
// parent does.
template <class T>
T* AddService(const char* name, engine::Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

}  // namespace

Bootstrap* BuildBootScene(bool debugConsole) {
    using Anchor = UiFactory::Anchor;
    auto* canvas = UiFactory::CreateCanvas("BootCanvas");
    auto* root = canvas->GetTransform();
    auto* background = UiFactory::CreateImage("Background", root, {0, 0}, {0, 0}, BACKGROUND);
    UiFactory::Stretch(background->GetGameObject()->GetRectTransform());
    auto* safe = UiFactory::CreateSafeArea(root);
    UiFactory::CreateLabel("Title", safe, "MORVANE", Anchor::Top, {0, -180}, {480, 90}, 64);

    auto* bar = UiFactory::CreateImage("ProgressBar", safe, Anchor::Bottom, {0, 166}, {400, 28}, BAR_BACK);
    auto* fill = UiFactory::CreateImage("Fill", bar->GetTransform(), {0, 0}, {400, 28}, BAR_FILL);
    UiFactory::Stretch(fill->GetGameObject()->GetRectTransform());
    // The image is drawn filled horizontally, so progress shows as a fill amount and not as a
    // change of size. It starts at 0, an empty bar.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    auto* progress = bar->GetGameObject()->AddComponent<tamsel::ProgressView>();
    progress->_progressImage = fill;
    progress->_animationDuration = 0.1f;

    // The choice belongs to the middle of the screen.
    std::map<Logic::GameType, engine::Ref<engine::Button>> typeButtons;
    const auto menu = Configs::GameTypes::InMenuOrder();
    // Starts half the column's height above the middle, so the buttons spread evenly around it:
    // three entries give 140, 0 and -140, and a single one gives 0.
    float y = TYPE_BUTTON_STEP * static_cast<float>(menu.size() - 1) / 2;
    for (const auto* info : menu) {
        const GameTypeScene* scene = FindGameTypeScene(info->Type);
        // A type with no scene entry gets no button, and since y has not moved yet, the next
        // button takes its place without a gap.
        if (!scene) continue;
        typeButtons[info->Type] = UiFactory::CreateButton(std::string(info->Name) + "Button", safe,
                                                          info->Name, {0, y}, {320, 96}, scene->ButtonColor);
        y -= TYPE_BUTTON_STEP;
    }

    // The services live under the bootstrap, which survives every scene load.
    auto* bootstrap = GameObject::Create("Bootstrap")->AddComponent<Bootstrap>();
    auto* services = bootstrap->GetTransform();
    auto* app = AddService<tamsel::AppService>("AppService", services);
    auto config = std::make_shared<tamsel::AppConfig>();
    // The flag only goes into the app's configuration; the console object below is created either
    // way and starts hidden.
    config->IsDebug = debugConsole;
    app->_appConfig = config;
    // Hidden until the app service shows it.
    auto* console = GameObject::Create("ConsoleDebug", services);
    console->AddComponent<ConsoleOverlay>();
    // Deactivated once its overlay component is attached. The app service keeps the pointer, which
    // is how it can reach the inactive object later.
    console->SetActive(false);
    engine::DebugConsole::SetVisible(false);
    app->_consoleDebug = console;
    auto* save = AddService<tamsel::SaveService>("SaveService", services);
    auto* resources = AddService<tamsel::ResourcesService>("ResourcesService", services);
    auto* game = AddService<Logic::GameService>("GameService", services);

    // The bootstrap gets the services as one list, and the game service once more below through a
    // field of its own.
    bootstrap->_services = {app, save, resources, game};
    bootstrap->_progressView = progress;
    // Keyed by game type, so the bootstrap can tell which type a button stands for. The local map
    // is given away here and must not be read afterwards.
    bootstrap->_typeButtons = std::move(typeButtons);
    bootstrap->_gameService = game;
    return bootstrap;
}

}  // namespace Morvane::App

#include "app/BootScene.h"

#include <memory>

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
const Color TETRIS_COLOR{0.20f, 0.55f, 0.95f, 1};
const Color DICE_COLOR{0.90f, 0.30f, 0.35f, 1};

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
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    auto* progress = bar->GetGameObject()->AddComponent<tamsel::ProgressView>();
    progress->_progressImage = fill;
    progress->_animationDuration = 0.1f;

    // The choice belongs to the middle of the screen.
    auto* tetris = UiFactory::CreateButton("TetrisButton", safe, "Tetris", {0, 70}, {320, 96}, TETRIS_COLOR);
    auto* dice = UiFactory::CreateButton("DiceButton", safe, "Dice", {0, -70}, {320, 96}, DICE_COLOR);

    // The services live under the bootstrap, which survives every scene load.
    auto* bootstrap = GameObject::Create("Bootstrap")->AddComponent<Bootstrap>();
    auto* services = bootstrap->GetTransform();
    auto* app = AddService<tamsel::AppService>("AppService", services);
    auto config = std::make_shared<tamsel::AppConfig>();
    config->IsDebug = debugConsole;
    app->_appConfig = config;
    // Hidden until the app service shows it.
    auto* console = GameObject::Create("ConsoleDebug", services);
    console->AddComponent<ConsoleOverlay>();
    console->SetActive(false);
    engine::DebugConsole::SetVisible(false);
    app->_consoleDebug = console;
    auto* save = AddService<tamsel::SaveService>("SaveService", services);
    auto* resources = AddService<tamsel::ResourcesService>("ResourcesService", services);
    auto* game = AddService<Logic::GameService>("GameService", services);

    bootstrap->_services = {app, save, resources, game};
    bootstrap->_progressView = progress;
    bootstrap->_tetrisBtn = tetris;
    bootstrap->_diceBtn = dice;
    bootstrap->_gameService = game;
    return bootstrap;
}

}  // namespace Morvane::App

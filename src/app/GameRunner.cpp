#include "app/GameRunner.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "app/BuildList.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/input/Input.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/storage/DataFolder.h"
#include "engine/core/storage/SettingsStore.h"
#include "engine/core/ui/RectTransform.h"
#include "framework/scene_loader/SceneLoader.h"
#include "game/view/Bootstrap.h"

namespace Morvane::App {

namespace {

constexpr float FRAME_TIME = 1.0f / 60.0f;
// A boot that has not reached its game scene after this many frames is stuck.
constexpr int MAX_BOOT_FRAMES = 60 * 60;

void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Presses and releases the pointer over the button's centre, as a player's tap.
void Tap(engine::Button* button) {
    auto* rect = button->GetGameObject()->GetRectTransform();
    engine::Vector2 centre = rect->GetScreenRect().center();
    engine::Input::FeedPointerDown(0, centre);
    engine::Engine::Step(FRAME_TIME);
    engine::Input::FeedPointerUp(0, centre);
}

bool OnGameScene() {
    auto* active = engine::SceneManager::GetActiveScene();
    return active && (active->BuildIndex() == TETRIS_SCENE || active->BuildIndex() == DICE_SCENE) &&
           !engine::SceneManager::GetSceneByName(tamsel::SceneLoader::SCENE_LOADER_NAME);
}

}  // namespace

int RunHeadless(const Options& options) {
    engine::Application::SetHeadless(true);
    if (options.dataDir) engine::DataFolder::SetOverride(*options.dataDir);
    if (!engine::DataFolder::Ensure() || !engine::SettingsStore::Open(engine::DataFolder::Path())) {
        std::fprintf(stderr, "error: cannot open the settings store in %s\n",
                     engine::DataFolder::Path().c_str());
        return 1;
    }
    uint64_t seed = options.seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::InitState(seed);
    Print("data folder: " + engine::DataFolder::Path().string());

    RegisterScenes();
    engine::SceneManager::LoadScene(BOOT_SCENE);
    Bootstrap* bootstrap = nullptr;
    for (auto* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (auto* b = root->GetComponent<Bootstrap>()) bootstrap = b;
    engine::Ref<Bootstrap> boot = bootstrap;

    bool choosing = false;
    if (bootstrap) {
        bootstrap->OnProgress.Subscribe(
            [](float p) { Print("boot progress " + std::to_string(int(p * 100 + 0.5f)) + "%"); });
        bootstrap->OnChooseGameType.Subscribe([&] { choosing = true; });
    }

    int frame = 0;
    int limit = options.frames.value_or(MAX_BOOT_FRAMES);
    bool tapped = false;
    for (; frame < limit && !engine::Application::QuitRequested(); ++frame) {
        engine::Engine::Step(FRAME_TIME);
        if (choosing && !tapped) {
            tapped = true;
            if (options.game == Logic::GameType::Unknown) {
                Print("boot finished: choose a game type (run with --game tetris or --game dice)");
                if (!options.frames) break;
                continue;
            }
            Print(std::string("choosing ") + (options.game == Logic::GameType::Dice ? "Dice" : "Tetris"));
            auto* button =
                options.game == Logic::GameType::Dice ? boot->_diceBtn.Get() : boot->_tetrisBtn.Get();
            if (button) Tap(button);
        }
        if (!options.frames && OnGameScene()) break;
    }

    auto* active = engine::SceneManager::GetActiveScene();
    std::string scene = active ? active->Name() : "none";
    Print("frames: " + std::to_string(frame) + ", scene: " + scene);
    int status = 0;
    if (!options.frames && options.game != Logic::GameType::Unknown && !OnGameScene()) {
        std::fprintf(stderr, "error: the game scene was not reached within %d frames\n", limit);
        status = 1;
    }
    engine::Engine::Reset();
    engine::SettingsStore::Close();
    return status;
}

}  // namespace Morvane::App

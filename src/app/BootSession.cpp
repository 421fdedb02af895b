/*
 * Brings a run up, steers it through the boot scene and shuts it down. Start locks the data folder
 * before it opens the settings store, then seeds the random source and loads the boot scene. The
 * callbacks it subscribes there set _choosing, which AfterFrame turns into a single tap on a
 * game-type button: pressed in one call, released in the next. Finish resets the engine first and
 * only then counts failed writes and closes the store.
 */
#include "app/BootSession.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/BuildList.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Haptics.h"
#include "engine/core/Random.h"
#include "engine/core/audio/Sound.h"
#include "engine/core/input/Input.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/storage/DataFolder.h"
#include "engine/core/storage/SettingsStore.h"
#include "engine/core/ui/RectTransform.h"
#include "framework/scene_loader/SceneLoader.h"
#include "framework/services/ResourcesService.h"
#include "game/view/Bootstrap.h"
#include "game/view/CameraShake.h"

namespace Morvane::App {

namespace {

// Through the console, so the debug overlay lists the boot too.
void Print(const std::string& line) {
    engine::Debug::Log(line);
}

}  // namespace

bool BootSession::Start() {
    // The override has to come before Path() is asked, since the lock and the store both use the
    // folder read on the next line.
    if (_options.dataDir) engine::DataFolder::SetOverride(*_options.dataDir);
    const std::filesystem::path folder = engine::DataFolder::Path();
    if (!engine::DataFolder::Ensure()) return false;  // it said why
    // Two games on one folder would each overwrite the other's records with their own copy, so no game
    // writes the store without holding the lock.
    std::string error;
    // Both refusals set status 3, while the other early exits keep the default 1, so a caller can
    // tell a lock problem from any other failed start.
    switch (_lock.Acquire(folder, &error)) {
        case engine::InstanceLock::Result::Acquired:
            break;
        case engine::InstanceLock::Result::HeldByAnother:
            _failureStatus = NO_LOCK_STATUS;
            std::fprintf(stderr, "morvane: another game is running on the data folder %s; exiting\n",
                         folder.c_str());
            return false;
        case engine::InstanceLock::Result::Failed:
            _failureStatus = NO_LOCK_STATUS;
            std::fprintf(stderr,
                         "morvane: the data folder cannot be locked, so the game does not start: %s\n",
                         error.c_str());
            return false;
    }
    if (!engine::SettingsStore::Open(folder)) {
        std::fprintf(stderr, "error: cannot open the settings store in %s\n", folder.c_str());
        return false;
    }
    // Without a given seed the clock's tick count is used, so runs differ. A given seed of 0 still
    // counts: value_or looks at whether a value is present, not at what it is.
    uint64_t seed = _options.seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::InitState(seed);
    engine::Sound::LoadMuted();
    engine::Haptics::LoadEnabled();
    View::CameraShake::LoadEnabled();
    Print("data folder: " + engine::DataFolder::Path().string());

    // LoadScene picks the scene by its build index, so the list has to be filled first.
    RegisterScenes(_options.debug);
    engine::SceneManager::LoadScene(BOOT_SCENE);
    // _boot stays empty when no root object carries a Bootstrap, which is why the uses below and
    // in AfterFrame test it.
    for (auto* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (auto* b = root->GetComponent<Bootstrap>()) _boot = b;
    if (_boot && _options.level)
        for (auto& service : _boot->_services)
            if (auto* resources = dynamic_cast<tamsel::ResourcesService*>(service.Get())) {
                resources->_needTestLevel = true;
                resources->_testLevelNumber = *_options.level;
            }
    if (_boot) {
        // Adding 0.5 rounds to the nearest percent: 0.478 becomes 48.3 and prints 48, where plain
        // truncation would print 47.
        _boot->OnProgress.Subscribe(
            [](float p) { Print("boot progress " + std::to_string(int(p * 100 + 0.5f)) + "%"); });
        // Only notes that the choice is open; AfterFrame does the tapping, so the press is fed
        // between frames and not from inside this event. The callback holds this, so the session
        // must stay in place while the boot scene can still raise it.
        _boot->OnChooseGameType.Subscribe([this] { _choosing = true; });
    }
    return true;
}

bool BootSession::AfterFrame() {
    // Stands before the press below, so a press and its release never fall into the same call and
    // one frame always sees the pointer down.
    if (_releasePending) {
        _releasePending = false;
        engine::Input::FeedPointerUp(0, _tapAt);
    }
    // _tapped is set whether or not a button turns up, so the choice is handled once per run.
    if (_choosing && !_tapped) {
        _tapped = true;
        if (_options.game == Logic::GameType::Unknown) {
            if (_options.headless)
                Print("boot finished: choose a game type (run with --game " +
                      Configs::GameTypes::Arguments(" or --game ") + ")");
            // With no type given, a headless run ends here unless a frame count was set; a window
            // stays open for the player to choose.
            return !_options.headless || _options.frames.has_value();
        }
        Print("choosing " + Configs::GameTypes::NameOf(_options.game));
        engine::Button* button = nullptr;
        if (_boot)
            if (auto it = _boot->_typeButtons.find(_options.game); it != _boot->_typeButtons.end())
                button = it->second.Get();
        if (button) {
            // Pressed now and released after the next frame, as a player's tap.
            _tapAt = button->GetGameObject()->GetRectTransform()->GetScreenRect().center();
            // The point is kept in _tapAt so that the release lands where the press did, even if
            // the button has moved or gone by then.
            engine::Input::FeedPointerDown(0, _tapAt);
            _releasePending = true;
        }
    }
    // A frame count or the autoplay keeps a headless run going past its arrival at the game scene.
    return !(_options.headless && !_options.frames && !_options.autoplay && OnGameScene());
}

bool BootSession::OnGameScene() {
    auto* active = engine::SceneManager::GetActiveScene();
    return active && Configs::GameTypes::FindByScene(active->BuildIndex()) &&
           !engine::SceneManager::GetSceneByName(tamsel::SceneLoader::SCENE_LOADER_NAME);
}

int BootSession::Finish(int frames, int frameLimit) {
    auto* active = engine::SceneManager::GetActiveScene();
    // The name is copied now, because the scene is not to be used after the engine reset below.
    std::string scene = active ? active->Name() : "none";
    Print("frames: " + std::to_string(frames) + ", scene: " + scene);
    int status = 0;
    // Tested before the reset, while there is still an active scene to look at. A run with a frame
    // count may stop short of the game scene without that being an error.
    if (_options.headless && !_options.frames && !_options.autoplay &&
        _options.game != Logic::GameType::Unknown && !OnGameScene()) {
        std::fprintf(stderr, "error: the game scene was not reached within %d frames\n", frameLimit);
        status = 1;
    }
    // The scenes' last writes (a record waiting for the frame's end) happen as they go.
    engine::Engine::Reset();
    // Read after the reset, so that writes made while the scenes go are counted too, and before
    // the store is closed.
    if (int failed = engine::SettingsStore::FailedWrites()) {
        std::fprintf(stderr,
                     "error: %d write(s) to the settings store failed; progress of this run may be lost\n",
                     failed);
        status = 1;
    }
    engine::SettingsStore::Close();
    return status;
}

}  // namespace Morvane::App

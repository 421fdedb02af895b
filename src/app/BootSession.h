#pragma once

#include "app/CommandLine.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/core/storage/InstanceLock.h"

namespace Morvane {
class Bootstrap;
}

namespace Morvane::App {

/// What a headless and a windowed run share: the data folder and settings store, the random seed,
/// the boot scene with its progress lines, and the game-type choice that `--game` makes by tapping
/// the button as a player would.
class BootSession {
  public:
    explicit BootSession(const Options& options) : _options(options) {}

    /// The exit status of a run that could not lock its data folder: another game holds it, or the lock
    /// file cannot be used. The store is then not touched.
    static constexpr int NO_LOCK_STATUS = 3;

    /// Locks the data folder for this process, opens the settings store and loads the boot scene. False,
    /// after saying why, when the data folder cannot be made or locked or the settings store cannot be
    /// opened; FailureStatus() is then the exit status.
    bool Start();
    int FailureStatus() const { return _failureStatus; }
    /// Call after every frame. False when the run should end: a headless boot that reached its game
    /// scene, or one that stops at the choice because no game type was given.
    bool AfterFrame();
    /// The game scene is active and no load is under way.
    static bool OnGameScene();
    /// Prints how the run ended, clears the engine and closes the settings store. Returns the exit
    /// status: 1 when a write to the store failed during the run, or a headless run given a game type
    /// never reached its scene.
    int Finish(int frames, int frameLimit);

  private:
    const Options& _options;
    engine::InstanceLock _lock;  // held for the whole run
    int _failureStatus = 1;
    engine::Ref<Bootstrap> _boot;
    bool _choosing = false;
    bool _tapped = false;
    bool _releasePending = false;
    engine::Vector2 _tapAt;
};

}  // namespace Morvane::App

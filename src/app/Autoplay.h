#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/AutoplaySpending.h"
#include "app/CommandLine.h"
#include "app/TetrisAutoplay.h"
#include "engine/core/Event.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
namespace Morvane::Logic {
class MorvaneGame;
class Player;
}  // namespace Morvane::Logic

namespace Morvane::App {

/// Plays the game scene as a player would, through pointer taps at the screen positions of the
/// buttons: picks the first dice, unlocks cells it can afford, takes the first card of every hand,
/// buys face upgrades between levels and continues. Prints one row per completed level. It presses
/// only what a player could: a press outside the window, or on a button another element covers, ends
/// the run as failed.
class Autoplay {
  public:
    struct Row {
        int level = 0;
        int walls = 0;
        int voxels = 0;
        float gameSeconds = 0;
        int coins = 0;
        int levelUps = 0;
        int cards = 0;
        int dice = 0;
        int frames = 0;
        float meanMs = 0;
        float p95Ms = 0;
        /// The process's resident memory when the level started, the previous level's scene gone: what
        /// the levels before left behind. 0 where unknown.
        float startRssMb = 0;
        float rssMb = 0;  // the process's resident memory when the level ended; 0 where unknown
    };

    explicit Autoplay(const Options& options);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    /// Call after every frame with how long that frame's step took. False once the run is done:
    /// the level limit was reached, or a level took too long (Failed() then says so).
    bool AfterFrame(float stepSeconds);

    const std::vector<Row>& Rows() const { return _rows; }
    bool Failed() const { return !_failure.empty(); }
    const std::string& Failure() const { return _failure; }

    /// With --shots: where to write this frame's picture, once per screen; nothing otherwise.
    std::optional<std::filesystem::path> TakePictureRequest();

    /// One line on the card choices: how many, how many made while play was paused, how often play
    /// ran again after them.
    std::string Summary() const;

    static std::string Header();
    static std::string Format(const Row& row);
    /// Resident memory of this process in MiB (VmRSS of /proc/self/status); 0 where it cannot be read.
    static float ResidentMegabytes();
    /// The bot can play that game type.
    static bool Plays(Logic::GameType type) { return FindPlay(type) != nullptr; }

  private:
    /// One game type's play in a level: false when the bot has nothing to do this frame.
    struct PlayRow {
        Logic::GameType Type;
        bool (Autoplay::*Play)(Logic::MorvaneGame& game);
        /// The dice of the level's player; empty when it is not this type's player.
        std::optional<int> (*DiceCount)(const Logic::Player* player);
    };
    static const PlayRow PLAYS[];
    static const PlayRow* FindPlay(Logic::GameType type);
    bool PlayDice(Logic::MorvaneGame& game);
    bool PlayTetris(Logic::MorvaneGame& game);

    void Tap(engine::Button* button);
    /// The button takes taps now (its screen has finished showing).
    static bool Ready(const engine::Button* button);
    /// A finger's swipe from `from` to `to` over a few frames (the upgrade pages turn by it).
    void Swipe(engine::Vector2 from, engine::Vector2 to, const engine::GameObject* area);
    /// Moves a running swipe on; true while one runs.
    bool SwipeFrame();
    /// One purchase on the upgrade screen by the spending strategy; false once the visit is over.
    bool Shop();
    /// Asks for a picture named `screen` (once) and notes where `element` stands on it.
    /// False the first time `screen` is seen (the bot then waits for its show animation).
    bool Settled(const std::string& screen);
    /// True when this decision went to asking for a picture of `screen`.
    bool Pictured(const std::string& screen, engine::GameObject* element);
    void Picture(const std::string& screen, engine::GameObject* element);
    /// A picture whose key element is in the scene: the points where it shows and its colour.
    bool PictureAt(const std::string& screen, const std::vector<engine::Vector2>& points,
                   engine::Color color);
    bool TryScreens();
    std::string TetrisSummary() const;
    void TrackLevel(float stepSeconds);
    void FinishRow();
    /// Follows the resources service for the ledger, once the service exists.
    void WatchCoins();
    void RecordCoins(const std::string& id, double delta);
    /// Ends the run: the ledger cannot be written.
    void LedgerFailed();

    int _levelLimit = 0;  // 0: no limit
    std::vector<Row> _rows;
    std::string _failure;

    std::optional<std::filesystem::path> _shots;
    std::set<std::string> _pictured;
    std::string _screen;       // the screen the last decision saw
    bool _pauseAsked = false;  // the pause opened for its picture
    std::optional<std::filesystem::path> _pictureRequest;

    std::optional<engine::Vector2> _releaseAt;
    struct SwipeGesture {
        engine::Vector2 from, to;
        int frame = 0;
    };
    std::optional<SwipeGesture> _swipe;
    float _wait = 0;  // unscaled seconds before the next tap
    bool _visitedUpgrades = false;
    int _upgradeTaps = 0;

    int _picksWhilePaused = 0;
    int _resumes = 0;
    bool _awaitResume = false;

    bool _running = false;
    Row _current;
    std::vector<float> _frameMs;
    engine::ScopedSubscription _xpSubscription;
    engine::ScopedSubscription _spawnSubscription;

    // With --ledger: every coin paid or spent, appended as it happens, before the store can hold it.
    std::FILE* _ledger = nullptr;
    std::string _ledgerPath;
    const void* _watched = nullptr;  // the resources service the ledger follows
    engine::ScopedSubscription _coinSubscription;
    TetrisAutoplay _tetris;
    AutoplaySpending _spending;
};

}  // namespace Morvane::App

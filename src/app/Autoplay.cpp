#include "app/Autoplay.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <numeric>

#include "app/TapTarget.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/audio/Sound.h"
#include "engine/core/input/Input.h"
#include "engine/core/json/Json.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/storage/AtomicFile.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/UiInventory.h"
#include "framework/injector/InjectService.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/BaseUI.h"
#include "game/configs/BaseLevelConfig.h"
#include "game/logic/GameService.h"
#include "game/logic/Level.h"
#include "game/logic/MorvaneGame.h"
#include "game/logic/Wall.h"
#include "game/logic/WallsSpawner.h"
#include "game/logic/Xp.h"
#include "game/logic/dice/Card.h"
#include "game/logic/dice/DicePlayer.h"
#include "game/logic/dice/Grid.h"
#include "game/logic/dice/GridCell.h"
#include "game/logic/tetris/TetrisPlayerController.h"
#include "game/ui/CardSelectionCellView.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/view/dice/DiceFaceLabel.h"
#include "game/view/dice/GridCellView.h"
#include "game/view/weapons/TurretView.h"

namespace Morvane::App {

namespace {

// Screens animate in; a player does not tap faster than this either.
constexpr float TAP_INTERVAL = 0.35f;
// Face upgrades bought per visit of the upgrade screen by the `first` strategy, at most.
constexpr int MAX_UPGRADE_TAPS = 12;
// Frames a swipe takes from its first point to its last.
constexpr int SWIPE_FRAMES = 8;
// How long a screen's show animation takes, at most.
constexpr float SHOW_SETTLE_SECONDS = 0.7f;
// When the in-play picture is taken, in game seconds.
constexpr float PLAY_PICTURE_SECONDS = 9;
// A level that runs longer than this (game time) is stuck.
constexpr float MAX_LEVEL_SECONDS = 30 * 60;

// A button a player can use now, or once its screen has finished showing (a screen takes no taps
// while it shows; the bot waits for it as a player would).
bool Usable(const engine::Button* b) {
    if (!b || !b->Interactable() || !b->IsActiveAndEnabled()) return false;
    auto* screen = b->GetGameObject()->GetComponentInParent<tamsel::BaseUI>();
    for (const engine::Transform* t = b->GetTransform(); t; t = t->Parent()) {
        bool showing = screen && screen->IsShow() && t == screen->GetTransform();
        for (auto* group : t->GetGameObject()->GetComponents<engine::CanvasGroup>())
            if (group->Enabled() && !group->Interactable() && !showing) return false;
    }
    return true;
}

engine::GameObject* Collect(engine::Transform* t, const std::string& name, bool clickable) {
    auto* go = t->GetGameObject();
    if (!go->ActiveInHierarchy()) return nullptr;
    if (go->Name() == name) {
        auto* b = go->GetComponent<engine::Button>();
        if (!clickable || Usable(b)) return go;
    }
    for (auto* child : t->Children())
        if (auto* found = Collect(child, name, clickable)) return found;
    return nullptr;
}

// The first active object of that name in any loaded scene (a clickable button when asked); null
// when none.
engine::GameObject* FindActive(const std::string& name, bool clickable) {
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
        for (auto* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
            if (auto* found = Collect(root->GetTransform(), name, clickable)) return found;
    if (auto* dont = engine::SceneManager::DontDestroyOnLoadScene())
        for (auto* root : dont->GetRootGameObjects())
            if (auto* found = Collect(root->GetTransform(), name, clickable)) return found;
    return nullptr;
}

engine::Button* FindButton(const std::string& name) {
    auto* go = FindActive(name, true);
    return go ? go->GetComponent<engine::Button>() : nullptr;
}

template <class T>
std::vector<T*> AllInScenes() {
    std::vector<T*> out;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
        for (auto* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
            for (auto* view : root->GetComponentsInChildren<T>()) out.push_back(view);
    return out;
}

std::vector<View::GridCellView*> AllCellViews() {
    return AllInScenes<View::GridCellView>();
}

// A turret fired this frame (its flash's first spot just made) while a dice's face shows it fired.
bool FiringNow() {
    bool fresh = false;
    for (auto* turret : AllInScenes<View::TurretView>())
        fresh = fresh || (turret->IsUp() && turret->GetParts().flash &&
                          turret->GetParts().flash->ParticleCount() > 0 &&
                          turret->GetParts().flash->Particles().back().age == 0);
    if (!fresh) return false;
    for (auto* label : AllInScenes<View::DiceFaceLabel>())
        if (label->IsFlashing()) return true;
    return false;
}

// The card rule: a new dice when one is offered, else the first card.
engine::Button* PickCard() {
    engine::Button* first = nullptr;
    for (int i = 0; i < 3; ++i) {
        auto* b = FindButton("CardButton" + std::to_string(i));
        if (!b) continue;
        if (!first) first = b;
        auto* cell = b->GetGameObject()->GetComponentInParent<UI::CardSelectionCellView>();
        if (cell && cell->Card() && cell->Card()->Type() == Configs::CardType::NewDice) return b;
    }
    return first;
}

std::optional<int> DicePlayerCount(const Logic::Player* player) {
    auto* dice = dynamic_cast<const Logic::DicePlayer*>(player);
    return dice ? std::optional<int>(static_cast<int>(dice->Dices().size())) : std::nullopt;
}

std::optional<int> TetrisDiceCount(const Logic::Player* player) {
    auto* tetris = dynamic_cast<const Tetris::Logic::TetrisPlayerController*>(player);
    return tetris ? std::optional<int>(tetris->DicesCount()) : std::nullopt;
}

Logic::MorvaneGame* CurrentGame() {
    auto* service = tamsel::InjectService::Get<Logic::GameService>();
    return service ? service->Game() : nullptr;
}

float Percentile(std::vector<float> values, float p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t index = std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5f));
    return values[index];
}

}  // namespace

// How the bot plays each game type in a level, and counts the player's dice.
const Autoplay::PlayRow Autoplay::PLAYS[] = {
    {Logic::GameType::Dice, &Autoplay::PlayDice, &DicePlayerCount},
    {Logic::GameType::Tetris, &Autoplay::PlayTetris, &TetrisDiceCount},
};

const Autoplay::PlayRow* Autoplay::FindPlay(Logic::GameType type) {
    for (const auto& row : PLAYS)
        if (row.Type == type) return &row;
    return nullptr;
}

Autoplay::Autoplay(const Options& options)
    : _levelLimit(options.levels.value_or(options.headless ? 1 : 0)),
      _tetris([this](const std::string& screen, const std::vector<engine::Vector2>& points,
                     engine::Color color) { return PictureAt(screen, points, color); }),
      _spending(options.spend, options.economy) {
    if (!_spending.Failure().empty()) _failure = _spending.Failure();
    if (options.shots) {
        _shots = *options.shots;
        std::error_code ec;
        std::filesystem::create_directories(*_shots, ec);
    }
    if (options.ledger) {
        _ledgerPath = *options.ledger;
        _ledger = std::fopen(options.ledger->c_str(), "a");
        if (!_ledger) LedgerFailed();
    }
}

Autoplay::~Autoplay() {
    _coinSubscription = {};
    if (_ledger) std::fclose(_ledger);
}

void Autoplay::LedgerFailed() {
    // A ledger with lines missing would let a kill test pass on a store that lost coins.
    _failure = "cannot write the ledger " + _ledgerPath + ": " + std::strerror(errno);
    if (_ledger) std::fclose(_ledger);
    _ledger = nullptr;
    _coinSubscription = {};
}

void Autoplay::WatchCoins() {
    auto* resources = tamsel::InjectService::Get<tamsel::ResourcesService>();
    if (!_ledger || resources == _watched) return;
    _watched = resources;
    _coinSubscription = {};
    if (resources)
        _coinSubscription = resources->OnChangeResource.Subscribe(
            [this](const std::string& id, double delta, engine::Transform*) { RecordCoins(id, delta); });
}

void Autoplay::RecordCoins(const std::string& id, double delta) {
    // Coins enter the game only as the level's pay ("coinInLevel" up), which the level's end moves into
    // the wallet; they leave it only when spent ("coin" down).
    const char* what = nullptr;
    if (id == tamsel::ResourcesService::CoinInLevelKey && delta > 0) what = "paid";
    if (id == tamsel::ResourcesService::CoinKey && delta < 0) what = "spent";
    if (!what) return;
    // One write per change, made in the change itself: the store takes it at the end of the frame,
    // so a kill at any moment leaves the ledger at or ahead of the store.
    if (!_ledger) return;
    if (std::fprintf(_ledger, "%s %s %.17g\n", what, id.c_str(), std::fabs(delta)) < 0 ||
        std::fflush(_ledger) != 0)
        LedgerFailed();
}

float Autoplay::ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word != "VmRSS:") continue;
        double kib = 0;
        status >> kib;
        return static_cast<float>(kib / 1024.0);
    }
    return 0;
}

std::optional<std::filesystem::path> Autoplay::TakePictureRequest() {
    auto request = _pictureRequest;
    _pictureRequest.reset();
    return request;
}

bool Autoplay::Settled(const std::string& screen) {
    if (screen == _screen) return true;
    // A screen that just came takes its show animation first; taps during it may miss.
    _screen = screen;
    _wait = SHOW_SETTLE_SECONDS;
    return false;
}

bool Autoplay::Pictured(const std::string& screen, engine::GameObject* element) {
    if (!_shots || !element || _pictured.count(screen)) return false;
    Picture(screen, element);
    return true;
}

namespace {

// A rect in window pixels with the origin top-left, as a note gives it.
nlohmann::ordered_json WindowRect(engine::Rect r) {
    float height = static_cast<float>(engine::Screen::Height());
    return {r.x, height - (r.y + r.height), r.width, r.height};
}

// What a picture's note begins with: the screen, the window and its safe area.
nlohmann::ordered_json NoteOf(const std::string& screen) {
    return {{"screen", screen},
            {"window", {engine::Screen::Width(), engine::Screen::Height()}},
            {"safe_area", WindowRect(engine::Screen::SafeArea())}};
}

// Every element the screen shows, for the end of a note.
nlohmann::ordered_json Elements() {
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    for (const auto& e : engine::UiInventory::Collect())
        elements.push_back({{"name", e.name},
                            {"kind", engine::UiElement::KindName(e.kind)},
                            {"rect", WindowRect(e.rect)},
                            {"text", e.text},
                            {"sprite", e.sprite},
                            {"drawn", e.drawn}});
    return elements;
}

}  // namespace

void Autoplay::Picture(const std::string& screen, engine::GameObject* element) {
    if (!_shots || !element || _pictured.count(screen) || _pictureRequest) return;
    auto* rect = element->GetRectTransform();
    if (!rect) return;
    _pictured.insert(screen);
    _pictureRequest = *_shots / (screen + ".png");
    // Beside the picture: where its key element stands and the colour it is drawn in, so a check
    // can find it on the picture, and what else the screen shows.
    engine::Color c = engine::Color::white();
    if (auto* image = element->GetComponent<engine::Image>()) c = image->GetColor();
    nlohmann::ordered_json note = NoteOf(screen);
    note["element"] = element->Name();
    note["rect"] = WindowRect(rect->GetScreenRect());
    note["color"] = {c.r, c.g, c.b, c.a};
    note["elements"] = Elements();
    engine::AtomicFile::Write(*_shots / (screen + ".json"), note.dump(2) + "\n");
}

bool Autoplay::PictureAt(const std::string& screen, const std::vector<engine::Vector2>& points,
                         engine::Color color) {
    if (!_shots || _pictured.count(screen) || _pictureRequest || points.empty()) return false;
    _pictured.insert(screen);
    _pictureRequest = *_shots / (screen + ".png");
    nlohmann::ordered_json at = nlohmann::ordered_json::array();
    float height = static_cast<float>(engine::Screen::Height());
    for (const auto& p : points) at.push_back({p.x, height - p.y});
    nlohmann::ordered_json note = NoteOf(screen);
    note["element"] = screen;
    note["points"] = at;
    note["color"] = {color.r, color.g, color.b, color.a};
    note["elements"] = Elements();
    engine::AtomicFile::Write(*_shots / (screen + ".json"), note.dump(2) + "\n");
    return true;
}

std::string Autoplay::Summary() const {
    int picks = 0;
    for (const auto& row : _rows) picks += row.cards;
    return "autoplay: " + std::to_string(_rows.size()) + " level(s), " + std::to_string(picks) +
           " card(s) picked, " + std::to_string(_picksWhilePaused) + " with play paused, play resumed " +
           std::to_string(_resumes) + " time(s)" + TetrisSummary();
}

std::string Autoplay::TetrisSummary() const {
    if (!_tetris.Bought() && !_tetris.Opened()) return "";
    return "; blocks: " + std::to_string(_tetris.Bought()) + " bought, " + std::to_string(_tetris.Placed()) +
           " placed, " + std::to_string(_tetris.Merged()) + " merged; " + std::to_string(_tetris.Opened()) +
           " cover(s) opened";
}

std::string Autoplay::Header() {
    return "level  walls  voxels  game_s  coins  levelups  cards  dice  frames  mean_ms  p95_ms  start_mb  "
           "rss_mb";
}

std::string Autoplay::Format(const Row& r) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "%5d  %5d  %6d  %6.1f  %5d  %8d  %5d  %4d  %6d  %7.2f  %6.2f  %8.1f  %6.1f", r.level,
                  r.walls, r.voxels, r.gameSeconds, r.coins, r.levelUps, r.cards, r.dice, r.frames, r.meanMs,
                  r.p95Ms, r.startRssMb, r.rssMb);
    return line;
}

bool Autoplay::Ready(const engine::Button* button) {
    // Until its screen has shown, the button is seen but takes no tap: try again next frame.
    return button && button->IsInteractable();
}

void Autoplay::Tap(engine::Button* button) {
    auto* rect = button->GetGameObject()->GetRectTransform();
    if (!rect) return;
    engine::Vector2 at = rect->GetScreenRect().center();
    if (auto problem =
            TapTarget::Problem(at, button->GetGameObject(), "\"" + button->GetGameObject()->Name() + "\"");
        !problem.empty()) {
        _failure = problem;
        return;
    }
    engine::Input::FeedPointerDown(0, at);
    _releaseAt = at;
    _wait = TAP_INTERVAL;
}

void Autoplay::Swipe(engine::Vector2 from, engine::Vector2 to, const engine::GameObject* area) {
    if (auto problem = TapTarget::SwipeProblem(from, to, area, "the upgrade pages"); !problem.empty()) {
        _failure = problem;
        return;
    }
    _swipe = SwipeGesture{from, to, 0};
}

bool Autoplay::SwipeFrame() {
    if (!_swipe) return false;
    auto& s = *_swipe;
    float t = static_cast<float>(s.frame) / SWIPE_FRAMES;
    engine::Vector2 at = s.from + (s.to - s.from) * t;
    if (s.frame == 0)
        engine::Input::FeedPointerDown(0, at);
    else if (s.frame < SWIPE_FRAMES)
        engine::Input::FeedPointerMove(0, at);
    else
        engine::Input::FeedPointerUp(0, at);
    if (s.frame++ >= SWIPE_FRAMES) {
        _swipe.reset();
        _wait = TAP_INTERVAL;
    }
    return true;
}

bool Autoplay::Shop() {
    auto step = _spending.NextUpgrade();
    if (!step) return false;
    if (step->Tap) {
        if (Ready(step->Tap)) Tap(step->Tap);
    } else if (step->SwipeFrom.x != step->SwipeTo.x) {
        Swipe(step->SwipeFrom, step->SwipeTo, step->SwipeArea);
    } else
        _wait = TAP_INTERVAL;  // the pages are still moving
    return true;
}

bool Autoplay::AfterFrame(float stepSeconds) {
    WatchCoins();
    _spending.Watch();
    TrackLevel(stepSeconds);
    if (_releaseAt) {
        // Released one frame after the press, as a finger would.
        engine::Input::FeedPointerUp(0, *_releaseAt);
        _releaseAt.reset();
        return true;
    }
    if (_failure.empty() && !_tetris.Failure().empty()) _failure = _tetris.Failure();
    if (!_failure.empty()) return false;
    if (SwipeFrame()) return true;
    if (_tetris.Frame()) return true;
    if (_levelLimit > 0 && static_cast<int>(_rows.size()) >= _levelLimit) return false;
    _wait -= engine::Time::UnscaledDeltaTime();
    if (_wait > 0) return true;
    TryScreens();
    return true;
}

bool Autoplay::TryScreens() {
    if (auto* b = FindButton("ContinueButton")) {
        auto* screen = b->GetGameObject()->GetComponentInParent<UI::LevelCompleteUI>();
        if (!Settled("level-complete")) return true;
        // Its picture shows the count landed and the coins' burst at its fullest.
        if (_shots && !_pictured.count("level-complete") && screen && screen->IsCelebrating()) return true;
        if (Pictured("level-complete", b->GetGameObject()) || !Ready(b)) return true;
        if (_running) {
            // The screen moved the level's coins into the wallet; it shows what it moved.
            _current.coins = screen ? screen->RewardCoins() : 0;
            FinishRow();
        }
        if (_levelLimit > 0 && static_cast<int>(_rows.size()) >= _levelLimit) return false;
        _visitedUpgrades = false;
        Tap(b);
        return true;
    }
    if (auto* b = PickCard()) {
        if (!Settled("cards") || Pictured("cards", b->GetGameObject()) || !Ready(b)) return true;
        ++_current.cards;
        if (engine::Time::TimeScale() == 0) ++_picksWhilePaused;
        _awaitResume = true;
        Tap(b);
        return true;
    }
    if (FindButton("EdgeButton0") || FindButton("UpgradeFaceButton")) {
        if (!Settled("upgrade") || Pictured("upgrade", FindActive("EdgeButton0", false))) return true;
        if (_spending.Strategy() == Spend::Spread) {
            if (Shop()) return true;
        } else if (_upgradeTaps < MAX_UPGRADE_TAPS) {
            if (auto* b = FindButton("UpgradeFaceButton")) {
                if (!Ready(b)) return true;
                ++_upgradeTaps;
                Tap(b);
                return true;
            }
        }
        if (auto* b = FindButton("CloseButton")) {
            if (Ready(b)) Tap(b);
            return true;
        }
    }
    if (auto* b = FindButton("DiceChoice0")) {
        if (!Settled("dice-choice") || Pictured("dice-choice", b->GetGameObject()) || !Ready(b)) return true;
        Tap(b);
        return true;
    }
    if (auto* b = FindButton("StartButton")) {
        if (!Settled("start") || Pictured("start", b->GetGameObject()) || !Ready(b)) return true;
        if (!_visitedUpgrades) {
            _visitedUpgrades = true;
            _upgradeTaps = 0;
            _spending.StartVisit();
            if (auto* u = FindButton("UpgradesButton")) {
                Tap(u);
                return true;
            }
        }
        Tap(b);
        return true;
    }
    // The first Tetris level's tutorial: read its pages (a tap on the dimming would skip them), then
    // close it.
    auto* dimming = FindActive("TutorialBackground", false);
    auto* dimImage = dimming ? dimming->GetComponent<engine::Image>() : nullptr;
    if (dimImage && dimImage->IsActiveAndEnabled()) {
        auto* b = FindButton("TutorialCloseButton");
        if (!b || !Settled("tutorial") || Pictured("tutorial", b->GetGameObject()) || !Ready(b)) return true;
        Tap(b);
        return true;
    }
    // A pause (the one opened for its picture, or the window lost its focus): play on.
    if (auto* b = FindButton("ResumeButton")) {
        if (!Settled("pause") || Pictured("pause", b->GetGameObject()) || !Ready(b)) return true;
        Tap(b);
        return true;
    }
    if (!Settled("play")) return true;
    // Once play is pictured, the pause screen is too: opened with its button, as a player would.
    if (_shots && _pictured.count("play") && !_pictured.count("pause")) {
        if (auto* b = FindButton("PauseButton"); b && Ready(b) && !_pauseAsked) {
            _pauseAsked = true;
            Tap(b);
            return true;
        }
    }
    auto* game = CurrentGame();
    const PlayRow* row = game ? FindPlay(game->Type()) : nullptr;
    return row && (this->*row->Play)(*game);
}

bool Autoplay::PlayTetris(Logic::MorvaneGame& game) {
    auto* level = game.Level();
    auto* tetris = level ? dynamic_cast<Tetris::Logic::TetrisPlayerController*>(level->Player()) : nullptr;
    if (!tetris || !game.IsStart() || !_tetris.Act(*tetris)) return false;
    _wait = TAP_INTERVAL;
    return true;
}

bool Autoplay::PlayDice(Logic::MorvaneGame& game) {
    // In play: open the first locked cell the level's coins pay for.
    auto* level = game.Level();
    auto* player = level ? dynamic_cast<Logic::DicePlayer*>(level->Player()) : nullptr;
    auto* resources = tamsel::InjectService::Get<tamsel::ResourcesService>();
    if (game.IsStart() && player && resources) {
        for (auto* view : AllCellViews()) {
            const auto& cell = view->Cell();
            if (!cell || !cell->IsLocked() || cell->Price() > resources->GetCoinsInLevel()) continue;
            // The lock lies on the cell: a tap there, released a frame later. The scene's touch area takes
            // the press and casts the ray to the cell, so nothing else may lie over that point.
            const engine::Vector2 at = view->LockScreenPosition();
            if (view->IsLockShown() && at.x >= 0) {
                if (auto problem =
                        TapTarget::Problem(at, FindActive("TouchArea", false), "the locked cell's price");
                    !problem.empty()) {
                    _failure = problem;
                    return false;
                }
                engine::Input::FeedPointerDown(0, at);
                _releaseAt = at;
                _wait = TAP_INTERVAL;
                return true;
            }
        }
    }
    return false;
}

void Autoplay::TrackLevel(float stepSeconds) {
    auto* game = CurrentGame();
    auto* level = game ? game->Level() : nullptr;
    if (!_running && game && game->IsStart() && level) {
        _running = true;
        _current = Row{};
        _frameMs.clear();
        _current.level = level->Number();
        _current.startRssMb = ResidentMegabytes();
        if (auto* spawner = level->WallSpawner()) {
            _current.walls = spawner->Config() ? spawner->Config()->Size : 0;
            auto count = [this](const std::shared_ptr<Logic::Wall>& wall) {
                for (const auto& v : wall->Voxels()) _current.voxels += v != nullptr;
            };
            for (const auto& wall : spawner->Walls()) count(wall);
            // The spawner shows a window of walls; the rest arrive as the front ones fall.
            _spawnSubscription = spawner->OnWallSpawn.Subscribe(
                [count](const std::shared_ptr<Logic::Wall>& wall, int) { count(wall); });
        }
        if (auto* xp = level->Xp())
            _xpSubscription = xp->OnChange.Subscribe([this](int, int, bool levelUp) {
                if (levelUp) ++_current.levelUps;
            });
    }
    if (!_running) return;
    // Play runs again once the card screen has gone.
    if (_awaitResume && !FindActive("CardButton0", false) && engine::Time::TimeScale() == 1) {
        _awaitResume = false;
        ++_resumes;
    }
    // Some seconds in, the first wall is breaking: a shot's flash at its turret and the face that fired
    // it marked, over the shadows.
    if (_shots && _current.gameSeconds > PLAY_PICTURE_SECONDS && !_pictured.count("play")) {
        bool late = _current.gameSeconds > PLAY_PICTURE_SECONDS + 5;
        if (FiringNow() || late) Picture("play", FindActive("XpBar", false));
    }
    ++_current.frames;
    _frameMs.push_back(stepSeconds * 1000.0f);
    _current.gameSeconds += engine::Time::DeltaTime();
    if (const PlayRow* row = level ? FindPlay(game->Type()) : nullptr)
        if (auto count = row->DiceCount(level->Player())) _current.dice = *count;
    if (_current.gameSeconds > MAX_LEVEL_SECONDS)
        _failure = "level " + std::to_string(_current.level) + " did not end within " +
                   std::to_string(int(MAX_LEVEL_SECONDS)) + " game seconds";
}

void Autoplay::FinishRow() {
    _running = false;
    _xpSubscription = {};
    _spawnSubscription = {};
    if (!_frameMs.empty()) {
        _current.meanMs = std::accumulate(_frameMs.begin(), _frameMs.end(), 0.0f) / _frameMs.size();
        _current.p95Ms = Percentile(_frameMs, 0.95f);
    }
    _current.rssMb = ResidentMegabytes();
    if (_rows.empty()) std::printf("%s\n", Header().c_str());
    _rows.push_back(_current);
    _spending.LevelDone(_current.level, _current.coins);
    std::printf("%s\n", Format(_current).c_str());
    std::fflush(stdout);
}

}  // namespace Morvane::App

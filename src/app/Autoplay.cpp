#include "app/Autoplay.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <numeric>

#include "engine/core/Time.h"
#include "engine/core/audio/Sound.h"
#include "engine/core/input/Input.h"
#include "engine/core/json/Json.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/storage/AtomicFile.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "framework/injector/InjectService.h"
#include "framework/services/ResourcesService.h"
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
#include "game/view/dice/GridCellView.h"

namespace Morvane::App {

namespace {

// Screens animate in; a player does not tap faster than this either.
constexpr float TAP_INTERVAL = 0.35f;
// Face upgrades bought per visit of the upgrade screen, at most.
constexpr int MAX_UPGRADE_TAPS = 12;
// How long a screen's show animation takes, at most.
constexpr float SHOW_SETTLE_SECONDS = 0.7f;
// When the in-play picture is taken, in game seconds.
constexpr float PLAY_PICTURE_SECONDS = 9;
// Frames after a voxel breaks before the in-play picture.
constexpr int BREAK_PICTURE_FRAMES = 12;
// A level that runs longer than this (game time) is stuck.
constexpr float MAX_LEVEL_SECONDS = 30 * 60;

engine::GameObject* Collect(engine::Transform* t, const std::string& name, bool clickable) {
    auto* go = t->GetGameObject();
    if (!go->ActiveInHierarchy()) return nullptr;
    if (go->Name() == name) {
        auto* b = go->GetComponent<engine::Button>();
        if (!clickable || (b && b->IsInteractable())) return go;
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

std::vector<View::GridCellView*> AllCellViews() {
    std::vector<View::GridCellView*> out;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
        for (auto* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
            for (auto* view : root->GetComponentsInChildren<View::GridCellView>()) out.push_back(view);
    return out;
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

Autoplay::Autoplay(const Options& options)
    : _levelLimit(options.levels.value_or(options.headless ? 1 : 0)),
      _tetris([this](const std::string& screen, const std::vector<engine::Vector2>& points,
                     engine::Color color) { return PictureAt(screen, points, color); }) {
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

void Autoplay::Picture(const std::string& screen, engine::GameObject* element) {
    if (!_shots || !element || _pictured.count(screen) || _pictureRequest) return;
    auto* rect = element->GetRectTransform();
    if (!rect) return;
    _pictured.insert(screen);
    _pictureRequest = *_shots / (screen + ".png");
    // Beside the picture: where its key element stands and the colour it is drawn in, so a check
    // can find it on the picture.
    engine::Rect r = rect->GetScreenRect();
    engine::Color c = engine::Color::white();
    if (auto* image = element->GetComponent<engine::Image>()) c = image->GetColor();
    nlohmann::ordered_json note = {{"element", element->Name()},
                                   {"rect", {r.x, r.y, r.width, r.height}},
                                   {"color", {c.r, c.g, c.b, c.a}}};
    engine::AtomicFile::Write(*_shots / (screen + ".json"), note.dump(2) + "\n");
}

bool Autoplay::PictureAt(const std::string& screen, const std::vector<engine::Vector2>& points,
                         engine::Color color) {
    if (!_shots || _pictured.count(screen) || _pictureRequest || points.empty()) return false;
    _pictured.insert(screen);
    _pictureRequest = *_shots / (screen + ".png");
    nlohmann::ordered_json at = nlohmann::ordered_json::array();
    for (const auto& p : points) at.push_back({p.x, p.y});
    nlohmann::ordered_json note = {
        {"element", screen}, {"points", at}, {"color", {color.r, color.g, color.b, color.a}}};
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

void Autoplay::Tap(engine::Button* button) {
    auto* rect = button->GetGameObject()->GetRectTransform();
    if (!rect) return;
    engine::Vector2 at = rect->GetScreenRect().center();
    engine::Input::FeedPointerDown(0, at);
    _releaseAt = at;
    _wait = TAP_INTERVAL;
}

bool Autoplay::AfterFrame(float stepSeconds) {
    WatchCoins();
    TrackLevel(stepSeconds);
    if (_releaseAt) {
        // Released one frame after the press, as a finger would.
        engine::Input::FeedPointerUp(0, *_releaseAt);
        _releaseAt.reset();
        return true;
    }
    if (_tetris.Frame()) return true;
    if (!_failure.empty()) return false;
    if (_levelLimit > 0 && static_cast<int>(_rows.size()) >= _levelLimit) return false;
    _wait -= engine::Time::UnscaledDeltaTime();
    if (_wait > 0) return true;
    TryScreens();
    return true;
}

bool Autoplay::TryScreens() {
    if (auto* b = FindButton("ContinueButton")) {
        if (!Settled("level-complete") || Pictured("level-complete", b->GetGameObject())) return true;
        if (_running) {
            // The screen moved the level's coins into the wallet; it shows what it moved.
            auto* screen = b->GetGameObject()->GetComponentInParent<UI::LevelCompleteUI>();
            _current.coins = screen ? screen->RewardCoins() : 0;
            FinishRow();
        }
        if (_levelLimit > 0 && static_cast<int>(_rows.size()) >= _levelLimit) return false;
        _visitedUpgrades = false;
        Tap(b);
        return true;
    }
    if (auto* b = PickCard()) {
        if (!Settled("cards") || Pictured("cards", b->GetGameObject())) return true;
        ++_current.cards;
        if (engine::Time::TimeScale() == 0) ++_picksWhilePaused;
        _awaitResume = true;
        Tap(b);
        return true;
    }
    if (FindButton("EdgeButton0") || FindButton("UpgradeFaceButton")) {
        if (!Settled("upgrade") || Pictured("upgrade", FindActive("EdgeButton0", false))) return true;
        if (_upgradeTaps < MAX_UPGRADE_TAPS) {
            if (auto* b = FindButton("UpgradeFaceButton")) {
                ++_upgradeTaps;
                Tap(b);
                return true;
            }
        }
        if (auto* b = FindButton("CloseButton")) {
            Tap(b);
            return true;
        }
    }
    if (auto* b = FindButton("DiceChoice0")) {
        if (!Settled("dice-choice") || Pictured("dice-choice", b->GetGameObject())) return true;
        Tap(b);
        return true;
    }
    if (auto* b = FindButton("StartButton")) {
        if (!Settled("start") || Pictured("start", b->GetGameObject())) return true;
        if (!_visitedUpgrades) {
            _visitedUpgrades = true;
            _upgradeTaps = 0;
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
        if (!b || !Settled("tutorial") || Pictured("tutorial", b->GetGameObject())) return true;
        Tap(b);
        return true;
    }
    if (!Settled("play")) return true;
    auto* game = CurrentGame();
    auto* level = game ? game->Level() : nullptr;
    if (auto* tetris =
            level ? dynamic_cast<Tetris::Logic::TetrisPlayerController*>(level->Player()) : nullptr) {
        if (!game->IsStart() || !_tetris.Act(*tetris)) return false;
        _wait = TAP_INTERVAL;
        return true;
    }
    // In play: open the first locked cell the level's coins pay for.
    auto* player = level ? dynamic_cast<Logic::DicePlayer*>(level->Player()) : nullptr;
    auto* resources = tamsel::InjectService::Get<tamsel::ResourcesService>();
    if (game && game->IsStart() && player && resources) {
        for (auto* view : AllCellViews()) {
            const auto& cell = view->Cell();
            auto* lock = view->_lockedBtn.Get();
            if (!cell || !cell->IsLocked() || cell->Price() > resources->GetCoinsInLevel()) continue;
            if (lock && lock->GetGameObject()->ActiveInHierarchy() && lock->IsInteractable()) {
                Tap(lock);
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
    // Some seconds in, the first wall is breaking: debris in the air.
    if (_shots && _current.gameSeconds > PLAY_PICTURE_SECONDS && !_pictured.count("play")) {
        // A few frames after a voxel breaks, its pieces are still in the air.
        int breaks = engine::Sound::PlayedCount(engine::Sound::BREAK);
        if (breaks != _breaksSeen && _breaksSeen >= 0) _breakFrames = BREAK_PICTURE_FRAMES;
        _breaksSeen = breaks;
        bool late = _current.gameSeconds > PLAY_PICTURE_SECONDS + 5;  // muted: no breaks are heard
        if ((_breakFrames > 0 && --_breakFrames == 0) || late) Picture("play", FindActive("XpBar", false));
    }
    ++_current.frames;
    _frameMs.push_back(stepSeconds * 1000.0f);
    _current.gameSeconds += engine::Time::DeltaTime();
    if (auto* player = level ? dynamic_cast<Logic::DicePlayer*>(level->Player()) : nullptr)
        _current.dice = static_cast<int>(player->Dices().size());
    else if (auto* tetris =
                 level ? dynamic_cast<Tetris::Logic::TetrisPlayerController*>(level->Player()) : nullptr)
        _current.dice = tetris->DicesCount();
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
    std::printf("%s\n", Format(_current).c_str());
    std::fflush(stdout);
}

}  // namespace Morvane::App

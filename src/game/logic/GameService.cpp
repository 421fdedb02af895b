#include "game/logic/GameService.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/assets/AssetDatabase.h"
#include "framework/injector/InjectService.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/ContentCheck.h"
#include "game/configs/GameConfig.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/configs/tetris/TetrisGridConfig.h"
#include "game/logic/MorvaneGame.h"

namespace Morvane::Logic {

namespace {
const char* TypeName(GameType type) {
    switch (type) {
        case GameType::Tetris:
            return "Tetris";
        case GameType::Dice:
            return "Dice";
        default:
            return "Unknown";
    }
}
}  // namespace

GameService::GameService() = default;
GameService::~GameService() = default;

void GameService::Init(Callback callbackComplete) {
    BaseService::Init(std::move(callbackComplete));
    tamsel::InjectService::Bind<GameService>(this);
    LoadConfigs();
    InitComplete(true);
}

engine::AssetDatabase& GameService::Database() {
    Configs::RegisterConfigTypes();
    if (!_assetDatabase) _assetDatabase = std::make_shared<engine::AssetDatabase>();
    return *_assetDatabase;
}

template <class T>
std::shared_ptr<T> GameService::LoadFor(GameType gameType, const char* path) {
    engine::AssetDatabase& database = Database();
    size_t before = database.Problems().size();
    auto asset = database.Load<T>(path);
    const auto& problems = database.Problems();
    auto& mine = _loadProblems[gameType];
    mine.insert(mine.end(), problems.begin() + static_cast<std::ptrdiff_t>(before), problems.end());
    return asset;
}

void GameService::LoadConfigs() {
    if (_configsLoaded) return;
    _configsLoaded = true;
    if (!configs.empty()) return;
    if (auto dice = LoadFor<Configs::GameConfig>(GameType::Dice, Configs::GameConfig::DICE_CONFIG_PATH))
        configs[GameType::Dice] = dice;
    if (auto tetris =
            LoadFor<Configs::GameConfig>(GameType::Tetris, Configs::GameConfig::TETRIS_CONFIG_PATH)) {
        configs[GameType::Tetris] = tetris;
        GetTetrisConfig();
        GetTetrisGridConfig();
    }
}

std::shared_ptr<Tetris::Models::TetrisConfig> GameService::GetTetrisConfig() {
    if (!tetrisConfig)
        tetrisConfig =
            LoadFor<Tetris::Models::TetrisConfig>(GameType::Tetris, Tetris::Models::TetrisConfig::ASSET_PATH);
    return tetrisConfig;
}

std::shared_ptr<Tetris::Models::TetrisGridConfig> GameService::GetTetrisGridConfig() {
    if (!tetrisGridConfig)
        tetrisGridConfig = LoadFor<Tetris::Models::TetrisGridConfig>(
            GameType::Tetris, Tetris::Models::TetrisGridConfig::ASSET_PATH);
    return tetrisGridConfig;
}

std::vector<std::string> GameService::CheckConfig(GameType gameType) {
    std::vector<std::string> problems;
    // Loading problems are only known for the configurations this service read itself; they say why a
    // configuration is missing, too.
    if (auto loaded = _loadProblems.find(gameType); loaded != _loadProblems.end()) problems = loaded->second;
    auto it = configs.find(gameType);
    if (it == configs.end() || !it->second) {
        problems.push_back(std::string("no game configuration for game type ") + TypeName(gameType));
        return problems;
    }
    const std::string file = gameType == GameType::Dice     ? Configs::GameConfig::DICE_CONFIG_PATH
                             : gameType == GameType::Tetris ? Configs::GameConfig::TETRIS_CONFIG_PATH
                                                            : "";
    if (gameType == GameType::Tetris) {
        // The Tetris game is not playable without its shapes, dice kinds and field.
        auto rules = GetTetrisConfig();
        auto grid = GetTetrisGridConfig();
        if (!rules)
            problems.push_back(std::string(Tetris::Models::TetrisConfig::ASSET_PATH) +
                               ": missing or unreadable");
        if (!grid)
            problems.push_back(std::string(Tetris::Models::TetrisGridConfig::ASSET_PATH) +
                               ": missing or unreadable");
        if (rules && grid) {
            auto lines = Configs::ContentCheck::CheckTetrisGame(*it->second, *rules, *grid, file);
            problems.insert(problems.end(), lines.begin(), lines.end());
        }
    }
    auto rules = Configs::ContentCheck::CheckGameConfig(*it->second, gameType, file);
    problems.insert(problems.end(), rules.begin(), rules.end());
    return problems;
}

bool GameService::InitGame(GameType startGameType) {
    LoadConfigs();
    auto problems = CheckConfig(startGameType);
    if (!problems.empty()) {
        engine::Debug::LogError(std::string("cannot start the ") + TypeName(startGameType) + " game:");
        for (const auto& line : problems) engine::Debug::LogError(engine::AssetDatabase::Printable(line));
        return false;
    }
    if (_game) _game->Dispose();
    _game = std::make_unique<MorvaneGame>(configs[startGameType], startGameType, this);
    OnInitGame.Raise(startGameType);
    return true;
}

GameType GameService::CurrentGameType() const {
    return _game ? _game->Type() : GameType::Unknown;
}

void GameService::Update() {
    if (_game) _game->Update(engine::Time::DeltaTime());
}

void GameService::OnDestroy() {
    if (_game) _game->Dispose();
}

}  // namespace Morvane::Logic

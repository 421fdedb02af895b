/*
 * Loads the configurations of the game types, checks them and runs at most one game at a time.
 * Init binds the service and loads; InitGame checks one type and replaces the running game; Update
 * passes the frame time on to it. Loading problems are filed per game type, so those of one type
 * do not keep another from starting.
 */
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

using Configs::GameTypes;

// One row for a game type that needs records beyond its GameConfig. The member pointers let
// LoadConfigs and CheckConfig run the extra steps without naming the type; another such type needs
// its own row in RecordsOf.
struct GameService::TypeRecords {
    GameType Type;
    void (GameService::*Load)();
    void (GameService::*Check)(const Configs::GameConfig&, const std::string&, std::vector<std::string>&);
};

const GameService::TypeRecords* GameService::RecordsOf(GameType gameType) {
    static const TypeRecords ROWS[] = {
        {GameType::Tetris, &GameService::LoadTetrisRecords, &GameService::CheckTetrisRecords},
    };
    for (const auto& row : ROWS)
        if (row.Type == gameType) return &row;
    // Both callers take nullptr as "no extra records" and skip the step.
    return nullptr;
}

GameService::GameService() = default;
// Defined here, where MorvaneGame.h is included, because deleting the game held by _game needs the
// complete type.
GameService::~GameService() = default;

void GameService::Init(Callback callbackComplete) {
    BaseService::Init(std::move(callbackComplete));
    tamsel::InjectService::Bind<GameService>(this);
    LoadConfigs();
    // Reports success even when files failed to load; those problems wait in _loadProblems until
    // CheckConfig returns them.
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
    // The database is shared, so the problems of this load are told apart by position: with 3
    // before and 5 after, entries 3 and 4 go to this game type. This relies on Load only appending
    // to the list.
    size_t before = database.Problems().size();
    auto asset = database.Load<T>(path);
    const auto& problems = database.Problems();
    auto& mine = _loadProblems[gameType];
    mine.insert(mine.end(), problems.begin() + static_cast<std::ptrdiff_t>(before), problems.end());
    return asset;
}

void GameService::LoadConfigs() {
    if (_configsLoaded) return;
    // Set before any reading, so the pass runs once even when files fail. Configurations already
    // present in configs are kept, and nothing is read over them.
    _configsLoaded = true;
    if (!configs.empty()) return;
    for (const auto& info : GameTypes::All()) {
        auto config = LoadFor<Configs::GameConfig>(info.Type, info.ConfigPath);
        if (!config) continue;
        configs[info.Type] = config;
        if (const TypeRecords* records = RecordsOf(info.Type)) (this->*records->Load)();
    }
}

void GameService::LoadTetrisRecords() {
    GetTetrisConfig();
    GetTetrisGridConfig();
}

void GameService::CheckTetrisRecords(const Configs::GameConfig& config, const std::string& file,
                                     std::vector<std::string>& problems) {
    // The Tetris game is not playable without its shapes, dice kinds and field.
    auto rules = GetTetrisConfig();
    auto grid = GetTetrisGridConfig();
    if (!rules)
        problems.push_back(std::string(Tetris::Models::TetrisConfig::ASSET_PATH) + ": missing or unreadable");
    if (!grid)
        problems.push_back(std::string(Tetris::Models::TetrisGridConfig::ASSET_PATH) +
                           ": missing or unreadable");
    if (rules && grid) {
        auto lines = Configs::ContentCheck::CheckTetrisGame(config, *rules, *grid, file);
        problems.insert(problems.end(), lines.begin(), lines.end());
    }
}

// Loads on first use and keeps the result. A failed load leaves the pointer null, so the next call
// tries again.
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

// Gathers the loading problems, then those of the type's own records, then those of the general
// rules. InitGame starts a game only when the list is empty.
std::vector<std::string> GameService::CheckConfig(GameType gameType) {
    std::vector<std::string> problems;
    // Loading problems are only known for the configurations this service read itself; they say why a
    // configuration is missing, too.
    if (auto loaded = _loadProblems.find(gameType); loaded != _loadProblems.end()) problems = loaded->second;
    auto it = configs.find(gameType);
    if (it == configs.end() || !it->second) {
        problems.push_back("no game configuration for game type " + GameTypes::NameOf(gameType));
        return problems;
    }
    const Configs::GameTypeInfo* info = GameTypes::Find(gameType);
    const std::string file = info ? info->ConfigPath : "";
    if (const TypeRecords* records = RecordsOf(gameType))
        (this->*records->Check)(*it->second, file, problems);
    auto rules = Configs::ContentCheck::CheckGameConfig(*it->second, gameType, file);
    problems.insert(problems.end(), rules.begin(), rules.end());
    return problems;
}

bool GameService::InitGame(GameType startGameType) {
    LoadConfigs();
    // Checked before the running game is touched, so a refused start leaves that game going.
    auto problems = CheckConfig(startGameType);
    if (!problems.empty()) {
        engine::Debug::LogError("cannot start the " + GameTypes::NameOf(startGameType) + " game:");
        for (const auto& line : problems) engine::Debug::LogError(engine::AssetDatabase::Printable(line));
        return false;
    }
    // make_unique builds the new game before the assignment destroys the old one, so the old one
    // must be disposed first. The event comes last, when _game already holds the new game for its
    // listeners.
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

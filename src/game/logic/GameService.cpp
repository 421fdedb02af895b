#include "game/logic/GameService.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/assets/AssetDatabase.h"
#include "framework/injector/InjectService.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/ContentCheck.h"
#include "game/configs/GameConfig.h"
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

void GameService::LoadConfigs() {
    if (_configsLoaded) return;
    _configsLoaded = true;
    if (!configs.empty()) return;
    Configs::RegisterConfigTypes();
    if (!_assetDatabase) _assetDatabase = std::make_shared<engine::AssetDatabase>();
    size_t before = _assetDatabase->Problems().size();
    if (auto dice = _assetDatabase->Load<Configs::GameConfig>(DICE_CONFIG_PATH))
        configs[GameType::Dice] = dice;
    const auto& problems = _assetDatabase->Problems();
    _loadProblems.assign(problems.begin() + static_cast<std::ptrdiff_t>(before), problems.end());
}

std::vector<std::string> GameService::CheckConfig(GameType gameType) const {
    std::vector<std::string> problems;
    // Loading problems are only known for the configurations this service read itself; they say why a
    // configuration is missing, too.
    if (gameType == GameType::Dice) problems = _loadProblems;
    auto it = configs.find(gameType);
    if (it == configs.end() || !it->second) {
        problems.push_back(std::string("no game configuration for game type ") + TypeName(gameType));
        return problems;
    }
    auto rules = Configs::ContentCheck::CheckGameConfig(*it->second, gameType,
                                                        gameType == GameType::Dice ? DICE_CONFIG_PATH : "");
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

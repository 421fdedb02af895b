#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/services/BaseService.h"
#include "game/logic/GameType.h"

namespace engine {
class AssetDatabase;
}
namespace Morvane::Configs {
class GameConfig;
}
namespace Morvane::Tetris::Models {
class TetrisConfig;
class TetrisGridConfig;
}  // namespace Morvane::Tetris::Models

namespace Morvane::Logic {

class MorvaneGame;

/// The game service: the configuration of each game type and, once a type is chosen, the game run
/// for the rest of the process. Steps the running level once a frame.
class GameService : public tamsel::BaseService {
  public:
    /// Asset path of each type's configuration (the table of game types holds them).
    static constexpr const char* DICE_CONFIG_PATH = Configs::DICE_CONFIG_PATH;
    static constexpr const char* TETRIS_CONFIG_PATH = Configs::TETRIS_CONFIG_PATH;

    /// The type is played from a configuration file (it has a row in the table of game types): when that
    /// fails to load, the type is broken, not "without content yet".
    static bool HasConfigPath(GameType type) { return Configs::GameTypes::Find(type) != nullptr; }

    GameService();
    ~GameService() override;

    void Init(Callback callbackComplete) override;
    /// Creates the game of that type and makes it current. Refused, with every problem logged as an
    /// error, when the type has no configuration or its content is broken: then it returns false,
    /// Game() stays null and OnInitGame is not raised.
    bool InitGame(GameType startGameType);
    /// Loads the configurations from the asset database, unless some are already set. Run by Init;
    /// InitGame runs it too when Init was not.
    void LoadConfigs();

    /// The Tetris shapes and dice kinds, and the Tetris field: the ones set beforehand, else loaded on
    /// first use through the same asset database (one shared instance each); null when they cannot be
    /// loaded.
    std::shared_ptr<Tetris::Models::TetrisConfig> GetTetrisConfig();
    std::shared_ptr<Tetris::Models::TetrisGridConfig> GetTetrisGridConfig();

    MorvaneGame* Game() const { return _game.get(); }
    /// The type of the current game; Unknown while there is none.
    GameType CurrentGameType() const;

    engine::Event<GameType> OnInitGame;

    /// One configuration per game type; filled by LoadConfigs, or set beforehand by a scene builder or a
    /// test.
    std::map<GameType, std::shared_ptr<Configs::GameConfig>> configs;
    /// Set beforehand by a scene builder or a test, or loaded by LoadConfigs with the Tetris GameConfig.
    std::shared_ptr<Tetris::Models::TetrisConfig> tetrisConfig;
    std::shared_ptr<Tetris::Models::TetrisGridConfig> tetrisGridConfig;
    /// Where LoadConfigs reads from; the default asset folder when null.
    std::shared_ptr<engine::AssetDatabase> _assetDatabase;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    /// What the service holds for a type besides its GameConfig: loaded with it, checked with it.
    struct TypeRecords;
    static const TypeRecords* RecordsOf(GameType gameType);
    void LoadTetrisRecords();
    void CheckTetrisRecords(const Configs::GameConfig& config, const std::string& file,
                            std::vector<std::string>& problems);

    /// Problems of the configuration of that type, one "<file>: <field>: <message>" line each.
    std::vector<std::string> CheckConfig(GameType gameType);
    engine::AssetDatabase& Database();
    /// Loads `path` through the database, adding the problems found on the way to those of `gameType`.
    template <class T>
    std::shared_ptr<T> LoadFor(GameType gameType, const char* path);

    std::unique_ptr<MorvaneGame> _game;
    bool _configsLoaded = false;
    std::map<GameType, std::vector<std::string>> _loadProblems;
};

}  // namespace Morvane::Logic

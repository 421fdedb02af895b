#include "game/configs/ContentCheck.h"
#include "game/configs/DiceSceneConfig.h"
#include "game/configs/TetrisSceneConfig.h"

#include <algorithm>
#include <functional>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/json/Json.h"
#include "engine/core/storage/AtomicFile.h"
#include "framework/services/ResourceData.h"
#include "game/configs/ConfigJson.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/MachinegunWeaponConfig.h"
#include "game/configs/dice/DiceLevelConfig.h"

namespace Morvane::Configs {

namespace {

// Loads one file as the record type its "$type" names; false when no record type has that name. Level and
// weapon files load through their base class, as the records that refer to them do, so each file is read
// once and shared.
bool LoadAs(engine::AssetDatabase& database, const std::string& type, const std::string& path,
            const std::function<void(const std::shared_ptr<GameConfig>&)>& onGameConfig) {
    using engine::AssetDatabase;
    if (AssetDatabase::Create<BaseLevelConfig>(type)) return database.Load<BaseLevelConfig>(path), true;
    if (AssetDatabase::Create<WeaponConfig>(type)) return database.Load<WeaponConfig>(path), true;
    if (type == "GameConfig") {
        if (auto config = database.Load<GameConfig>(path)) onGameConfig(config);
        return true;
    }
    static const std::map<std::string, std::function<void(AssetDatabase&, const std::string&)>> RECORDS{
        {"PlayerConfig", [](AssetDatabase& db, const std::string& p) { db.Load<PlayerConfig>(p); }},
        {"XpConfig", [](AssetDatabase& db, const std::string& p) { db.Load<XpConfig>(p); }},
        {"VoxelConfig", [](AssetDatabase& db, const std::string& p) { db.Load<VoxelConfig>(p); }},
        {"ConstWallConfig", [](AssetDatabase& db, const std::string& p) { db.Load<ConstWallConfig>(p); }},
        {"MaterialConfig", [](AssetDatabase& db, const std::string& p) { db.Load<MaterialConfig>(p); }},
        {"DiceConfig", [](AssetDatabase& db, const std::string& p) { db.Load<DiceConfig>(p); }},
        {"DiceUpgradePriceConfig",
         [](AssetDatabase& db, const std::string& p) { db.Load<DiceUpgradePriceConfig>(p); }},
        {"GridConfig", [](AssetDatabase& db, const std::string& p) { db.Load<GridConfig>(p); }},
        {"CardConfig", [](AssetDatabase& db, const std::string& p) { db.Load<CardConfig>(p); }},
        {"DiceSceneConfig", [](AssetDatabase& db, const std::string& p) { db.Load<DiceSceneConfig>(p); }},
        {"TetrisSceneConfig", [](AssetDatabase& db, const std::string& p) { db.Load<TetrisSceneConfig>(p); }},
        {"ResourcesConfig",
         [](AssetDatabase& db, const std::string& p) { db.Load<tamsel::ResourcesConfig>(p); }},
    };
    auto it = RECORDS.find(type);
    if (it == RECORDS.end()) return false;
    it->second(database, path);
    return true;
}

// The game type a configuration is for, told by its first level's record type.
Logic::GameType InferGameType(const GameConfig& config) {
    if (config.Levels.empty()) return Logic::GameType::Unknown;
    if (dynamic_cast<const DiceLevelConfig*>(config.Levels.front().get())) return Logic::GameType::Dice;
    return Logic::GameType::Tetris;
}

std::string Name(WeaponType type) {
    return std::string(ConfigJson::WeaponTypeName(type));
}

class Lines {
  public:
    Lines(std::vector<std::string>& out, const std::string& file) : _out(out), _file(file) {}
    void Add(const std::string& field, const std::string& message) {
        _out.push_back(_file + ": " + field + ": " + message);
    }

  private:
    std::vector<std::string>& _out;
    const std::string& _file;
};

void CheckGridAgainstGame(const GridConfig& grid, const GameConfig& config, const std::string& where,
                          Lines& lines) {
    for (size_t i = 0; i < grid.Cells.size(); ++i) {
        WeaponType type = grid.Cells[i].WeaponType;
        if (type != WeaponType::Unknown && config.GetWeapon(type) == nullptr)
            lines.Add(where + ".Cells[" + std::to_string(i) + "].WeaponType",
                      Name(type) + " has no entry in Weapons");
    }
    size_t open = static_cast<size_t>(std::count_if(grid.Cells.begin(), grid.Cells.end(),
                                                    [](const GridCellConfig& c) { return !c.IsLocked; }));
    if (open < config.Dices.size())
        lines.Add(where + ".Cells", std::to_string(open) + " unlocked cells for " +
                                        std::to_string(config.Dices.size()) +
                                        " dice kinds; a dice may find no free cell");
}

}  // namespace

std::vector<std::string> ContentCheck::CheckGameConfig(const GameConfig& config, Logic::GameType gameType,
                                                       const std::string& file) {
    std::vector<std::string> out;
    Lines lines(out, file);

    std::set<WeaponType> weaponTypes;
    for (size_t i = 0; i < config.Weapons.size(); ++i)
        if (!weaponTypes.insert(config.Weapons[i]->Type).second)
            lines.Add("Weapons[" + std::to_string(i) + "]",
                      "a second " + Name(config.Weapons[i]->Type) + " weapon is never used");

    if (gameType != Logic::GameType::Dice) return out;

    bool needsDefaultGrid = false;
    for (size_t i = 0; i < config.Levels.size(); ++i) {
        std::string where = "Levels[" + std::to_string(i) + "]";
        auto* level = dynamic_cast<const DiceLevelConfig*>(config.Levels[i].get());
        if (level == nullptr) {
            lines.Add(where, "not a DiceLevelConfig");
        } else if (level->PlayerGrid == nullptr) {
            needsDefaultGrid = true;
        } else {
            CheckGridAgainstGame(*level->PlayerGrid, config, where + ".PlayerGrid", lines);
        }
    }

    if (config.Grids.empty()) lines.Add("Grids", "empty; the player needs a grid");
    for (size_t i = 0; i < config.Grids.size(); ++i)
        CheckGridAgainstGame(*config.Grids[i], config, "Grids[" + std::to_string(i) + "]", lines);
    if (needsDefaultGrid && !config.Grids.empty()) {
        auto fallback = config.GetGrid(3, 3);
        if (fallback->GridSize != engine::Vector2Int(3, 3))
            lines.Add("Grids", "no 3 x 3 grid for the levels that name no PlayerGrid");
    }

    if (config.Dices.empty()) lines.Add("Dices", "empty; the player needs a dice");
    std::set<WeaponType> diceTypes;
    bool firstLevelDice = false;
    for (size_t i = 0; i < config.Dices.size(); ++i) {
        const DiceUnlock& unlock = config.Dices[i];
        std::string where = "Dices[" + std::to_string(i) + "]";
        firstLevelDice = firstLevelDice || unlock.LevelComplete < 1;
        if (unlock.Dice == nullptr) continue;  // a missing or broken reference is reported where it was read
        WeaponType type = unlock.Dice->WeaponType;
        if (!diceTypes.insert(type).second)
            lines.Add(where + ".Dice", "a second " + Name(type) + " dice; the player keeps one per weapon");
        if (type != WeaponType::Unknown && config.GetWeapon(type) == nullptr)
            lines.Add(where + ".Dice", Name(type) + " dice has no entry in Weapons");
    }
    if (!config.Dices.empty() && !firstLevelDice)
        lines.Add("Dices", "no dice with LevelComplete 0; level 1 would start without a dice");

    if (config.DicesUpgrades.empty()) lines.Add("DicesUpgrades", "empty; a level-up would offer no card");

    // Values without a row of their own repeat the last row, so upgrades and cards past it buy nothing.
    const int highest = config.HighestDiceValue();
    for (size_t i = 0; i < config.Weapons.size(); ++i) {
        const auto& weapon = *config.Weapons[i];
        std::string where = "Weapons[" + std::to_string(i) + "].Params";
        std::string reach = "a dice can reach " + std::to_string(highest);
        if (auto* machinegun = dynamic_cast<const MachinegunWeaponConfig*>(&weapon)) {
            std::set<int> numbers;
            for (const auto& row : machinegun->Params) numbers.insert(row.DiceNumber);
            for (int value = 1; value <= highest; ++value)
                if (!numbers.contains(value)) {
                    lines.Add(where, "no row for dice value " + std::to_string(value) + "; " + reach);
                    break;
                }
        } else if (weapon.AllParams().size() < static_cast<size_t>(highest)) {
            lines.Add(where, std::to_string(weapon.AllParams().size()) + " rows; " + reach);
        }
    }
    return out;
}

std::vector<std::string> ContentCheck::CheckAssets(const std::filesystem::path& root) {
    RegisterConfigTypes();
    std::vector<std::string> out;
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        out.push_back(root.string() + ": no such asset folder");
        return out;
    }

    std::vector<std::string> files;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".json")
            files.push_back(std::filesystem::relative(it->path(), root).generic_string());
    if (error) out.push_back(root.string() + ": cannot list: " + error.message());
    std::sort(files.begin(), files.end());

    engine::AssetDatabase database(root);
    std::vector<std::pair<std::shared_ptr<GameConfig>, std::string>> gameConfigs;
    for (const auto& file : files) {
        std::string path = file.substr(0, file.size() - std::string(".json").size());
        auto text = engine::AtomicFile::Read(root / file);
        std::string parseError;
        auto json = text ? engine::Json::Parse(*text, &parseError) : std::nullopt;
        if (!json) {
            out.push_back(file + ": " + (text ? "not valid JSON: " + parseError : "cannot read"));
            continue;
        }
        auto type = json->is_object() ? json->find("$type") : json->end();
        if (!json->is_object() || type == json->end() || !type->is_string()) {
            out.push_back(file + ": $type: missing; every asset file names its record type");
            continue;
        }
        const auto& typeName = type->get_ref<const std::string&>();
        if (!engine::AssetDatabase::NormalisePath(path)) {
            out.push_back(file + ": not a valid asset path");
            continue;
        }
        if (!LoadAs(database, typeName, path, [&](const std::shared_ptr<GameConfig>& config) {
                gameConfigs.emplace_back(config, file);
            }))
            out.push_back(file + ": $type: '" + typeName + "' is not a configuration record");
    }

    // Loading problems first, in the order found, then the rules that span a whole game.
    out.insert(out.end(), database.Problems().begin(), database.Problems().end());
    for (const auto& [config, file] : gameConfigs) {
        auto lines = CheckGameConfig(*config, InferGameType(*config), file);
        out.insert(out.end(), lines.begin(), lines.end());
    }
    // A file that fails to load is reported when it is read and again by every reference to it.
    std::set<std::string> seen;
    std::erase_if(out, [&](const std::string& line) { return !seen.insert(line).second; });
    return out;
}

int ContentCheck::Run(const std::filesystem::path& root) {
    auto problems = CheckAssets(root);
    for (const auto& line : problems) engine::Debug::LogError(line);
    if (problems.empty()) {
        engine::Debug::Log("assets in '" + root.string() + "': no problem");
        return 0;
    }
    engine::Debug::Log("assets in '" + root.string() + "': " + std::to_string(problems.size()) +
                       " problem(s)");
    return 1;
}

}  // namespace Morvane::Configs

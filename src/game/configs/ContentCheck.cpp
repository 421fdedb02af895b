/*
 * Collects problems in authored content as text lines, first while loading an asset folder and
 * then by rules that span several records. CheckAssets loads the .json files through one shared
 * AssetDatabase, picking the C++ type by "$type", and sets the GameConfigs aside. Once the loading
 * loop is done, CheckGameConfig and the CheckRules and CheckRecords hooks of the game type run on
 * them. The check for weapon rows rests on the highest value a dice can fire with, which is worked
 * out from the same records. Run turns the collected lines into log output and an exit code.
 */
#include "game/configs/ContentCheck.h"
#include "game/configs/DiceSceneConfig.h"
#include "game/configs/TetrisSceneConfig.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/assets/SpriteSheet.h"
#include "engine/core/json/Json.h"
#include "engine/core/storage/AtomicFile.h"
#include "framework/services/ResourceData.h"
#include "game/configs/ConfigJson.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/GameTypes.h"
#include "game/configs/MachinegunWeaponConfig.h"
#include "game/configs/SpriteCheck.h"
#include "game/configs/dice/DiceLevelConfig.h"
#include "game/configs/tetris/TetrisLevelModel.h"

namespace Morvane::Configs {

namespace {

// Loads one file as the record type its "$type" names; false when no record type has that name. Level and
// weapon files load through their base class, as the records that refer to them do, so each file is read
// once and shared.
bool LoadAs(engine::AssetDatabase& database, const std::string& type, const std::string& path,
            const std::function<void(const std::shared_ptr<GameConfig>&)>& onGameConfig) {
    using engine::AssetDatabase;
    // Create serves only as a test that the name belongs to this base class; the object it makes
    // is dropped. The comma operator yields true even when Load fails, so false stays reserved for
    // unknown type names and a broken file does not also count as one.
    if (AssetDatabase::Create<BaseLevelConfig>(type)) return database.Load<BaseLevelConfig>(path), true;
    if (AssetDatabase::Create<WeaponConfig>(type)) return database.Load<WeaponConfig>(path), true;
    if (type == "GameConfig") {
        // A config that fails to load is not passed on, so the rules for whole games never meet a
        // null GameConfig.
        if (auto config = database.Load<GameConfig>(path)) onGameConfig(config);
        return true;
    }
    // Load needs its record type at compile time, while the name is known only at run time; each
    // entry ties one name to one instantiation. The map is built once, on the first call that gets
    // past the tests above.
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
        {"BlockModel",
         [](AssetDatabase& db, const std::string& p) { db.Load<Tetris::Models::BlockModel>(p); }},
        {"TetrisDiceModel",
         [](AssetDatabase& db, const std::string& p) { db.Load<Tetris::Models::TetrisDiceModel>(p); }},
        {"TetrisConfig",
         [](AssetDatabase& db, const std::string& p) { db.Load<Tetris::Models::TetrisConfig>(p); }},
        {"TetrisGridConfig",
         [](AssetDatabase& db, const std::string& p) { db.Load<Tetris::Models::TetrisGridConfig>(p); }},
        {engine::SpriteSheet::TYPE_NAME,
         [](AssetDatabase& db, const std::string& p) { engine::SpriteSheet::Load(db, p); }},
    };
    auto it = RECORDS.find(type);
    if (it == RECORDS.end()) return false;
    it->second(database, path);
    return true;
}

// The game type a configuration is for: the type played from its path, else the type of its first level.
const GameTypeInfo* TypeOf(const GameConfig& config, const std::string& file) {
    // The path is tried first, so a main configuration keeps its game type even when its levels
    // are missing or of the wrong kind, and that type's rules can then report them.
    for (const auto& info : GameTypes::All())
        if (file == std::string(info.ConfigPath) + ".json") return &info;
    // An empty list and a null first entry both leave this null; no type is matched then and the
    // result is nullptr.
    const BaseLevelConfig* first = config.Levels.empty() ? nullptr : config.Levels.front().get();
    for (const auto& info : GameTypes::All())
        if (first && info.PlaysLevel(*first)) return &info;
    return nullptr;
}

std::string Name(WeaponType type) {
    return std::string(ConfigJson::WeaponTypeName(type));
}

// Prefixes each message with file and field and appends it to a vector owned by the caller. It
// keeps references, so both the vector and the file string must outlive it; a temporary string
// must not be passed. Several instances may write to one vector, as in CheckTetrisGame.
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

// Checks one grid against the weapons and dice of its game; `where` is the grid's field path and
// starts every line added here.
void CheckGridAgainstGame(const GridConfig& grid, const GameConfig& config, const std::string& where,
                          Lines& lines) {
    for (size_t i = 0; i < grid.Cells.size(); ++i) {
        WeaponType type = grid.Cells[i].WeaponType;
        if (type != WeaponType::Unknown && config.GetWeapon(type) == nullptr)
            lines.Add(where + ".Cells[" + std::to_string(i) + "].WeaponType",
                      Name(type) + " has no entry in Weapons");
    }
    // Counts unlocked cells against the entries of Dices, including entries whose dice reference
    // is null. With 6 unlocked cells and 7 entries a line is added; with 7 and 7 none is.
    size_t open = static_cast<size_t>(std::count_if(grid.Cells.begin(), grid.Cells.end(),
                                                    [](const GridCellConfig& c) { return !c.IsLocked; }));
    if (open < config.Dices.size())
        lines.Add(where + ".Cells", std::to_string(open) + " unlocked cells for " +
                                        std::to_string(config.Dices.size()) +
                                        " dice kinds; a dice may find no free cell");
}

// Every weapon needs a row for each value from 1 to `highest` a dice can fire with.
void CheckWeaponRows(const GameConfig& config, int highest, Lines& lines) {
    // Entries of Weapons must not be null here, as they are dereferenced without a test. Each
    // weapon gets at most one line.
    for (size_t i = 0; i < config.Weapons.size(); ++i) {
        const auto& weapon = *config.Weapons[i];
        std::string where = "Weapons[" + std::to_string(i) + "].Params";
        std::string reach = "a dice can reach " + std::to_string(highest);
        // Machinegun rows carry their own DiceNumber, so their count proves nothing and the
        // numbers themselves are collected. With rows for 1, 2 and 4 and a highest value of 4, the
        // line names 3.
        if (auto* machinegun = dynamic_cast<const MachinegunWeaponConfig*>(&weapon)) {
            std::set<int> numbers;
            for (const auto& row : machinegun->Params) numbers.insert(row.DiceNumber);
            for (int value = 1; value <= highest; ++value)
                if (!numbers.contains(value)) {
                    lines.Add(where, "no row for dice value " + std::to_string(value) + "; " + reach);
                    // The first gap is enough; a high reach would otherwise give one line for each
                    // missing value.
                    break;
                }
        } else if (weapon.AllParams().size() < static_cast<size_t>(highest)) {
            // For the other weapons the number of rows decides: 5 rows with a highest value of 6
            // give "5 rows; a dice can reach 6".
            lines.Add(where, std::to_string(weapon.AllParams().size()) + " rows; " + reach);
        }
    }
}

// The weapon palette: each weapon names the colour its kind shows in on the grid, the dice and the
// screens, every channel within 0 to 1.
void CheckWeaponColors(const GameConfig& config, Lines& lines) {
    for (size_t i = 0; i < config.Weapons.size(); ++i) {
        const WeaponConfig& weapon = *config.Weapons[i];
        const std::string where = "Weapons[" + std::to_string(i) + "].Color";
        if (!weapon.Color) {
            lines.Add(where, "missing; " + Name(weapon.Type) +
                                 " needs its colour for the grid, the dice and the screens");
            // Without a colour there is no channel to test, and the optional must not be
            // dereferenced below.
            continue;
        }
        const engine::Color c = *weapon.Color;
        // The range test is negated so that NaN, which fails both comparisons, is reported as
        // well. One colour can give up to four lines, one per channel.
        for (const auto& [channel, value] : {std::pair{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}})
            if (!(value >= 0 && value <= 1)) {
                // A stream prints 1.5 as "1.5", where std::to_string would print "1.500000".
                std::ostringstream text;
                text << channel << " " << value << " is outside 0 to 1";
                lines.Add(where, text.str());
            }
    }
}

// The cells of a shape as whole offsets from its central cell, the central cell first; empty when an
// offset is not a small whole number (such shapes are reported where they are read).
std::vector<engine::Vector2Int> ShapeCells(const Tetris::Models::BlockModel& model) {
    // The limit also keeps the casts to int below defined, since converting a float beyond the
    // range of int is undefined. NaN fails the negated comparison and is rejected with the rest.
    constexpr float LIMIT = 64;
    // The central cell is not part of Checkpoints and is added here, so a valid shape never gives
    // an empty list and empty can stand for "rejected". Points (1, 0) and (0, 1) give three cells;
    // a point (0.5, 0) gives none.
    std::vector<engine::Vector2Int> cells{{0, 0}};
    for (const auto& point : model.Checkpoints) {
        if (!(std::fabs(point.x) <= LIMIT && std::fabs(point.y) <= LIMIT) || point.x != std::trunc(point.x) ||
            point.y != std::trunc(point.y))
            return {};
        cells.emplace_back(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    return cells;
}

// Tries every field cell as the place of the shape's origin, without turning the shape. That
// covers all placements, because the origin is itself a cell of the shape. A field without cells
// gives false. An empty list would fit any other field, so callers test for it first.
bool FitsSomewhere(const std::vector<engine::Vector2Int>& cells, int cols, int rows) {
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y) {
            bool inside = true;
            for (const auto& cell : cells) {
                const int cx = x + cell.x, cy = y + cell.y;
                inside = inside && cx >= 0 && cx < cols && cy >= 0 && cy < rows;
            }
            if (inside) return true;
        }
    return false;
}

// Exact best packing by a walk over the cells in order: each cell is left empty or is the first cell
// (in that order) of a laid shape. Memoised on the set of cells already decided.
class FieldPacking {
  public:
    // The walk places the first cell on the cell being decided, so the others must come later in
    // row order; HighestFieldValue sorts and shifts them to ensure this.
    struct Shape {
        std::vector<engine::Vector2Int> cells;  // the first cell in walk order at (0, 0)
        int value;
    };

    // The field must have at most 32 cells, one bit each in the uint32_t set.
    FieldPacking(std::vector<Shape> shapes, int cols, int rows)
        : _shapes(std::move(shapes)), _cols(cols), _rows(rows) {}

    // Returns the most value the undecided cells can still add; Best(0) covers the whole field.
    // Cell (x, y) is bit y * _cols + x, and the lowest clear bit is decided next. On a 2 x 1 field
    // with a one-cell shape worth 1 and a two-cell shape worth 3, Best(0) weighs leaving the cell
    // empty (1), the small shape (1 + 1) and the large one (3 + 0), and returns 3.
    long long Best(uint32_t decided) {
        const int count = _cols * _rows;
        int first = 0;
        while (first < count && (decided & (1u << first))) ++first;
        if (first == count) return 0;
        if (auto it = _memo.find(decided); it != _memo.end()) return it->second;
        // Leaving the cell empty is the first candidate, so a shape counts only when it beats
        // that, and the result never drops below 0.
        long long best = Best(decided | (1u << first));
        const int fx = first % _cols, fy = first / _cols;
        for (const auto& shape : _shapes) {
            uint32_t taken = 0;
            bool fits = true;
            for (const auto& cell : shape.cells) {
                const int x = fx + cell.x, y = fy + cell.y;
                // A bit of 0 marks a cell off the field. The test on x cannot be dropped: x = -1
                // in row 1 would otherwise give the bit of the last cell in row 0.
                const uint32_t bit = (x >= 0 && x < _cols && y >= 0 && y < _rows) ? 1u << (y * _cols + x) : 0;
                fits = fits && bit != 0 && !(decided & bit);
                taken |= bit;
            }
            // `taken` includes the current cell, so every recursive call has more bits set and the
            // recursion ends.
            if (fits) best = std::max(best, shape.value + Best(decided | taken));
        }
        // Stored only after the recursive calls, which add entries of their own; no iterator into
        // the map is held across them, since a rehash would invalidate it.
        _memo.emplace(decided, best);
        return best;
    }

  private:
    std::vector<Shape> _shapes;
    int _cols, _rows;
    std::unordered_map<uint32_t, long long> _memo;
};

}  // namespace

std::vector<std::string> ContentCheck::CheckTetrisRecords(engine::AssetDatabase& database,
                                                          const GameConfig& config, const std::string& file) {
    using Tetris::Models::TetrisConfig;
    using Tetris::Models::TetrisGridConfig;
    // Both records come from the caller's database and are needed together. If either is null, the
    // cross-checks are skipped and the result holds one line for each record that could not be
    // had.
    auto rules = database.Load<TetrisConfig>(TetrisConfig::ASSET_PATH);
    auto grid = database.Load<TetrisGridConfig>(TetrisGridConfig::ASSET_PATH);
    std::vector<std::string> out;
    if (!rules) out.push_back(file + ": " + TetrisConfig::ASSET_PATH + ": missing or unreadable");
    if (!grid) out.push_back(file + ": " + TetrisGridConfig::ASSET_PATH + ": missing or unreadable");
    if (rules && grid) out = ContentCheck::CheckTetrisGame(config, *rules, *grid, file);
    return out;
}

std::vector<std::string> ContentCheck::CheckTetrisRules(const GameConfig& config, const std::string& file) {
    std::vector<std::string> out;
    Lines lines(out, file);
    // A null level also fails the cast and gets the same line as a level of another type.
    for (size_t i = 0; i < config.Levels.size(); ++i)
        if (dynamic_cast<const TetrisLevelModel*>(config.Levels[i].get()) == nullptr)
            lines.Add("Levels[" + std::to_string(i) + "]", "not a TetrisLevelModel");
    return out;
}

std::vector<std::string> ContentCheck::CheckGameConfig(const GameConfig& config, GameType gameType,
                                                       const std::string& file) {
    std::vector<std::string> out;
    Lines lines(out, file);

    // insert reports whether the type was new, so the first weapon of a type passes and later ones
    // are named by index: types A, B, A give a line for Weapons[2].
    std::set<WeaponType> weaponTypes;
    for (size_t i = 0; i < config.Weapons.size(); ++i)
        if (!weaponTypes.insert(config.Weapons[i]->Type).second)
            lines.Add("Weapons[" + std::to_string(i) + "]",
                      "a second " + Name(config.Weapons[i]->Type) + " weapon is never used");

    CheckWeaponColors(config, lines);
    // The weapon checks above run for every configuration. A type that Find does not know, or one
    // without a CheckRules hook, adds nothing further.
    if (const GameTypeInfo* info = GameTypes::Find(gameType); info && info->CheckRules) {
        auto own = info->CheckRules(config, file);
        out.insert(out.end(), own.begin(), own.end());
    }
    return out;
}

std::vector<std::string> ContentCheck::CheckDiceRules(const GameConfig& config, const std::string& file) {
    std::vector<std::string> out;
    Lines lines(out, file);
    // Remembers only that some level relies on the fallback grid, so the missing 3 x 3 grid gives
    // one line however many levels need it.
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
        // GetGrid is asked only when Grids has entries, as its result is dereferenced; an empty
        // list has its own line already. The size is compared because a returned grid of another
        // size does not count as the fallback.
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
        // Noted before the null test below, so an entry with a broken dice reference still counts
        // as available from the start and does not cause a second, misleading line about level 1.
        firstLevelDice = firstLevelDice || unlock.LevelComplete < 1;
        if (unlock.Dice == nullptr) continue;  // a missing or broken reference is reported where it was read
        WeaponType type = unlock.Dice->WeaponType;
        if (!diceTypes.insert(type).second)
            lines.Add(where + ".Dice", "a second " + Name(type) + " dice; the player keeps one per weapon");
        // A dice of type Unknown is not looked up in Weapons, in line with how
        // CheckGridAgainstGame treats cells.
        if (type != WeaponType::Unknown && config.GetWeapon(type) == nullptr)
            lines.Add(where + ".Dice", Name(type) + " dice has no entry in Weapons");
    }
    if (!config.Dices.empty() && !firstLevelDice)
        lines.Add("Dices", "no dice with LevelComplete 0; level 1 would start without a dice");

    if (config.DicesUpgrades.empty()) lines.Add("DicesUpgrades", "empty; a level-up would offer no card");

    // Values without a row of their own repeat the last row, so upgrades and cards past it buy nothing.
    CheckWeaponRows(config, config.HighestDiceValue(), lines);
    return out;
}

// Works out the value in two ways side by side: an upper bound from the value per cell, and a list
// of shapes ready for the exact packing. The number of cells decides which one is used.
int ContentCheck::HighestFieldValue(const Tetris::Models::TetrisConfig& rules,
                                    const Tetris::Models::TetrisGridConfig& grid) {
    // The packing is memoised on sets of cells, and their number can double with every cell added;
    // raising this limit costs time and memory, and 32 is the most the bit set can hold.
    constexpr int EXACT_CELLS = 20;
    const int cols = grid.ColCount, rows = grid.RowCount;
    if (cols < 1 || rows < 1) return 0;
    std::vector<FieldPacking::Shape> shapes;
    long long bound = 0;
    for (const auto& model : rules.BlockModels) {
        // A shape worth nothing or less cannot raise the total, because the packing may leave its
        // cells empty instead.
        if (!model || model->Value <= 0) continue;
        auto cells = ShapeCells(*model);
        if (cells.empty() || !FitsSomewhere(cells, cols, rows)) continue;
        // Row first, then column, which is the bit order of FieldPacking. Sorting also brings
        // equal cells together, as std::unique requires; a repeated cell would inflate the size
        // and push the bound below the true best.
        std::sort(cells.begin(), cells.end(),
                  [](const auto& a, const auto& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
        // Moves the origin from the central cell to the first one in walk order: (0, 0), (1, 0),
        // (0, -1) sort to (0, -1), (0, 0), (1, 0) and become (0, 0), (0, 1), (1, 1).
        const engine::Vector2Int first = cells.front();
        for (auto& cell : cells) cell = {cell.x - first.x, cell.y - first.y};
        // No packing can beat the best value per cell on every cell. A three-cell shape worth 4 on
        // a 5 x 5 field gives 4 * 25 / 3 = 33. Multiplying before dividing keeps the precision,
        // and the cast keeps the product in 64 bits.
        bound = std::max(
            bound, static_cast<long long>(model->Value) * cols * rows / static_cast<long long>(cells.size()));
        // Moves the cells away, so the bound that needs their count has to be taken first.
        shapes.push_back({std::move(cells), model->Value});
    }
    if (cols * rows > EXACT_CELLS)
        return static_cast<int>(std::min<long long>(bound, std::numeric_limits<int>::max()));
    return static_cast<int>(std::min<long long>(FieldPacking(std::move(shapes), cols, rows).Best(0),
                                                std::numeric_limits<int>::max()));
}

// Adds up three independent maxima, so the result is a ceiling that one dice need not reach in
// play. With a highest side of 6, 10 thresholds, a best change card of 2 and a field worth 12 it
// is 6 + 10 * 2 + 12 = 38.
int ContentCheck::HighestTetrisValue(const GameConfig& config, const Tetris::Models::TetrisConfig& rules,
                                     const Tetris::Models::TetrisGridConfig& grid) {
    long long side = 0;
    for (const auto& dice : rules.Dices)
        if (dice)
            for (const auto& stats : dice->StartDiceStats) side = std::max<long long>(side, stats.Value);
    // Saved upgrades replace a Tetris dice's starting values by the upgraded faces of its weapon's dice.
    for (const auto& unlock : config.Dices) {
        if (!unlock.Dice) continue;
        for (const auto& edge : unlock.Dice->Edges) {
            // Each listed price stands for one upgrade that raises the face by 1: a face of 3 with
            // 4 prices reaches 7. A face without a price list stays as it is.
            long long upgrades = edge.Prices ? static_cast<long long>(edge.Prices->Prices.size()) : 0;
            side = std::max(side, edge.Number + upgrades);
        }
    }
    long long cardGain = 0;
    for (const auto& card : config.DicesUpgrades) {
        // Only the three card types that change sides count; the Value of other cards is left out,
        // and so are null entries.
        bool changes =
            card && (card->Type == CardType::ChangeOneSide || card->Type == CardType::ChangeTwoSides ||
                     card->Type == CardType::ChangeThreeSides);
        if (changes) cardGain = std::max(cardGain, static_cast<long long>(card->Value));
    }
    // One card is assumed for each experience threshold; without an Xp record there are no
    // level-ups and cards add nothing.
    long long levelUps = config.Xp ? static_cast<long long>(config.Xp->Levels.size()) : 0;
    long long highest = side + levelUps * cardGain + HighestFieldValue(rules, grid);
    // The lower limit of 0 matters to CheckWeaponRows, which casts the value to size_t, where a
    // negative number would turn into a huge one.
    return static_cast<int>(std::clamp<long long>(highest, 0, std::numeric_limits<int>::max()));
}

std::vector<std::string> ContentCheck::CheckTetrisGame(const GameConfig& config,
                                                       const Tetris::Models::TetrisConfig& rules,
                                                       const Tetris::Models::TetrisGridConfig& grid,
                                                       const std::string& file) {
    std::vector<std::string> out;
    Lines lines(out, file);
    // Shape problems belong to the shapes' own file, not to the GameConfig. Their lines do not
    // depend on the config, so when several Tetris configurations are checked, CheckAssets drops
    // the repeats.
    const std::string rulesFile = std::string(Tetris::Models::TetrisConfig::ASSET_PATH) + ".json";
    Lines shapeLines(out, rulesFile);
    for (size_t i = 0; i < rules.BlockModels.size(); ++i) {
        if (!rules.BlockModels[i]) continue;
        auto cells = ShapeCells(*rules.BlockModels[i]);
        // An empty list means ShapeCells rejected the offsets; such a shape is not judged for fit.
        if (!cells.empty() && !FitsSomewhere(cells, grid.ColCount, grid.RowCount))
            shapeLines.Add("BlockModels[" + std::to_string(i) + "]",
                           "the shape fits nowhere on the " + std::to_string(grid.ColCount) + " x " +
                               std::to_string(grid.RowCount) + " field");
    }

    if (config.Dices.empty()) lines.Add("Dices", "empty; the player needs a dice");
    bool firstLevelDice = false;
    for (size_t i = 0; i < config.Dices.size(); ++i) {
        const DiceUnlock& unlock = config.Dices[i];
        firstLevelDice = firstLevelDice || unlock.LevelComplete < 1;
        if (unlock.Dice == nullptr) continue;  // reported where it was read
        const WeaponType type = unlock.Dice->WeaponType;
        std::string where = "Dices[" + std::to_string(i) + "].Dice";
        if (rules.GetDiceModel(type) == nullptr)
            lines.Add(where, Name(type) + " dice has no Tetris dice kind in " +
                                 Tetris::Models::TetrisConfig::ASSET_PATH);
        // Unlike in CheckDiceRules, a dice of type Unknown is not exempt from this lookup.
        if (config.GetWeapon(type) == nullptr) lines.Add(where, Name(type) + " dice has no entry in Weapons");
    }
    if (!config.Dices.empty() && !firstLevelDice)
        lines.Add("Dices", "no dice with LevelComplete 0; level 1 would start without a dice");
    if (config.DicesUpgrades.empty()) lines.Add("DicesUpgrades", "empty; a level-up would offer no card");

    // The rows needed follow from shapes, field size, prices, cards and thresholds together, so a
    // change to one of those records can bring up a line about a weapon nobody touched.
    CheckWeaponRows(config, HighestTetrisValue(config, rules, grid), lines);
    return out;
}

std::vector<std::string> ContentCheck::CheckAssets(const std::filesystem::path& root) {
    // Has to come before the first LoadAs, which finds record types by their registered names.
    RegisterConfigTypes();
    std::vector<std::string> out;
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        out.push_back(root.string() + ": no such asset folder");
        return out;
    }

    // Only the non-throwing forms: a link loop or a dangling link is a problem to report, not an abort.
    std::vector<std::string> files;
    // A failed increment sets `error` and ends the loop; the files listed so far are still
    // checked, and the failure is reported once below.
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() != ".json") continue;
        // The generic form uses forward slashes on every platform, so the name can be compared
        // with ConfigPath plus ".json" further down.
        std::string file = it->path().lexically_relative(root).generic_string();
        std::error_code typeError;
        // A directory whose name ends in .json is passed over silently; what is neither file nor
        // directory, such as a dangling link, gets a line.
        if (it->is_regular_file(typeError))
            files.push_back(std::move(file));
        else if (!it->is_directory(typeError))
            out.push_back(file + ": not a regular file" +
                          (typeError ? " (" + typeError.message() + ")" : std::string()));
    }
    if (error) out.push_back(root.string() + ": cannot list: " + error.message());
    // Directory order is unspecified; sorting makes the order of loading, and so of the reported
    // lines, repeatable.
    std::sort(files.begin(), files.end());

    engine::AssetDatabase database(root);
    SpriteCheck sprites;
    std::vector<std::pair<std::shared_ptr<GameConfig>, std::string>> gameConfigs;
    for (const auto& file : files) {
        // Asset paths carry no extension: "levels/a.json" is loaded as "levels/a".
        std::string path = file.substr(0, file.size() - std::string(".json").size());
        std::string readError;
        // The file is read here ahead of the database, because its "$type" must be known before a
        // record type can be chosen for Load.
        auto text = engine::AtomicFile::Read(root / file, engine::AssetDatabase::MAX_FILE_BYTES, &readError);
        std::string parseError;
        auto json = text ? engine::Json::Parse(*text, &parseError) : std::nullopt;
        if (!json) {
            out.push_back(file + ": " +
                          (text ? "not valid JSON: " + parseError : "cannot read: " + readError));
            continue;
        }
        // The tests run in this order for a reason: the iterator may be dereferenced only once it
        // is known to differ from end().
        auto type = json->is_object() ? json->find("$type") : json->end();
        if (!json->is_object() || type == json->end() || !type->is_string()) {
            out.push_back(file + ": $type: missing; every asset file names its record type");
            continue;
        }
        // Sprites are collected before the path and the type are judged, so a file turned down
        // below still takes part in the sprite check.
        sprites.Collect(file, *json);
        const auto& typeName = type->get_ref<const std::string&>();
        if (!engine::AssetDatabase::NormalisePath(path)) {
            out.push_back(file + ": not a valid asset path");
            continue;
        }
        // The file name is kept with the config, as TypeOf and the line prefixes need it after
        // this loop.
        if (!LoadAs(database, typeName, path, [&](const std::shared_ptr<GameConfig>& config) {
                gameConfigs.emplace_back(config, file);
            }))
            out.push_back(file + ": $type: '" + typeName + "' is not a configuration record");
    }

    // Loading problems first, in the order found, then the rules that span a whole game.
    out.insert(out.end(), database.Problems().begin(), database.Problems().end());
    // The game plays a type from its main configuration alone: without it there is nothing to play.
    for (const auto& info : GameTypes::All()) {
        // Only configurations that loaded are in the list, so a main file that exists but fails to
        // load gets this line besides its own error.
        const std::string file = std::string(info.ConfigPath) + ".json";
        if (std::none_of(gameConfigs.begin(), gameConfigs.end(),
                         [&](const auto& c) { return c.second == file; }))
            out.push_back(file + ": no GameConfig could be loaded; the game is played from this file");
    }
    for (const auto& [config, file] : gameConfigs) {
        const GameTypeInfo* info = TypeOf(*config, file);
        // A configuration that matches no game type still gets the general weapon checks.
        auto lines = CheckGameConfig(*config, info ? info->Type : GameType::Unknown, file);
        out.insert(out.end(), lines.begin(), lines.end());
        if (info && info->CheckRecords) {
            auto records = info->CheckRecords(database, *config, file);
            out.insert(out.end(), records.begin(), records.end());
        }
    }
    // Runs after the loop, when Collect has seen all the files it is going to get.
    auto spriteLines = sprites.Check(root);
    out.insert(out.end(), spriteLines.begin(), spriteLines.end());
    // A file that fails to load is reported when it is read and again by every reference to it.
    std::set<std::string> seen;
    // The first copy of a line stays in place and later ones go, which keeps the order. `seen`
    // lives outside the lambda because the algorithm may copy its predicate.
    std::erase_if(out, [&](const std::string& line) { return !seen.insert(line).second; });
    // File names and field texts come from outside: a newline in one must not split or forge a line.
    for (auto& line : out) line = engine::AssetDatabase::Printable(line);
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
    // The number of problems is not used as the exit code: POSIX systems keep only the low 8 bits,
    // so 256 problems would look like success.
    return 1;
}

}  // namespace Morvane::Configs

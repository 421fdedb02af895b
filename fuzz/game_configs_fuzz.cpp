// The game's configuration records read from one asset text. The shipped asset folder serves every other
// path, so references resolve to real content. The first input byte picks the path the text replaces
// (one of PATHS); the rest is the text. The text is loaded as each record type in a fresh database, then
// the shipped game configurations are loaded whole (the Tetris one with its shapes, dice kinds and
// field), so a replaced file is also reached through references. The whole input is also decoded as a
// sprite sheet's picture.
//
// Invariants: no crash or undefined behaviour; every problem line starts with a file the database read
// (content check lines with the file they were given); a load without problems gives records their users
// can rely on (rows for every dice value, sizes that match, a level for every number).

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/assets/SpriteSheet.h"
#include "engine/core/json/Json.h"
#include "game/configs/ConfigTypes.h"
#include "game/configs/ContentCheck.h"
#include "game/configs/GameConfig.h"
#include "game/configs/dice/DiceLevelConfig.h"
#include "game/configs/dice/DiceUpgradePriceConfig.h"
#include "game/configs/tetris/TetrisConfig.h"
#include "game/configs/tetris/TetrisGridConfig.h"
#include "game/configs/tetris/TetrisLevelModel.h"

namespace {

using namespace Morvane::Configs;
using Morvane::WeaponType;
using Morvane::Tetris::Models::BlockModel;
using Morvane::Tetris::Models::TetrisConfig;
using Morvane::Tetris::Models::TetrisDiceModel;
using Morvane::Tetris::Models::TetrisGridConfig;

// Aborting makes the fuzzer treat the broken rule as a crash and keep the input that caused it.
[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

constexpr const char* GAME_CONFIG = "dice/GameConfig";
constexpr const char* TETRIS_GAME_CONFIG = "tetris/GameConfig";
constexpr const char* UNREFERENCED = "fuzz/Input";
// Index = first input byte % PATH_COUNT. Path 15 is one no shipped file names; the Tetris paths follow.
constexpr int PATH_COUNT = 22;
// A first byte of 25 gives 25 % 22 = 3, the Machinegun weapon. Reordering or resizing the list
// changes which file a saved input replaces.
constexpr const char* PATHS[PATH_COUNT] = {
    GAME_CONFIG,
    "dice/levels/Level01",
    "dice/walls/Checker5x5",
    "weapons/Machinegun",
    "weapons/Saw",
    "weapons/Laser",
    "weapons/Rocket",
    "dices/Laser",
    "dices/prices/Cheap",
    "grids/Grid3x3",
    "cards/NewDice",
    "voxels/Dirt",
    "materials/voxels/Dirt1",
    "dice/Player",
    "dice/Xp",
    UNREFERENCED,
    TETRIS_GAME_CONFIG,
    TetrisConfig::ASSET_PATH,
    TetrisGridConfig::ASSET_PATH,
    "tetris/blocks/Tee",
    "tetris/dices/Saw",
    "tetris/levels/Level01",
};

// Passed to lookups as level numbers, indexes, sizes and upgrade counts. The two int limits bring
// out overflow in index arithmetic; the negatives and zero test the lower bound.
constexpr int NUMBERS[] = {INT_MIN, -7, -1, 0, 1, 2, 3, 6, 7, 12, 13, 100, INT_MAX};
// The cast 99 gives lookups a value other than Unknown and the four weapons, so they must cope
// with a type that has no entry.
constexpr WeaponType WEAPON_TYPES[] = {WeaponType::Unknown, WeaponType::Machinegun,
                                       WeaponType::Saw,     WeaponType::Laser,
                                       WeaponType::Rocket,  static_cast<WeaponType>(99)};

// Shipped files by relative name ("weapons/Laser.json"), read once.
const std::map<std::string, std::string>& Shipped() {
    // Built on the first call and kept until exit, so the reference returned stays valid and later
    // inputs never touch the disk.
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> out;
        const std::filesystem::path root = std::filesystem::path(MORVANE_SOURCE_DIR) / "assets";
        std::error_code error;
        // The error_code forms report a missing or unreadable folder through error instead of
        // throwing; the check after the loop turns that into an abort.
        for (auto it = std::filesystem::recursive_directory_iterator(root, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file() || it->path().extension() != ".json") continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // Keys are relative with forward slashes, the form in which the database asks for a
            // file: a path plus ".json".
            out[std::filesystem::relative(it->path(), root).generic_string()] = text.str();
        }
        // With no shipped files every reference would fail to resolve and the checks would hardly
        // reach anything, so the run stops here.
        if (error || out.empty()) {
            std::fprintf(stderr, "no asset files under %s\n", root.c_str());
            std::abort();
        }
        return out;
    }();
    return files;
}

// A database reading the shipped files, with `text` in place of `path`; remembers every file it was asked.
struct Database {
    // Declared before db because the reader inside db writes to it: members are built in this
    // order and destroyed in reverse.
    std::set<std::string> asked;
    engine::AssetDatabase db;

    // The reader captures this, so a Database has to stay where it was built: in a copy, the
    // reader would still record into the first object's set. The text is copied, so the caller's
    // buffer need not outlive the constructor.
    Database(const std::string& path, std::string_view text)
        : db([this, file = path + ".json",
              text = std::string(text)](const std::string& name) -> std::optional<std::string> {
              // Recorded before the lookup, so a problem about a file that does not exist can
              // still be matched to its name.
              asked.insert(name);
              // Tested ahead of the shipped files, so the fuzzed text wins over a shipped file of
              // that name and also serves a path that has none.
              if (name == file) return text;
              auto it = Shipped().find(name);
              if (it == Shipped().end()) return std::nullopt;
              return it->second;
          }) {}

    // Covers only what has been loaded so far, so ask after the loads whose records are to be
    // judged.
    bool Clean() const { return db.Problems().empty(); }

    // A line passes if it starts with the name of some requested file, for example
    // "weapons/Laser.json: ". It need not be the file being fuzzed, since references pull in
    // others.
    void CheckProblems() const {
        for (const auto& line : db.Problems()) {
            bool led = false;
            for (const auto& file : asked) led = led || line.starts_with(file + ": ");
            if (!led) Fail("problem line not led by a file that was read: " + line);
        }
    }
};

// The answer must be null exactly when the list is empty, and otherwise be one of its elements.
// Elements are compared by address, so an equal copy fails.
template <class T>
void CheckInList(const T* found, const std::vector<const T*>& list, const char* what) {
    if (list.empty() != (found == nullptr)) Fail(std::string(what) + ": null answer disagrees with the list");
    if (found != nullptr && std::find(list.begin(), list.end(), found) == list.end())
        Fail(std::string(what) + ": answer not in the list");
}

// Strips the shared pointers so that CheckInList can compare addresses. Whichever entry the random
// pick lands on, the rule is the same.
template <class T>
void CheckRandomEntry(const std::shared_ptr<T>& found, const std::vector<std::shared_ptr<T>>& list,
                      const char* what) {
    std::vector<const T*> raw;
    for (const auto& item : list) raw.push_back(item.get());
    CheckInList<T>(found.get(), raw, what);
}

// The results are ignored: the calls only have to survive whatever values the file gave, with an
// ordinary name and with an empty one.
void Visit(const MaterialConfig& material) {
    material.GetFloat("Glossiness");
    material.GetFloat("", 1);
}

// The materials are dereferenced without a null test even after a load with problems, so this
// relies on the loader leaving no null entries in the list.
void Visit(const VoxelConfig& voxel) {
    CheckRandomEntry(voxel.VoxelMaterial(), voxel.VoxelsMaterials, "VoxelMaterial");
    CheckRandomEntry(voxel.PartMaterial(), voxel.PartsMaterials, "PartMaterial");
    for (const char* id : {"xp", "coinInLevel", ""}) voxel.GetReward(id);
    for (const auto& material : voxel.VoxelsMaterials) Visit(*material);
}

// A 5x5 wall needs exactly 25 voxels. Sizes below 1 are ruled out first, so the cast never sees a
// negative number, and multiplying as size_t avoids int overflow.
void Visit(const ConstWallConfig& wall, bool clean) {
    if (clean && (wall.GridSize.x < 1 || wall.GridSize.y < 1 ||
                  wall.Voxels.size() != static_cast<size_t>(wall.GridSize.x) * wall.GridSize.y))
        Fail("a clean wall layout whose voxels do not fill its grid");
    if (clean) {
        // Asks for the far corner, cell (4, 4) on a 5x5 wall, whose index must lie within 0 to 24.
        // Fail does not return, so the sizes are known to be good here.
        const int last = wall.GetVoxelIndex(wall.GridSize.x - 1, wall.GridSize.y - 1);
        if (last < 0 || static_cast<size_t>(last) >= wall.Voxels.size())
            Fail("a wall's last cell out of Voxels");
    }
    for (const auto& voxel : wall.Voxels) Visit(*voxel);
}

// Declared ahead because the level overload below visits a player grid, while the grid overload is
// defined further down.
void Visit(const GridConfig& grid, bool clean);

void Visit(const BaseLevelConfig& level, bool clean) {
    // Most of these numbers are no valid wall index, so a null layout is accepted; any layout that
    // is returned gets the full wall check.
    for (int index : NUMBERS) {
        auto layout = level.GetConstWall(index);
        if (layout) Visit(*layout, clean);
    }
    if (clean) {
        if (level.Size < 1 || level.Voxels.empty() || level.MaxVisibleCount < 1)
            Fail("a clean level without walls or voxel types");
        // In a clean level of Size 3 a hand-made wall may have index 0, 1 or 2, must have a
        // layout, and that layout must share the level's grid size.
        for (const auto& wall : level.ConstWalls)
            if (wall.Index < 0 || wall.Index >= level.Size || !wall.ConstWalls ||
                wall.ConstWalls->GridSize != level.GridSize)
                Fail("a clean level with a hand-made wall that does not fit");
    }
    for (const auto& voxel : level.Voxels) Visit(*voxel);
    // Only dice levels have a player grid. The cast finds them even when the level came in as a
    // base reference from GameConfig's list.
    if (auto* dice = dynamic_cast<const DiceLevelConfig*>(&level); dice && dice->PlayerGrid)
        Visit(*dice->PlayerGrid, clean);
}

// Every number, negative ones included, must give a row from AllParams; null is allowed only when
// there are no rows at all.
void Visit(const WeaponConfig& weapon, bool clean) {
    const auto rows = weapon.AllParams();
    for (int number : NUMBERS) CheckInList(weapon.GetParams(number), rows, "GetParams");
    if (clean && rows.empty()) Fail("a clean weapon without rows");
}

void Visit(const DiceConfig& dice, bool clean) {
    if (clean && dice.Edges.size() != static_cast<size_t>(DiceConfig::EDGE_COUNT))
        Fail("a clean dice without six faces");
    for (const auto& edge : dice.Edges) {
        for (int upgrades : NUMBERS) {
            int price = edge.GetUpgradePrice(upgrades);
            // Gives the reference below something to bind to when the face has no price table, so
            // a missing table and an empty one follow the same rule.
            const std::vector<int> none;
            const auto& prices = edge.Prices ? edge.Prices->Prices : none;
            // Without prices the answer must be 0. With prices 10 and 20, both -7 and INT_MAX
            // upgrades must still give 10 or 20, never a value read from outside the list.
            if (prices.empty() ? price != 0 : std::find(prices.begin(), prices.end(), price) == prices.end())
                Fail("an upgrade price that is not in the face's list");
        }
    }
    if (dice.Material) Visit(*dice.Material);
}

void Visit(const GridConfig& grid, bool clean) {
    // Null is a valid answer for a type without a look, but a look for a different type is not.
    // This holds even for files with problems.
    for (WeaponType type : WEAPON_TYPES)
        if (auto* param = grid.GetParam(type); param && param->WeaponType != type)
            Fail("GetParam gave another weapon's cell look");
    if (!clean) return;
    if (grid.GridSize.x < 1 || grid.GridSize.y < 1 ||
        grid.Cells.size() != static_cast<size_t>(grid.GridSize.x) * grid.GridSize.y)
        Fail("a clean grid whose cells do not fill it");
    // Unknown cells need no look; a cell of any other type must be one that GetParam can answer.
    for (const auto& cell : grid.Cells)
        if (cell.WeaponType != WeaponType::Unknown && grid.GetParam(cell.WeaponType) == nullptr)
            Fail("a clean grid with a cell of no look");
}

void Visit(const GameConfig& config, bool clean, const std::string& file) {
    for (int number : NUMBERS) {
        auto level = config.GetLevelConfig(number);
        // Any number must give some level as long as one exists, even INT_MIN or a number past the
        // end of the list.
        if (config.Levels.empty() != (level == nullptr))
            Fail("GetLevelConfig null answer disagrees with Levels");
        config.IsUnlockDice(WeaponType::Machinegun, number);
        config.GetUnlockDice(number);
        // Each number serves as a width against plausible heights and against 0 and -1. A size no
        // grid has must still give a grid unless the list is empty.
        for (int y : {3, 4, 0, -1}) {
            auto grid = config.GetGrid(number, y);
            if (config.Grids.empty() != (grid == nullptr)) Fail("GetGrid null answer disagrees with Grids");
        }
    }
    for (WeaponType type : WEAPON_TYPES) {
        if (auto weapon = config.GetWeapon(type); weapon && weapon->Type != type)
            Fail("GetWeapon: wrong type");
        if (auto dice = config.GetDice(type); dice && dice->WeaponType != type) Fail("GetDice: wrong type");
        config.IsUnlockDice(type, 1);
    }
    CheckRandomEntry(config.GetRandomWeapon(), config.Weapons, "GetRandomWeapon");
    for (const auto& level : config.Levels) Visit(*level, clean);
    for (const auto& grid : config.Grids) Visit(*grid, clean);
    for (const auto& weapon : config.Weapons) Visit(*weapon, clean);
    // An entry can stay in the list with its dice reference unresolved, so the pointer is tested
    // before the visit.
    for (const auto& unlock : config.Dices)
        if (unlock.Dice) Visit(*unlock.Dice, clean);

    // The check runs for all three game types whatever the file describes, and each line it
    // returns must start with the file name passed in.
    for (auto type : {Morvane::Configs::GameType::Unknown, Morvane::Configs::GameType::Tetris,
                      Morvane::Configs::GameType::Dice})
        for (const auto& line : ContentCheck::CheckGameConfig(config, type, file))
            if (!line.starts_with(file + ": ")) Fail("content check line not led by its file: " + line);
}

void Visit(const XpConfig& xp, bool clean) {
    if (clean && xp.Levels.empty()) Fail("a clean experience table without thresholds");
}

// These four types have no rules to check here, but LoadAs calls Visit with a record and a flag
// for each type, so the empty overloads are needed for it to compile.
void Visit(const CardConfig&, bool) {}
void Visit(const PlayerConfig&, bool) {}
void Visit(const WeaponParams&, bool) {}
void Visit(const DiceUpgradePriceConfig&, bool) {}
// Adapts the one-argument overload to the call LoadAs makes; the flag is dropped because no
// material rule depends on a clean load.
void Visit(const MaterialConfig& material, bool) {
    Visit(material);
}
void Visit(const VoxelConfig& voxel, bool) {
    Visit(voxel);
}

void Visit(const BlockModel& model, bool clean) {
    // Offsets of 1 or -2 pass and 1.5 fails. NaN fails as well, since it is unequal to itself.
    if (clean)
        for (const auto& point : model.Checkpoints)
            if (point.x != std::trunc(point.x) || point.y != std::trunc(point.y))
                Fail("a clean shape with an offset that is not whole");
    if (model.BlockMaterial) Visit(*model.BlockMaterial);
}

void Visit(const TetrisDiceModel& dice, bool clean) {
    if (clean) {
        // Each id must be new and within 0 to 5, so six of them mean every side appears exactly
        // once. Ids 0 to 4 pass the loop and are caught by the size test after it.
        std::set<int> ids;
        for (const auto& side : dice.StartDiceStats)
            if (side.Id < 0 || side.Id > 5 || !ids.insert(side.Id).second)
                Fail("a clean dice kind with a side id outside 0 to 5 or twice");
        if (ids.size() != 6 || dice.JumpCurve.Keys().empty())
            Fail("a clean dice kind without six sides or a jump curve");
    }
    // Samples before, inside and beyond the range 0 to 1, also on a curve without keys when the
    // load had problems.
    for (float t : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f}) dice.JumpCurve.Evaluate(t);
}

void Visit(const TetrisConfig& config, bool clean) {
    for (size_t i = 0; i < config.BlockModels.size(); ++i) {
        // The answer is -1 for no merge or an index of at least 1, as nothing merges into the
        // first shape. In a clean list of three shapes the answers are 1, 2 and -1 in turn.
        const int next = config.GetNextModelIndex(config.BlockModels[i].get());
        if (next != -1 && (next < 1 || static_cast<size_t>(next) >= config.BlockModels.size()))
            Fail("GetNextModelIndex out of the shapes");
        if (clean && next != (i + 1 < config.BlockModels.size() ? static_cast<int>(i + 1) : -1))
            Fail("a clean shape list that does not merge in its order");
        Visit(*config.BlockModels[i], clean);
    }
    if (config.GetNextModelIndex(nullptr) != -1) Fail("no shape merged");
    for (WeaponType type : WEAPON_TYPES)
        if (auto dice = config.GetDiceModel(type); dice && dice->WeaponType != type)
            Fail("GetDiceModel: wrong type");
    for (const auto& dice : config.Dices) Visit(*dice, clean);
}

void Visit(const TetrisGridConfig& grid, bool clean) {
    if (!clean) return;
    std::set<int> ids;
    for (const auto& lock : grid.LockData) {
        if (!ids.insert(lock.ID).second || !lock.BlockModel)
            Fail("a clean field with a lock twice or shapeless");
        for (const auto& point : lock.BlockModel->Checkpoints) {
            // A lock in column 2 with an offset of -1 covers column 1; in column 0 it would cover
            // -1 and fail. The condition is a negated range test so that a NaN offset fails too.
            const float x = lock.ColIndex + point.x, y = lock.RowIndex + point.y;
            if (!(x >= 0 && x < grid.ColCount && y >= 0 && y < grid.RowCount))
                Fail("a clean field with a cover outside it");
        }
    }
}

void Visit(const engine::SpriteSheet& sheet, bool clean) {
    // The views point into the sheet's own names, which stay put because the sheet is const and
    // outlives the set.
    std::set<std::string_view> names;
    for (const auto& e : sheet.Sprites) {
        if (clean && (!sheet.Fits(e) || e.Name.empty() || !names.insert(e.Name).second))
            Fail("a clean sprite sheet with a sprite outside its picture, nameless or twice");
        // Required even of sheets with problems. Where two sprites share a name, finding either
        // one is enough.
        if (sheet.Find(e.Name) == nullptr) Fail("a listed sprite not found by its name");
    }
}

// The text as the bytes of a sheet's picture, for a sheet of the size its header claims.
void DecodeAsPicture(std::string_view bytes) {
    engine::SpriteSheet sheet;
    sheet.Picture = "sprites/Fuzz.png";
    // Taking the size from the picture's own header keeps a size mismatch from being the reason
    // for refusal, so decoding gets further. Bytes without a readable size fall back to 1x1.
    sheet.Size = engine::SpriteSheet::PngSize(bytes).value_or(engine::Vector2Int{1, 1});
    std::vector<std::string> problems;
    auto picture = sheet.DecodePicture(bytes, problems);
    // Equal sides mean either a picture along with problems or no picture and no reason given;
    // exactly one of the two must be present.
    if (picture.has_value() == !problems.empty()) Fail("a picture both decoded and refused, or neither");
    if (picture &&
        (picture->Width != sheet.Size.x || picture->Height != sheet.Size.y ||
         picture->Width > engine::SpriteSheet::MAX_SIDE || picture->Height > engine::SpriteSheet::MAX_SIDE))
        Fail("a decoded picture of another size than its header's, or past the limit");
    for (const auto& line : problems)
        if (!line.starts_with(sheet.Picture + ": ")) Fail("picture problem not led by its file: " + line);
}

// The shipped Tetris game with `text` in place of `path`, checked as the game service checks it.
void VisitTetrisGame(const std::string& path, std::string_view text) {
    // One database serves all three loads, so its problem list covers the game configuration, the
    // rules, the field and whatever they refer to.
    Database database(path, text);
    auto config = database.db.Load<GameConfig>(TETRIS_GAME_CONFIG);
    auto rules = database.db.Load<TetrisConfig>(TetrisConfig::ASSET_PATH);
    auto grid = database.db.Load<TetrisGridConfig>(TetrisGridConfig::ASSET_PATH);
    // Taken after the last load. A problem in any of the three files relaxes the clean-only checks
    // for all of them.
    const bool clean = database.Clean();
    const std::string file = std::string(TETRIS_GAME_CONFIG) + ".json";
    if (config) Visit(*config, clean, file);
    if (rules) Visit(*rules, clean);
    if (grid) Visit(*grid, clean);
    // These checks compare the records with each other, so all three must exist, but they run on
    // loads with problems too. Their lines may name the game configuration or the Tetris rules.
    if (config && rules && grid) {
        if (ContentCheck::HighestFieldValue(*rules, *grid) < 0) Fail("a field worth less than nothing");
        for (const auto& line : ContentCheck::CheckTetrisGame(*config, *rules, *grid, file))
            if (!line.starts_with(file + ": ") &&
                !line.starts_with(std::string(TetrisConfig::ASSET_PATH) + ".json: "))
                Fail("Tetris content check line not led by its file: " + line);
    }
    database.CheckProblems();
}

// A new database for each type keeps records and problems left by one load from affecting the
// next.
template <class T>
void LoadAs(const std::string& path, std::string_view text) {
    Database database(path, text);
    if (auto record = database.db.Load<T>(path)) {
        // Loading a path again must return the same object. This comes before Clean is read, so
        // problems from the second load count as well.
        if (database.db.Load<T>(path) != record) Fail("one path gave two instances");
        // The GameConfig overload also needs the file name for its content check lines, so the
        // choice is made at compile time; the two-argument call would not compile for it.
        if constexpr (std::is_same_v<T, GameConfig>)
            Visit(*record, database.Clean(), path + ".json");
        else
            Visit(*record, database.Clean());
    }
    // Outside the if, because a refused record leaves only its problem lines to check.
    database.CheckProblems();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Broken files are the normal case here, so log output is discarded to keep the fuzzer fast
    // and its own output readable.
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    // Seeded once per process, so the same inputs in the same order draw the same random entries.
    engine::Random::InitState(1);
    RegisterConfigTypes();
    engine::AssetDatabase::RegisterType<engine::SpriteSheet, engine::SpriteSheet>(
        engine::SpriteSheet::TYPE_NAME);
    // Reads the assets up front, so a missing folder stops the run before the first input and the
    // reading is not charged to that input.
    Shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is no path to pick, and size - 1 below would wrap around.
    if (size == 0) return 0;
    const std::string path = PATHS[data[0] % PATH_COUNT];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    // Takes the path byte too, so a real PNG file can serve as an input unchanged. Its first byte,
    // 0x89 or 137, then also picks 137 % 22 = 5, the Laser weapon.
    DecodeAsPicture(std::string_view(reinterpret_cast<const char*>(data), size));
    // Text that is no JSON object fails the same way as every record type; one load shows its problem line.
    auto json = engine::Json::Parse(text);
    if (!json || !json->is_object()) {
        LoadAs<GameConfig>(path, text);
        return 0;
    }

    // The same text goes to every type whatever the path suggests, so most loads meet missing or
    // mistyped fields and must report them without crashing.
    LoadAs<GameConfig>(path, text);
    LoadAs<BaseLevelConfig>(path, text);
    LoadAs<ConstWallConfig>(path, text);
    LoadAs<WeaponConfig>(path, text);
    LoadAs<WeaponParams>(path, text);
    LoadAs<DiceConfig>(path, text);
    LoadAs<DiceUpgradePriceConfig>(path, text);
    LoadAs<GridConfig>(path, text);
    LoadAs<CardConfig>(path, text);
    LoadAs<VoxelConfig>(path, text);
    LoadAs<MaterialConfig>(path, text);
    LoadAs<PlayerConfig>(path, text);
    LoadAs<XpConfig>(path, text);
    LoadAs<BlockModel>(path, text);
    LoadAs<TetrisDiceModel>(path, text);
    LoadAs<TetrisConfig>(path, text);
    LoadAs<TetrisGridConfig>(path, text);
    LoadAs<engine::SpriteSheet>(path, text);

    // The replaced file as the game reaches it: through the shipped configuration's references.
    if (path != GAME_CONFIG && path != UNREFERENCED) {
        // The game configuration's own path is left out because LoadAs<GameConfig> has already
        // visited it, and the unreferenced one because no reference would reach it.
        Database database(path, text);
        if (auto config = database.db.Load<GameConfig>(GAME_CONFIG))
            Visit(*config, database.Clean(), std::string(GAME_CONFIG) + ".json");
        database.CheckProblems();
    }
    // Dice paths go through here as well, since the Tetris configuration may refer to the same
    // files.
    if (path != TETRIS_GAME_CONFIG && path != UNREFERENCED) VisitTetrisGame(path, text);
    return 0;
}

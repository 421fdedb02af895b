/*
 * Loads toy records through an AssetDatabase and checks shared references, the choice of subclass,
 * problem messages and path rules. A load finds the JSON text for an asset path, parses it and has
 * the record fill itself through the AssetContext, which loads referenced assets in turn and
 * collects problems instead of stopping at the first. The fixture serves texts from a map; the
 * last test reads a real folder.
 */
#include "engine/core/assets/AssetDatabase.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <map>

namespace toyassets {

using engine::AssetContext;
using engine::AssetDatabase;
using engine::ordered_json;

// Toy records: a shape that any number of blocks share, and a weapon field whose class the file names.
struct ToyShape {
    int Cells = 0;
    void FromJson(const ordered_json& json, AssetContext& context) {
        Cells = context.Field<int>(json, "Cells");
    }
    // Runs once the fields are read, and its problem is reported under this shape's own file. A
    // record type can do without it, as ToyBlock does.
    void Validate(AssetContext& context) const {
        if (Cells <= 0) context.Problem("Cells", "must be positive");
    }
};

// The "$type" in the file picks a registered subclass of this abstract base. Messages print the
// full name toyassets::ToyWeapon, so renaming the type or the namespace changes the expected
// texts.
struct ToyWeapon {
    virtual ~ToyWeapon() = default;
    virtual void FromJson(const ordered_json& json, AssetContext& context) = 0;
    int Damage = 0;
};
struct ToyLaser : ToyWeapon {
    float Width = 0;
    void FromJson(const ordered_json& json, AssetContext& context) override {
        Damage = context.Field<int>(json, "Damage");
        Width = context.Field<float>(json, "Width");
    }
};
struct ToyBomb : ToyWeapon {
    std::shared_ptr<ToyShape> Blast;
    void FromJson(const ordered_json& json, AssetContext& context) override {
        Damage = context.Field<int>(json, "Damage");
        Blast = context.Reference<ToyShape>(json, "Blast");
    }
};

struct ToyBlock {
    std::string Name;
    std::shared_ptr<ToyShape> Shape;
    std::shared_ptr<ToyWeapon> Weapon;
    std::vector<std::shared_ptr<ToyWeapon>> Extras;
    std::shared_ptr<ToyBlock> Next;
    // Problems are listed in the order the fields are read here, with those of a referenced asset
    // added on the way. Weapon and Extras may be missing without a problem.
    void FromJson(const ordered_json& json, AssetContext& context) {
        Name = context.Field<std::string>(json, "Name");
        Shape = context.Reference<ToyShape>(json, "Shape");
        Weapon = context.Polymorphic<ToyWeapon>(json, "Weapon");
        Extras = context.PolymorphicList<ToyWeapon>(json, "Extras");
        Next = context.Reference<ToyBlock>(json, "Next");
    }
};

}  // namespace toyassets

namespace {

using namespace toyassets;
using engine::AssetDatabase;

class AssetDatabaseTest : public ::testing::Test {
  protected:
    // Registration is static, not tied to one database, so once for the suite is enough. Each name
    // must match the "$type" used in the texts.
    static void SetUpTestSuite() {
        AssetDatabase::RegisterType<ToyWeapon, ToyLaser>("ToyLaser");
        AssetDatabase::RegisterType<ToyWeapon, ToyBomb>("ToyBomb");
    }
    AssetDatabase Database() {
        // The lambda reads the fixture's own map, not a copy, so a database must not outlive its
        // fixture. Returning no value means that the file does not exist.
        return AssetDatabase([this](const std::string& file) -> std::optional<std::string> {
            auto it = files.find(file);
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
    }
    std::map<std::string, std::string> files;
};

TEST_F(AssetDatabaseTest, ReferencesShareOneInstanceAndTypeNamesPickTheSubclass) {
    // File names carry .json; references and Load leave it out.
    files["shapes/L.json"] = R"({"Cells": 4})";
    files["blocks/A.json"] = R"({"Name": "A", "Shape": "shapes/L",
        "Weapon": {"$type": "ToyLaser", "Damage": 3, "Width": 0.5},
        "Extras": [{"$type": "ToyBomb", "Damage": 9, "Blast": "shapes/L"}], "Next": "blocks/B"})";
    files["blocks/B.json"] = R"({"Name": "B", "Shape": "shapes/L", "Next": "blocks/A"})";
    AssetDatabase db = Database();

    auto a = db.Load<ToyBlock>("blocks/A");
    ASSERT_TRUE(a);
    EXPECT_EQ(db.Load<ToyBlock>("blocks/A"), a);
    ASSERT_TRUE(a->Next);
    EXPECT_EQ(a->Next->Next, a);  // a cycle resolves to the instance being loaded
    EXPECT_EQ(a->Shape, a->Next->Shape);
    EXPECT_EQ(a->Shape, db.Load<ToyShape>("shapes/L"));
    EXPECT_EQ(a->Shape->Cells, 4);

    auto* laser = dynamic_cast<ToyLaser*>(a->Weapon.get());
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->Damage, 3);
    EXPECT_FLOAT_EQ(laser->Width, 0.5f);
    ASSERT_EQ(a->Extras.size(), 1u);
    auto* bomb = dynamic_cast<ToyBomb*>(a->Extras[0].get());
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->Blast, a->Shape);
    EXPECT_EQ(a->Next->Weapon, nullptr);
    EXPECT_TRUE(db.Problems().empty()) << db.Problems().front();
    a->Next->Next.reset();  // records own each other through shared_ptr: break the cycle
}

TEST_F(AssetDatabaseTest, ValidationCollectsEveryProblemWithFileAndField) {
    files["shapes/Empty.json"] = R"({"Cells": 0})";
    files["blocks/Bad.json"] = R"({"Name": 12, "Shape": "shapes/Missing",
        "Weapon": {"$type": "ToyRocket"},
        "Extras": [{"$type": "ToyBomb", "Damage": "high", "Blast": "shapes/Empty"}, 5, {"Damage": 1}],
        "Next": "../outside"})";
    files["blocks/Broken.json"] = R"({"Name": )";
    AssetDatabase db = Database();

    auto bad = db.Load<ToyBlock>("blocks/Bad");
    ASSERT_TRUE(bad);  // problems inside a record do not drop it
    EXPECT_EQ(bad->Shape, nullptr);
    // The wrong Damage keeps its bomb in the list; the number 5 and the object without "$type" are
    // left out.
    EXPECT_EQ(bad->Extras.size(), 1u);
    EXPECT_EQ(db.Load<ToyBlock>("blocks/Broken"), nullptr);
    EXPECT_EQ(db.Load<ToyShape>("blocks/Bad"), nullptr);  // already loaded as another record type

    // The order is that of discovery: the missing shape is noted under its own file first, then
    // again at the field that asked for it. Indices are those of the file, so the third element is
    // Extras[2] although only one was kept.
    std::vector<std::string> expected = {
        "blocks/Bad.json: Name: expected string, got integer",
        "shapes/Missing.json: no such asset",
        "blocks/Bad.json: Shape: cannot load asset 'shapes/Missing'",
        "blocks/Bad.json: Weapon.$type: unknown type 'ToyRocket' for toyassets::ToyWeapon",
        "blocks/Bad.json: Extras[0].Damage: expected integer, got string",
        "shapes/Empty.json: Cells: must be positive",
        "blocks/Bad.json: Extras[1]: expected an object with \"$type\", got integer",
        "blocks/Bad.json: Extras[2].$type: missing; toyassets::ToyWeapon needs a concrete type name",
        "blocks/Bad.json: Next: '../outside' is not an asset path (relative to the asset folder, without "
        ".json)",
    };
    // Two more messages follow the list, from Broken and from asking for Bad as a shape; stopping
    // here when they are missing keeps the indexing below in range.
    ASSERT_GE(db.Problems().size(), expected.size() + 2);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(db.Problems()[i], expected[i]);
    // rfind at position 0 compares just the beginning, as the rest is the JSON parser's own
    // wording.
    EXPECT_EQ(db.Problems()[expected.size()].rfind("blocks/Broken.json: not valid JSON: ", 0), 0u);
    EXPECT_EQ(db.Problems()[expected.size() + 1],
              "blocks/Bad.json: loaded as toyassets::ToyBlock, asked for as toyassets::ToyShape");

    // A missing asset is reported once however often it is asked for.
    size_t before = db.Problems().size();
    EXPECT_EQ(db.Load<ToyShape>("shapes/Missing"), nullptr);
    EXPECT_EQ(db.Problems().size(), before);
}

TEST_F(AssetDatabaseTest, PathsMustStayInsideTheRootWithoutExtension) {
    // Refused are empty and absolute paths, "." and ".." segments, empty segments, a written
    // extension and backslashes.
    for (const char* bad : {"", "/etc/passwd", "a/../b", "./a", "a//b", "a/", "a.json", "a\\b"})
        EXPECT_FALSE(AssetDatabase::NormalisePath(bad)) << bad;
    EXPECT_EQ(AssetDatabase::NormalisePath("tetris/levels/Level_1"), "tetris/levels/Level_1");
}

TEST(AssetDatabaseFilesTest, ReadsFromTheRootFolderAndTheEnvironmentOverridesTheDefault) {
    // mkdtemp replaces the six X in place, hence a writable string that is read again afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "morvane-assets-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "shapes");
    // The temporary stream closes at the end of the statement, so the text is written out before
    // it is loaded.
    std::ofstream(root / "shapes" / "I.json") << R"({"Cells": 4})";

    ::setenv("MORVANE_ASSETS", root.c_str(), 1);
    EXPECT_EQ(AssetDatabase::DefaultRoot(), root);
    // Built without a reader, the database takes its files from the folder named by the variable
    // set above.
    AssetDatabase db;
    auto shape = db.Load<ToyShape>("shapes/I");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->Cells, 4);
    EXPECT_EQ(db.Load<ToyShape>("shapes/O"), nullptr);
    ASSERT_EQ(db.Problems().size(), 1u);
    EXPECT_NE(db.Problems()[0].find("shapes/O.json: no such asset in '" + root.string()), std::string::npos);

    ::unsetenv("MORVANE_ASSETS");
    // The variable is looked up anew on this call, so removing it brings back the source tree's
    // folder.
    EXPECT_EQ(AssetDatabase::DefaultRoot(), std::filesystem::path(MORVANE_SOURCE_DIR) / "assets");
    std::filesystem::remove_all(root);
}

}  // namespace

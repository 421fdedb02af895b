/*
 * Exercises the save helper in its two roles: text and JSON records kept in the settings store
 * under a key, and files and folders under the fixture's directory. Text reads give an empty
 * string for a missing key and none for a failed read, typed Load gives none for anything it
 * cannot turn into a record, and LoadJson falls back to a default object. Texts that could not be
 * used are put aside under separate keys, with a warning for each.
 */
#include "framework/save/SaveHelper.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/storage/SettingsStore.h"
#include "support/StoreFixture.h"

namespace {

using tamsel::SaveHelper;

struct Progress {
    std::string Name;
    int Level = 0;
    bool operator==(const Progress&) const = default;
};
// Ordered JSON keeps the order written here, so "Name" comes before "Level" in the stored text
// that the test compares exactly.
void to_json(engine::ordered_json& j, const Progress& p) {
    j = {{"Name", p.Name}, {"Level", p.Level}};
}
// A missing key or a wrong type makes these calls throw; Load has to turn that into an empty
// result.
void from_json(const engine::ordered_json& j, Progress& p) {
    j.at("Name").get_to(p.Name);
    j.at("Level").get_to(p.Level);
}

/// A record declared with nlohmann's own macro, which serves plain (key-sorted) json only.
struct Legacy {
    int B = 0;
    int A = 0;
    bool operator==(const Legacy&) const = default;
};
// B is listed first and the record goes through another JSON type than Progress, so Save and Load
// have to support both.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Legacy, B, A)

class SaveHelperTest : public testsupport::StoreFixture {};

TEST_F(SaveHelperTest, TextIsStoredUnderTheNameItselfAndRemoveSpacesDropsSpacesAndLineFeeds) {
    // The removal does not look at quotes: the value "x y" is stored as "xy", so it suits only
    // texts whose values need no spaces.
    EXPECT_TRUE(SaveHelper::SaveText("{\n  \"a\": 1,\n  \"b\": \"x y\"\n}", "Units.json", true, true));
    EXPECT_EQ(engine::SettingsStore::GetString("Units.json"), "{\"a\":1,\"b\":\"xy\"}");
    EXPECT_TRUE(SaveHelper::SaveText("keep  spaces\n", "Plain", false, false));
    EXPECT_EQ(SaveHelper::LoadText("Plain"), "keep  spaces\n");
    EXPECT_TRUE(SaveHelper::SaveText("utf8 ✓", "Enc", tamsel::TextEncoding::Utf8, true));
    EXPECT_EQ(SaveHelper::LoadText("Enc"), "utf8 ✓");

    EXPECT_EQ(SaveHelper::LoadText("Missing"), "");
    EXPECT_FALSE(SaveHelper::IsExists("Missing"));
    EXPECT_TRUE(SaveHelper::IsExists("Plain"));
    // The keys come back sorted, not in the order saved, and asking for "Missing" did not create
    // it.
    EXPECT_EQ(engine::SettingsStore::Keys(), (std::vector<std::string>{"Enc", "Plain", "Units.json"}));
}

TEST_F(SaveHelperTest, JsonRecordsRoundTripAndBadTextGivesNone) {
    Progress p{"hero", 3};
    EXPECT_TRUE(SaveHelper::Save(p, "Progress"));
    EXPECT_EQ(engine::SettingsStore::GetString("Progress"), R"({"Name":"hero","Level":3})");
    EXPECT_EQ(SaveHelper::Load<Progress>("Progress"), p);

    // SaveJson writes line breaks where Save writes compact text; Load reads either form.
    EXPECT_TRUE(SaveHelper::SaveJson(p, "Pretty"));
    EXPECT_NE(SaveHelper::LoadText("Pretty")->find('\n'), std::string::npos);
    EXPECT_EQ(SaveHelper::Load<Progress>("Pretty"), p);

    EXPECT_TRUE(SaveHelper::Save(Legacy{2, 1}, "Legacy"));
    EXPECT_EQ(SaveHelper::Load<Legacy>("Legacy"), (Legacy{2, 1}));

    // This is valid JSON, but its name is a number and it has no level, so it fails in the
    // conversion; the next text already fails in the parser.
    SaveHelper::SaveText(R"({"Name": 5})", "WrongType");
    SaveHelper::SaveText("{not json", "Garbage");
    EXPECT_EQ(SaveHelper::Load<Progress>("WrongType"), std::nullopt);
    EXPECT_EQ(SaveHelper::Load<Progress>("Garbage"), std::nullopt);
    EXPECT_EQ(SaveHelper::Load<Progress>("Missing"), std::nullopt);
}

TEST_F(SaveHelperTest, LoadJsonReadsRealFilesAndFallsBackToDefault) {
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(dir / "progress.json") << R"({"Name":"file","Level":9})";
    EXPECT_EQ(SaveHelper::LoadJson<Progress>("progress.json"), (Progress{"file", 9}));
    // A full path goes with false; the plain names around it are found under the fixture's
    // directory.
    EXPECT_EQ(SaveHelper::LoadJson<Progress>((dir / "progress.json").string(), false), (Progress{"file", 9}));
    EXPECT_EQ(SaveHelper::LoadJson<Progress>("absent.json"), Progress{});
    std::ofstream(dir / "bad.json") << "[1,";
    // The broken file gives a default Progress here, not an empty optional as Load does.
    EXPECT_EQ(SaveHelper::LoadJson<Progress>("bad.json"), Progress{});
}

TEST_F(SaveHelperTest, TexturesRoundTripThroughPngAndFoldersAreCreated) {
    engine::Texture image;
    image.Width = 3;
    image.Height = 2;
    // Six pixels of four bytes. Red and blue differ from pixel to pixel and alpha is 200, so a
    // swapped channel, a lost alpha or a reordered row would show.
    for (int i = 0; i < 6; ++i)
        image.Pixels.insert(image.Pixels.end(), {uint8_t(i * 40), 7, uint8_t(255 - i), 200});

    // Neither "shots" nor "shots/a" exists yet; saving has to create both.
    EXPECT_TRUE(SaveHelper::SaveTexture("shots/a/one.png", image));
    auto loaded = SaveHelper::LoadTexture("shots/a/one.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width, 3);
    EXPECT_EQ(loaded->Height, 2);
    EXPECT_EQ(loaded->Pixels, image.Pixels);

    EXPECT_TRUE(SaveHelper::Save(image, "shots/two.jpg", false, true));
    auto jpeg = SaveHelper::LoadTexture("shots/two.jpg");
    ASSERT_TRUE(jpeg);
    // JPEG is lossy, so the pixels are not compared, only the width.
    EXPECT_EQ(jpeg->Width, 3);

    EXPECT_FALSE(SaveHelper::LoadTexture("shots/none.png"));
    // The extension says image but the content does not decode, which must give an empty result
    // like a missing file.
    std::ofstream(dir / "shots" / "text.png") << "not an image";
    EXPECT_FALSE(SaveHelper::LoadTexture("shots/text.png"));
    // A texture without pixels is refused.
    EXPECT_FALSE(SaveHelper::SaveTexture("shots/empty.png", engine::Texture{}));
}

TEST_F(SaveHelperTest, FolderListingRemovalAndPaths) {
    EXPECT_EQ(SaveHelper::GetPath("shots/x.png"), (dir / "shots/x.png").string());
    // A folder that does not exist lists as empty and is not an error.
    EXPECT_TRUE(SaveHelper::GetFilenamesInFolder("shots").empty());

    std::filesystem::create_directories(dir / "shots" / "nested");
    std::ofstream(dir / "shots" / "b.png") << "b";
    std::ofstream(dir / "shots" / "a.png") << "a";
    std::ofstream(dir / "shots" / "nested" / "c.png") << "c";
    // Sorted although b.png was written first, and without the nested folder or the file inside
    // it.
    EXPECT_EQ(SaveHelper::GetFilenamesInFolder("shots"), (std::vector<std::string>{"a.png", "b.png"}));

    SaveHelper::RemoveFile("shots/a.png");
    // Removing a file that does not exist must pass quietly and leave b.png alone.
    SaveHelper::RemoveFile("shots/never.png");
    EXPECT_EQ(SaveHelper::GetFilenamesInFolder("shots"), (std::vector<std::string>{"b.png"}));
    // The folder still holds b.png and a nested folder, so the removal has to be recursive.
    SaveHelper::RemoveDirectory("shots");
    EXPECT_FALSE(std::filesystem::exists(dir / "shots"));
    SaveHelper::RemoveDirectory("shots");  // already gone: nothing happens
}

TEST_F(SaveHelperTest, CombinePathInsertsSlashesOnlyWhereMissing) {
    struct Case {
        std::vector<std::string> parts;
        std::string expected;
    };
    // Empty parts add no slash: "a", "b/", "", "c" becomes "a/b/c". A slash at the very start or
    // end is kept as given.
    for (const Case& c : {Case{{"a", "b/", "", "c"}, "a/b/c"}, Case{{"a"}, "a"}, Case{{}, ""},
                          Case{{"/root/", "x", "y/"}, "/root/x/y/"}, Case{{"", "a"}, "a"}}) {
        EXPECT_EQ(SaveHelper::CombinePath(c.parts), c.expected);
    }
    EXPECT_EQ(SaveHelper::CombinePath({"a", "b/", "", "c"}), "a/b/c");
}

TEST_F(SaveHelperTest, CreateDirectoryRecursiveCreatesEachFolderAndCanSkipTheFileName) {
    const std::string base = dir.string();
    // With true the last part counts as a file name: only x and y are created, and the returned
    // path ends at y.
    EXPECT_EQ(SaveHelper::CreateDirectoryRecursive(base + "/x/y/file.png", true), base + "/x/y");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "x" / "y"));
    EXPECT_FALSE(std::filesystem::exists(dir / "x" / "y" / "file.png"));

    EXPECT_EQ(SaveHelper::CreateDirectoryRecursive(base + "/p/q", false), base + "/p/q");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "p" / "q"));
    EXPECT_EQ(SaveHelper::CreateDirectoryRecursive(base + "/p/q", false), base + "/p/q");  // already there

    // A regular file stands where a folder is needed, so nothing can be created below it.
    std::ofstream(dir / "plain") << "a file";
    EXPECT_EQ(SaveHelper::CreateDirectoryRecursive(base + "/plain/sub", false), std::nullopt);
}

TEST_F(SaveHelperTest, KeepCorruptStoresTheTextAsideWithOneWarning) {
    EXPECT_TRUE(SaveHelper::KeepCorrupt("ResourcesSave.dat", "{broken"));
    EXPECT_EQ(engine::SettingsStore::GetString("ResourcesSave.dat.corrupt"), "{broken");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("\"ResourcesSave.dat.corrupt\""), std::string::npos) << problems[0];
}

TEST_F(SaveHelperTest, EachUnreadableRecordInARowIsKeptUnderItsOwnKey) {
    // Each pass saves new broken text and puts it aside. The second and third must take the
    // suffixes -2 and -3 so that the first copy is not overwritten.
    for (const char* broken : {"{first", "{second", "{third"}) {
        ASSERT_TRUE(SaveHelper::SaveText(broken, "ResourcesSave.dat"));
        EXPECT_TRUE(SaveHelper::KeepCorrupt("ResourcesSave.dat", broken));
    }
    EXPECT_EQ(engine::SettingsStore::GetString("ResourcesSave.dat.corrupt"), "{first");
    EXPECT_EQ(engine::SettingsStore::GetString("ResourcesSave.dat.corrupt-2"), "{second");
    EXPECT_EQ(engine::SettingsStore::GetString("ResourcesSave.dat.corrupt-3"), "{third");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[2].find("\"ResourcesSave.dat.corrupt-3\""), std::string::npos) << problems[2];
}

TEST_F(SaveHelperTest, AFailedReadIsNoneAndAMissingKeyIsEmpty) {
    ASSERT_TRUE(SaveHelper::SaveText("kept", "record"));
    EXPECT_EQ(SaveHelper::LoadText("absent"), "");
    // From here the store holds the record but cannot read it. None lets callers tell this from a
    // missing key, which is empty text.
    ASSERT_TRUE(ReadsFail());
    EXPECT_EQ(SaveHelper::LoadText("record"), std::nullopt);
}

}  // namespace

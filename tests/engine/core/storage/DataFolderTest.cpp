/*
 * Checks where the data folder is looked for and how files are replaced in one piece. The folder
 * test sets environment variables through a scoped guard, so other tests in the process find them
 * as they were. The file tests write below the fixture's folder and look at what is left on disk.
 */
#include "engine/core/storage/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/core/storage/AtomicFile.h"
#include "support/StoreFixture.h"

namespace {

using engine::DataFolder;

/// Sets (or, with nullopt, unsets) an environment variable for one scope.
class EnvVar {
  public:
    EnvVar(const char* name, std::optional<std::string> value) : _name(name) {
        // Copied before the change, because setenv or unsetenv can invalidate the pointer from
        // getenv.
        if (const char* old = std::getenv(name)) _old = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    // A variable that was unset is unset again rather than left empty.
    ~EnvVar() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

  private:
    // Not copied, so the name has to outlive the guard; the literals used here do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolderTest, OverrideThenAbsoluteXdgThenHomeThenWorkingFolder) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::string expected;
    };
    // A relative or empty XDG_DATA_HOME falls through to HOME, and an empty HOME counts the same
    // as none.
    for (const Case& c :
         {Case{"/x/data", "/home/p", "/x/data/morvane"},
          Case{"relative", "/home/p", "/home/p/.local/share/morvane"},
          Case{"", "/home/p", "/home/p/.local/share/morvane"}, Case{std::nullopt, "", "./morvane-data"},
          Case{std::nullopt, std::nullopt, "./morvane-data"}}) {
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(DataFolder::Path(), c.expected)
            << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
        DataFolder::SetOverride("/chosen");
        EXPECT_EQ(DataFolder::Path(), "/chosen");
        // Without this the override would also answer for the next case.
        DataFolder::ClearOverride();
    }
}

class AtomicFileTest : public testsupport::StoreFixture {};

TEST_F(AtomicFileTest, WriteReplacesWholeFileCreatesFoldersAndLeavesNoTemporary) {
    const auto file = dir / "a" / "b" / "save.json";
    ASSERT_TRUE(engine::AtomicFile::Write(file, "first, longer content"));
    // Shorter than the first content, so a tail left by overwriting in place would show.
    ASSERT_TRUE(engine::AtomicFile::Write(file, "second"));
    EXPECT_EQ(engine::AtomicFile::Read(file), "second");
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(file.parent_path())) ++entries;
    EXPECT_EQ(entries, 1u);

    EXPECT_EQ(engine::AtomicFile::Read(dir / "missing"), std::nullopt);
    EXPECT_EQ(engine::AtomicFile::Read(dir / "a"), std::nullopt);  // a folder
    EXPECT_FALSE(engine::AtomicFile::Write(dir / "a", "x"));       // cannot replace a folder
    // One problem in all, although two reads came back empty as well.
    EXPECT_EQ(problems.size(), 1u);
    for (const auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos)
            << e.path() << ": the failed write left its temporary file";
}

}  // namespace

/*
 * Checks the settings store from both sides: through its own calls, and through RawDb, a second
 * SQLite connection that sees only what has been committed. The tests cover storage types,
 * reopening, failed writes, refused and damaged files, and batches that are committed, dropped or
 * cut off by a kill. Triggers installed through the second connection make chosen writes fail on
 * demand. The fixture supplies an open store in its own folder and collects reported problems, so
 * tests that prepare the file by hand close the store first.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "support/StoreFixture.h"

namespace {

using engine::SettingsStore;

/// A second connection to the same file, as another tool would see it.
class RawDb {
  public:
    explicit RawDb(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &_db); }
    ~RawDb() { sqlite3_close(_db); }
    // Returns the first column of the first row as text, converting numbers, or an empty string
    // when there is no row. A statement that does not compile returns its error, so the failed
    // comparison shows the cause.
    std::string One(const std::string& sql, const std::string& key = "") {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return "prepare: " + Error();
        // SQLITE_TRANSIENT makes SQLite take its own copy of the key.
        if (!key.empty()) sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string out;
        if (sqlite3_step(s) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return out;
    }
    bool Exec(const std::string& sql) {
        return sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    std::string Error() const { return sqlite3_errmsg(_db); }

  private:
    sqlite3* _db = nullptr;
};

class SettingsStoreTest : public testsupport::StoreFixture {};

TEST_F(SettingsStoreTest, IntegersAreStoredAsIntegersAndStringsAsTextEvenWhenNumeric) {
    ASSERT_TRUE(SettingsStore::SetInt("sessions", 42));
    // Too large for 32 bits, so a narrower type anywhere on the way would change it.
    ASSERT_TRUE(SettingsStore::SetInt("negative", -9000000000LL));
    ASSERT_TRUE(SettingsStore::SetString("code", "007"));
    ASSERT_TRUE(SettingsStore::SetString("float", "1.50"));
    ASSERT_TRUE(SettingsStore::SetString("empty", ""));

    RawDb raw(SettingsStore::FilePath());
    struct Case {
        const char* key;
        const char* type;
        const char* text;
    };
    for (const Case& c :
         {Case{"sessions", "integer", "42"}, Case{"negative", "integer", "-9000000000"},
          Case{"code", "text", "007"}, Case{"float", "text", "1.50"}, Case{"empty", "text", ""}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(raw.One("SELECT typeof(value) FROM settings WHERE key = ?1", c.key), c.type);
        // The stored empty string comes back as such, not as the default; the default is for keys
        // that do not exist.
        EXPECT_EQ(SettingsStore::GetString(c.key, "default"), c.text);
    }
    EXPECT_EQ(SettingsStore::GetInt("negative"), -9000000000LL);
    EXPECT_EQ(SettingsStore::GetInt("code"), 7);  // whole text is a base-10 number
    // "1.50" is not a whole number from end to end, so the default is returned instead of 1.
    EXPECT_EQ(SettingsStore::GetInt("float", -1), -1);
    EXPECT_EQ(SettingsStore::GetInt("missing", 5), 5);
    // The journal mode is kept in the file itself, so another connection can see it.
    EXPECT_EQ(raw.One("PRAGMA journal_mode"), "wal");
}

TEST_F(SettingsStoreTest, ValuesSurviveReopenAndDeletesPersist) {
    SettingsStore::SetString("ResourcesSave.dat", R"({"Name":"","Resources":[]})");
    SettingsStore::SetInt("a", 1);
    SettingsStore::SetInt("b", 2);
    EXPECT_TRUE(SettingsStore::DeleteKey("a"));
    // Deleting a key that was never there counts as success.
    EXPECT_TRUE(SettingsStore::DeleteKey("never-written"));
    // Reopening makes the checks below read from the file and not from anything held in memory.
    SettingsStore::Close();

    ASSERT_TRUE(SettingsStore::Open(dir));
    EXPECT_EQ(SettingsStore::Keys(), (std::vector<std::string>{"ResourcesSave.dat", "b"}));
    EXPECT_FALSE(SettingsStore::HasKey("a"));
    EXPECT_EQ(SettingsStore::GetString("ResourcesSave.dat"), R"({"Name":"","Resources":[]})");
    EXPECT_TRUE(SettingsStore::DeleteAll());
    EXPECT_TRUE(SettingsStore::Keys().empty());
    EXPECT_TRUE(problems.empty());
}

TEST_F(SettingsStoreTest, FailedWriteRollsBackKeepsOldValueAndIsReportedOnce) {
    ASSERT_TRUE(SettingsStore::SetString("guarded", "old"));
    RawDb raw(SettingsStore::FilePath());
    // FAIL keeps the statement's own change, so only the store's rollback can restore "old".
    ASSERT_TRUE(
        raw.Exec("CREATE TRIGGER refuse AFTER UPDATE ON settings WHEN NEW.key = 'guarded' "
                 "BEGIN SELECT RAISE(FAIL, 'refused by test'); END"))
        << raw.Error();

    EXPECT_FALSE(SettingsStore::SetString("guarded", "new"));
    // The same key failing again is counted but not reported, hence two failed writes and one
    // problem.
    EXPECT_FALSE(SettingsStore::SetInt("guarded", 3));
    EXPECT_EQ(SettingsStore::GetString("guarded"), "old");
    // The second connection agrees, so the old value is in the file and not just in the store's
    // own view.
    EXPECT_EQ(raw.One("SELECT value FROM settings WHERE key = 'guarded'"), "old");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("\"guarded\""), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("refused by test"), std::string::npos) << problems[0];

    EXPECT_TRUE(SettingsStore::WritesFailing());
    EXPECT_EQ(SettingsStore::FailedWrites(), 2);

    // Another key failing the same way is news too.
    ASSERT_TRUE(
        raw.Exec("CREATE TRIGGER refuseNew BEFORE INSERT ON settings WHEN NEW.key = 'fresh' "
                 "BEGIN SELECT RAISE(FAIL, 'refused by test'); END"))
        << raw.Error();
    // The key has no row yet, so this trigger has to catch the insert, whereas "guarded" fails on
    // update.
    EXPECT_FALSE(SettingsStore::SetString("fresh", "x"));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[1].find("\"fresh\""), std::string::npos) << problems[1];

    // The store keeps working for other keys, and a later failure after a success is reported again.
    EXPECT_TRUE(SettingsStore::SetString("other", "fine"));
    EXPECT_TRUE(SettingsStore::WritesFailing()) << "\"guarded\" and \"fresh\" are still not saved";
    EXPECT_FALSE(SettingsStore::SetString("guarded", "newer"));
    // The success of "other" in between makes the repeated failure of "guarded" worth a report
    // again.
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_EQ(SettingsStore::GetString("other"), "fine");

    ASSERT_TRUE(raw.Exec("DROP TRIGGER refuse; DROP TRIGGER refuseNew")) << raw.Error();
    EXPECT_TRUE(SettingsStore::SetString("guarded", "newest"));
    // "fresh" has still not been saved; the flag clears only when no failed key is left.
    EXPECT_TRUE(SettingsStore::WritesFailing());
    EXPECT_TRUE(SettingsStore::SetString("fresh", "x"));
    EXPECT_FALSE(SettingsStore::WritesFailing()) << "every key that failed is saved again";
    // Two for "guarded" at first, one for "fresh" and one for "guarded" after the success.
    EXPECT_EQ(SettingsStore::FailedWrites(), 4) << "a success does not forget the failures of the run";
    EXPECT_TRUE(SettingsStore::Checkpoint());
}

TEST_F(SettingsStoreTest, ATableWithoutItsKeyIsRefusedInOurWordsAndLeftAsItIs) {
    SettingsStore::Close();
    std::filesystem::remove(dir / "settings.db");
    // The log and shared-memory files belong to the deleted database and must not be left beside a
    // new one of the same name.
    std::filesystem::remove(dir / "settings.db-wal");
    std::filesystem::remove(dir / "settings.db-shm");
    ASSERT_TRUE(
        ExecRaw("CREATE TABLE settings(key TEXT, value ANY); INSERT INTO settings VALUES ('coin', 5)"));
    // Leaves only what Open reports for the check below.
    problems.clear();

    EXPECT_FALSE(SettingsStore::Open(dir));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("\"key\" alone as its primary key"), std::string::npos) << problems[0];
    // The text SQLite gives when an upsert finds no matching key must not be what the player sees.
    EXPECT_EQ(problems[0].find("ON CONFLICT"), std::string::npos) << problems[0];
    RawDb raw(dir / "settings.db");
    // The table is readable and may hold real data, so it is neither repaired nor replaced.
    EXPECT_EQ(raw.One("SELECT value FROM settings WHERE key = 'coin'"), "5");
}

TEST_F(SettingsStoreTest, ReadGivesEveryStorageClassAndTellsAFailedReadFromAMissingKey) {
    ASSERT_TRUE(
        ExecRaw("INSERT INTO settings VALUES ('blob', x'00ff7b'), ('null', NULL), ('real', 2.5), "
                "('int', 7), ('text', 'a')"));
    using Result = SettingsStore::Lookup::Result;
    struct Case {
        const char* key;
        Result result;
        std::string bytes;
        bool isText;
    };
    // The blob starts with a zero byte, so its expected value needs an explicit length. A stored
    // NULL is found but empty, which differs from a missing key, and numbers arrive as text.
    for (const auto& c : {Case{"blob", Result::Found, std::string("\x00\xff{", 3), false},
                          Case{"null", Result::Found, "", false}, Case{"real", Result::Found, "2.5", true},
                          Case{"int", Result::Found, "7", true}, Case{"text", Result::Found, "a", true},
                          Case{"absent", Result::Missing, "", false}}) {
        auto lookup = SettingsStore::Read(c.key);
        EXPECT_EQ(lookup.result, c.result) << c.key;
        EXPECT_EQ(lookup.bytes, c.bytes) << c.key;
        EXPECT_EQ(lookup.isText, c.isText) << c.key;
    }
    EXPECT_EQ(SettingsStore::GetString("blob"), std::string("\x00\xff{", 3));

    // Copies keep the storage class as well as the bytes.
    ASSERT_TRUE(SettingsStore::CopyKey("blob", "blob.copy"));
    RawDb raw(SettingsStore::FilePath());
    // Written in hex so that the zero byte shows; text would end at it.
    EXPECT_EQ(raw.One("SELECT typeof(value) || hex(value) FROM settings WHERE key = 'blob.copy'"),
              "blob00FF7B");
    // Copying from a key that does not exist fails and leaves no empty target behind.
    EXPECT_FALSE(SettingsStore::CopyKey("absent", "absent.copy"));
    EXPECT_FALSE(SettingsStore::HasKey("absent.copy"));

    ASSERT_TRUE(ReadsFail());
    // Failed and not Missing, so a caller does not take an unreadable value for one that was never
    // saved.
    EXPECT_EQ(SettingsStore::Read("text").result, Result::Failed);
    EXPECT_FALSE(problems.empty()) << "a failed read is reported";
}

TEST_F(SettingsStoreTest, DamagedFileIsKeptAsideAndAFreshStoreOpens) {
    SettingsStore::Close();
    std::ofstream(dir / "settings.db", std::ios::trunc)
        << "this is not a database, only some text that is long "
           "enough to look like a header of a file";
    // Without these removals, leftovers of the old database would lie beside the damaged file.
    std::filesystem::remove(dir / "settings.db-wal");
    std::filesystem::remove(dir / "settings.db-shm");

    ASSERT_TRUE(SettingsStore::Open(dir));
    EXPECT_TRUE(SettingsStore::SetInt("fresh", 1));
    int kept = 0;
    // Matched by prefix, because the rest of the name is not fixed here.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("settings.db.corrupt-")) ++kept;
    EXPECT_EQ(kept, 1);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("kept it as"), std::string::npos) << problems[0];
}

TEST_F(SettingsStoreTest, AccessorsOpenLazilyInTheDataFolder) {
    SettingsStore::Close();
    EXPECT_FALSE(SettingsStore::IsOpen());
    // The store was closed, so this write has to open it first.
    EXPECT_TRUE(SettingsStore::SetString("k", "v"));
    EXPECT_TRUE(SettingsStore::IsOpen());
    EXPECT_EQ(SettingsStore::FilePath(), dir / "settings.db");
}

TEST_F(SettingsStoreTest, ABatchReachesTheFileWholeAtCommitOrNotAtAll) {
    ASSERT_TRUE(SettingsStore::SetString("coin", "100"));
    ASSERT_TRUE(SettingsStore::SetString("upgrades", "0"));
    RawDb raw(SettingsStore::FilePath());
    // Reads through the second connection, so writes of an open batch do not show.
    auto stored = [&](const char* key) { return raw.One("SELECT value FROM settings WHERE key = ?", key); };

    {  // committed: nothing shows before Commit, everything after; a nested batch joins the outer one
        SettingsStore::Batch batch;
        EXPECT_TRUE(SettingsStore::SetString("coin", "60"));
        {
            SettingsStore::Batch inner;
            EXPECT_TRUE(SettingsStore::SetString("upgrades", "1"));
            // Succeeds without making anything visible outside; the outer batch decides, as the
            // raw reads below show.
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_EQ(SettingsStore::GetString("upgrades"), "1");  // this connection reads its own writes
        EXPECT_EQ(stored("coin"), "100");
        EXPECT_EQ(stored("upgrades"), "0");
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_EQ(stored("coin"), "60");
    EXPECT_EQ(stored("upgrades"), "1");

    {  // left without Commit
        SettingsStore::Batch batch;
        // Both writes are dropped when the batch goes out of scope, since Commit is what makes
        // them last.
        SettingsStore::SetString("coin", "20");
        SettingsStore::SetString("upgrades", "2");
    }
    EXPECT_EQ(SettingsStore::GetString("coin"), "60");
    EXPECT_EQ(SettingsStore::GetString("upgrades"), "1");

    // A write that fails undoes the batch's earlier writes, and the later ones are refused.
    ASSERT_TRUE(
        raw.Exec("CREATE TRIGGER refuse BEFORE UPDATE ON settings WHEN NEW.key = 'upgrades' "
                 "BEGIN SELECT RAISE(FAIL, 'refused by test'); END"))
        << raw.Error();
    {
        SettingsStore::Batch batch;
        EXPECT_TRUE(SettingsStore::SetString("coin", "20"));
        EXPECT_FALSE(SettingsStore::SetString("upgrades", "2"));
        // No trigger guards this key. It is refused because the batch has already failed, and
        // accepting it would store part of the whole.
        EXPECT_FALSE(SettingsStore::SetString("other", "x"));
        // Tells the caller that nothing was saved, including "coin", whose write had succeeded.
        EXPECT_FALSE(batch.Commit());
    }
    EXPECT_EQ(SettingsStore::GetString("coin"), "60");
    EXPECT_FALSE(SettingsStore::HasKey("other"));
    EXPECT_FALSE(problems.empty());

    // After a failed batch single writes work again.
    EXPECT_TRUE(SettingsStore::SetString("coin", "50"));
    // Outside a batch each write is committed by itself, so the other connection sees it at once.
    EXPECT_EQ(stored("coin"), "50");
}

TEST_F(SettingsStoreTest, AProcessKilledInsideABatchLeavesNoneOfItsWrites) {
    ASSERT_TRUE(SettingsStore::SetString("coin", "100"));
    // Closed before the fork so that parent and child do not share a connection.
    SettingsStore::Close();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!SettingsStore::Open(dir)) ::_exit(3);
        // SIGKILL runs no destructors, so this batch never gets to undo its writes. They have to
        // vanish because they were never committed.
        SettingsStore::Batch batch;
        if (!SettingsStore::SetString("coin", "60") || !SettingsStore::SetString("upgrades", "1")) ::_exit(4);
        ::raise(SIGKILL);
        ::_exit(5);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // An exit code of 3, 4 or 5 would mean the child did not die inside the batch, and the checks
    // below would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit " << WEXITSTATUS(status);
    ASSERT_TRUE(SettingsStore::Open(dir));
    EXPECT_EQ(SettingsStore::GetString("coin"), "100");
    EXPECT_FALSE(SettingsStore::HasKey("upgrades"));
}

}  // namespace

/*
 * Kills a process while it writes settings and checks that the file then holds a complete record,
 * either the last confirmed one or the one in flight. The child announces each write through a
 * pipe before and after it, so the parent can tell after the kill which records are acceptable.
 * Sequence numbers carry on from round to round, and twenty rounds with varying delays hit
 * different moments. Both sides build records with the same function, so a stored text can be
 * compared in full.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "engine/core/json/Json.h"
#include "support/StoreFixture.h"

namespace {

using engine::SettingsStore;

constexpr const char* KEY = "ResourcesSave.dat";

/// Record number `seq`: a resources save that grows by one entry per record (past a page after ~100).
std::string Record(uint32_t seq) {
    engine::ordered_json json;
    json["Name"] = "";
    json["Seq"] = seq;
    auto& list = json["Resources"] = engine::ordered_json::array();
    // The size depends on the number alone: record 0 has one entry, record 599 has 600, and record
    // 600 has one again.
    for (uint32_t i = 0; i <= seq % 600; ++i)
        list.push_back({{"Id", "resource_" + std::to_string(i)}, {"Value", seq}});
    return engine::Json::Compact(json);
}

/// Sequence number held by the stored record; -1 when there is none.
int64_t StoredSeq() {
    if (!SettingsStore::HasKey(KEY)) return -1;
    std::string text = SettingsStore::GetString(KEY);
    auto json = engine::Json::Parse(text);
    // Builds the whole record again from its number, so a mix of two records fails even when it
    // parses. The result -2 matches no expected number, since those start at -1.
    if (!json || Record(json->value("Seq", 0u)) != text) return -2;  // unreadable or torn
    return (*json)["Seq"].get<int64_t>();
}

enum Mark : uint32_t { ABOUT_TO_COMMIT = 1, COMMITTED = 2 };

/// Never returns: rewrites KEY with records first, first+1, ... and reports each step on `fd`.
[[noreturn]] void Writer(const std::filesystem::path& dir, int fd, uint32_t first) {
    if (!SettingsStore::Open(dir)) ::_exit(3);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);  // in case nobody kills us
    for (uint32_t seq = first; std::chrono::steady_clock::now() < deadline; ++seq) {
        std::string record = Record(seq);
        // Sent before the write, so the parent knows of a record that may have landed without
        // being confirmed. Eight bytes go through a pipe in one piece, so a kill cannot split a
        // message.
        uint32_t msg[2] = {ABOUT_TO_COMMIT, seq};
        if (::write(fd, msg, sizeof msg) != sizeof msg) ::_exit(4);
        if (!SettingsStore::SetString(KEY, record)) ::_exit(5);
        // Sent only after SetString succeeded. A kill between the two leaves a stored record that
        // was never confirmed.
        msg[0] = COMMITTED;
        if (::write(fd, msg, sizeof msg) != sizeof msg) ::_exit(4);
    }
    ::_exit(0);
}

class SettingsCrashTest : public testsupport::StoreFixture {};

TEST_F(SettingsCrashTest, KilledWriterLeavesLastOrPreviousRecordAndAHealthyFile) {
    // The fixed seed repeats the delays, though not the exact point at which each kill lands.
    std::mt19937 rng(20240611u);
    std::uniform_int_distribution<int> delayMs(1, 30);
    int64_t committed = -1;  // last record a writer reported as committed, over all rounds
    int roundsWithWrites = 0;

    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // An open SQLite connection must not be carried through a fork, so the child opens its
        // own.
        SettingsStore::Close();
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        uint32_t first = static_cast<uint32_t>(committed + 1);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            // Never returns, so the child cannot run on into the parent's half of the test.
            Writer(dir, fds[1], first);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited by itself with status " << WEXITSTATUS(status);

        int64_t started = -1;
        uint32_t msg[2];
        ssize_t n;
        // Messages sent before the kill are still in the pipe. The loop ends because both write
        // ends are closed by now.
        while ((n = ::read(fds[0], msg, sizeof msg)) == static_cast<ssize_t>(sizeof msg)) {
            if (msg[0] == ABOUT_TO_COMMIT) started = msg[1];
            if (msg[0] == COMMITTED) committed = msg[1];
        }
        ::close(fds[0]);
        if (started > committed) ++roundsWithWrites;

        ASSERT_TRUE(SettingsStore::Open(dir));
        int64_t stored = StoredSeq();
        // With 41 confirmed and 42 announced, the file may hold either one, but nothing else.
        if (started > committed) {
            EXPECT_TRUE(stored == committed || stored == started)
                << "stored " << stored << ", committed " << committed << ", in flight " << started;
            // The next round starts after the record the file really holds.
            committed = stored;  // the in-flight one may have landed
        } else {
            EXPECT_EQ(stored, committed);
        }
        SettingsStore::Close();

        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2((dir / "settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* check = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
        // quick_check answers with a single "ok" row when it finds no damage.
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
        sqlite3_finalize(check);
        sqlite3_close(db);
    }
    EXPECT_GT(committed, 0) << "no writer got a record committed";
    EXPECT_GT(roundsWithWrites, 0) << "no round was killed in the middle of a write";
    EXPECT_TRUE(problems.empty());
    ASSERT_TRUE(SettingsStore::Open(dir));  // the fixture closes it
}

}  // namespace

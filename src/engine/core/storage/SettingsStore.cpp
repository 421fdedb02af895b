#include "engine/core/storage/SettingsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/storage/DataFolder.h"
#include "engine/core/storage/Persist.h"

namespace engine {

namespace {

constexpr int kDefaultBusyTimeoutMs = 3000;
constexpr const char* kFileName = "settings.db";
// The key named in messages about the whole store.
constexpr std::string_view ALL_KEYS = "(all keys)";

struct Statements {
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* keys = nullptr;
    sqlite3_stmt* copy = nullptr;

    void FinalizeAll() {
        for (sqlite3_stmt** s :
             {&begin, &commit, &rollback, &upsert, &get, &has, &remove, &removeAll, &keys, &copy}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
    }
};

sqlite3* g_db = nullptr;
Statements g_stmts;
std::filesystem::path g_file;
pid_t g_ownerPid = 0;
int g_busyTimeoutMs = kDefaultBusyTimeoutMs;
// (SQLite error code, key) pairs already reported since the last successful write.
std::set<std::pair<int, std::string>> g_reportedFailures;
bool g_lazyOpenFailureReported = false;
int g_failedWrites = 0;                // since the last Open
std::set<std::string> g_failingKeys;   // keys whose last write failed
std::vector<std::string> g_batchKeys;  // keys written by the open batch
bool g_unsynced = false;               // a commit since the last sync of the file
int g_batchDepth = 0;                  // open SettingsStore::Batch objects
bool g_batchBegun = false;             // the outermost batch's transaction is open on g_db
bool g_batchFailed = false;            // a write inside the batch failed: it ends in a rollback

/// A key fit for one stderr line: control bytes escaped, long keys cut.
std::string Printable(std::string_view key) {
    std::string out;
    for (unsigned char c : key.substr(0, 200)) {
        if (c < 0x20 || c == 0x7f || c == '\\') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (key.size() > 200) out += "...";
    return out;
}

void ReportFailure(const char* what, std::string_view key, int rc, const std::string& detail) {
    if (!g_reportedFailures.emplace(rc, std::string(key)).second) return;
    Debug::LogError("SettingsStore: " + std::string(what) + " of key \"" + Printable(key) +
                    "\" failed: " + sqlite3_errstr(rc) + " (" + detail + ")");
}

/// Every write ends in one of these two.
bool WriteFailed(std::string_view key) {
    ++g_failedWrites;
    g_failingKeys.emplace(key);
    return false;
}

void WriteSucceeded(std::string_view key) {
    g_reportedFailures.clear();
    if (key == ALL_KEYS)
        g_failingKeys.clear();
    else
        g_failingKeys.erase(std::string(key));
    g_unsynced = true;
}

/// A connection inherited through fork() belongs to the parent: forget it without closing (closing could
/// checkpoint or delete the parent's WAL).
void DropIfInherited() {
    if (g_db != nullptr && g_ownerPid != ::getpid()) {
        g_db = nullptr;
        g_stmts = Statements{};
        g_file.clear();
    }
}

bool IsCorruptCode(int rc) {
    return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT;
}

enum class OpenResult { Ok, Corrupt, Failed };

struct Attempt {
    OpenResult result = OpenResult::Failed;
    sqlite3* db = nullptr;
    Statements stmts;
    std::string error;
};

/// Runs a statement to completion; the first column of the first row goes to *firstText.
int Exec(sqlite3* db, const char* sql, std::string* firstText = nullptr) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        if (first && firstText != nullptr) {
            const unsigned char* t = sqlite3_column_text(s, 0);
            *firstText = t ? reinterpret_cast<const char*>(t) : "";
        }
        first = false;
    }
    sqlite3_finalize(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

/// What keeps an existing "settings" table from being the store's key-value table; empty when nothing.
std::string TableProblem(sqlite3* db) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(settings)", -1, &s, nullptr) != SQLITE_OK)
        return "cannot be inspected";
    bool keyIsPrimary = false, otherPrimary = false, hasValue = false;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(s, 1);
        const std::string_view column = name ? reinterpret_cast<const char*>(name) : "";
        const bool primary = sqlite3_column_int(s, 5) > 0;
        if (column == "key")
            keyIsPrimary = primary;
        else if (primary)
            otherPrimary = true;
        if (column == "value") hasValue = true;
    }
    sqlite3_finalize(s);
    if (!keyIsPrimary || otherPrimary) return "does not have \"key\" alone as its primary key";
    if (!hasValue) return "has no \"value\" column";
    return "";
}

Attempt TryOpen(const std::filesystem::path& file) {
    Attempt a;
    auto fail = [&a](int rc, const char* step) {
        a.result = IsCorruptCode(rc) ? OpenResult::Corrupt : OpenResult::Failed;
        a.error = std::string(step) + ": " + (a.db ? sqlite3_errmsg(a.db) : sqlite3_errstr(rc));
        a.stmts.FinalizeAll();
        sqlite3_close(a.db);
        a.db = nullptr;
        return a;
    };

    int rc = sqlite3_open_v2(file.c_str(), &a.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "open");
    sqlite3_extended_result_codes(a.db, 1);
    sqlite3_busy_timeout(a.db, g_busyTimeoutMs);

    // In WAL mode NORMAL syncs only when the log is moved into the file: a commit survives a crash of the
    // process at once, and Checkpoint() makes it survive a power loss where that matters.
    if ((rc = Exec(a.db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc, "synchronous");
    std::string mode;
    if ((rc = Exec(a.db, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return fail(rc, "journal_mode");
    if ((rc = Exec(a.db, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value ANY) STRICT")) !=
        SQLITE_OK)
        return fail(rc, "create table");
    if (std::string why = TableProblem(a.db); !why.empty()) {
        a.error =
            "its table \"settings\" " + why + ", so it is not a store this game wrote; it is left as it is";
        sqlite3_close(a.db);
        a.db = nullptr;
        return a;
    }
    std::string check;
    if ((rc = Exec(a.db, "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc, "quick_check");
    if (check != "ok") {
        a.result = OpenResult::Corrupt;
        a.error = "quick_check: " + check;
        sqlite3_close(a.db);
        a.db = nullptr;
        return a;
    }

    const struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } prepared[] = {
        {&a.stmts.begin, "BEGIN IMMEDIATE"},
        {&a.stmts.commit, "COMMIT"},
        {&a.stmts.rollback, "ROLLBACK"},
        {&a.stmts.upsert,
         "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
         "excluded.value"},
        {&a.stmts.get, "SELECT value FROM settings WHERE key = ?1"},
        {&a.stmts.has, "SELECT 1 FROM settings WHERE key = ?1"},
        {&a.stmts.remove, "DELETE FROM settings WHERE key = ?1"},
        {&a.stmts.removeAll, "DELETE FROM settings"},
        {&a.stmts.keys, "SELECT key FROM settings ORDER BY key"},
        {&a.stmts.copy,
         "INSERT INTO settings(key, value) SELECT ?2, value FROM settings WHERE key = ?1 ON CONFLICT(key) DO "
         "UPDATE SET value = excluded.value"},
    };
    for (const auto& p : prepared) {
        rc = sqlite3_prepare_v3(a.db, p.sql, -1, SQLITE_PREPARE_PERSISTENT, p.stmt, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "prepare");
    }

    if (sqlite3_db_readonly(a.db, "main") == 1)
        Debug::LogWarning("SettingsStore: '" + file.string() + "' is read-only; settings will not be saved");
    else if (mode != "wal")
        Debug::LogWarning("SettingsStore: '" + file.string() + "' runs in journal mode '" + mode +
                          "' instead of WAL");
    a.result = OpenResult::Ok;
    return a;
}

/// Quarantine's error when the file was no longer there to move.
constexpr const char* GONE = "gone";

/// Moves a damaged settings.db (and its WAL or rollback journal) aside; returns the new name, empty on
/// failure.
std::filesystem::path Quarantine(const std::filesystem::path& file, std::string* error) {
    const std::string base =
        file.string() + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::filesystem::path target = base;
    std::error_code ec;
    for (int i = 2; std::filesystem::exists(target, ec) && i < 1000; ++i)
        target = base + "-" + std::to_string(i);
    std::filesystem::rename(file, target, ec);
    if (ec) {
        *error = ec == std::errc::no_such_file_or_directory ? GONE : ec.message();
        return {};
    }
    // A leftover WAL would be replayed into the fresh database: keep it beside the damaged file instead.
    for (const char* suffix : {"-wal", "-journal"}) {
        std::filesystem::path side = file.string() + suffix;
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, target.string() + suffix, ec);
    }
    std::filesystem::remove(file.string() + "-shm", ec);  // only an index of the WAL, rebuilt on open
    return target;
}

bool OpenImpl(const std::filesystem::path& folder, bool report) {
    SettingsStore::Close();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        if (report)
            Debug::LogError("SettingsStore: cannot create folder '" + folder.string() + "': " + ec.message());
        return false;
    }
    const std::filesystem::path file = folder / kFileName;
    Attempt a = TryOpen(file);
    if (a.result == OpenResult::Corrupt) {
        std::string why;
        std::filesystem::path kept = Quarantine(file, &why);
        if (kept.empty() && why == GONE) {
            // Another process moved the damaged file aside first: open what it left, fresh or its new store.
            Debug::LogWarning("SettingsStore: '" + file.string() + "' was moved aside by another process");
            a = TryOpen(file);
        } else if (kept.empty()) {
            if (report)
                Debug::LogError("SettingsStore: '" + file.string() + "' is not a valid database (" + a.error +
                                ") and cannot be moved aside: " + why);
            return false;
        } else {
            Debug::LogWarning("SettingsStore: '" + file.string() + "' is not a valid database (" + a.error +
                              "); kept it as '" + kept.string() + "' and started a fresh store");
            a = TryOpen(file);
        }
    }
    if (a.result != OpenResult::Ok) {
        if (report) Debug::LogError("SettingsStore: cannot open '" + file.string() + "': " + a.error);
        return false;
    }
    g_db = a.db;
    g_stmts = a.stmts;
    g_file = file;
    g_ownerPid = ::getpid();
    g_reportedFailures.clear();
    g_lazyOpenFailureReported = false;
    g_failedWrites = 0;
    g_failingKeys.clear();
    g_unsynced = false;
    return true;
}

/// Steps a write that joins the open batch's transaction, which it begins on the batch's first write.
bool RunBatchedWrite(sqlite3_stmt* stmt, const char* what, std::string_view key) {
    int rc = SQLITE_DONE;
    std::string detail;
    if (g_batchFailed) {
        rc = SQLITE_ABORT;
        detail = "an earlier write of the same batch failed";
    } else if (!g_batchBegun) {
        rc = sqlite3_step(g_stmts.begin);
        sqlite3_reset(g_stmts.begin);
        if (rc == SQLITE_DONE)
            g_batchBegun = true;
        else
            detail = sqlite3_errmsg(g_db);
    }
    if (rc == SQLITE_DONE) {
        rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) detail = sqlite3_errmsg(g_db);
        sqlite3_reset(stmt);
    }
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) {
        g_batchFailed = true;
        ReportFailure(what, key, rc, detail);
        return WriteFailed(key);
    }
    g_batchKeys.emplace_back(key);
    return true;
}

/// Steps a bound write statement inside its own transaction (or the open batch's); rolls back on any
/// failure.
bool RunWrite(sqlite3_stmt* stmt, const char* what, std::string_view key) {
    if (g_batchDepth > 0) return RunBatchedWrite(stmt, what, key);
    int rc = sqlite3_step(g_stmts.begin);
    sqlite3_reset(g_stmts.begin);
    if (rc != SQLITE_DONE) {
        ReportFailure(what, key, rc, sqlite3_errmsg(g_db));
        sqlite3_clear_bindings(stmt);
        return WriteFailed(key);
    }
    rc = sqlite3_step(stmt);
    std::string detail = rc == SQLITE_DONE ? "" : sqlite3_errmsg(g_db);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc == SQLITE_DONE) {
        rc = sqlite3_step(g_stmts.commit);
        if (rc != SQLITE_DONE) detail = sqlite3_errmsg(g_db);
        sqlite3_reset(g_stmts.commit);
    }
    if (rc != SQLITE_DONE) {
        if (!sqlite3_get_autocommit(g_db)) {
            sqlite3_step(g_stmts.rollback);
            sqlite3_reset(g_stmts.rollback);
        }
        ReportFailure(what, key, rc, detail);
        return WriteFailed(key);
    }
    WriteSucceeded(key);
    return true;
}

void BindKey(sqlite3_stmt* stmt, const std::string& key) {
    sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// Looks the key up; calls onRow(stmt) while the row is current. False when the key is missing or on error.
template <typename F>
bool ReadValue(const std::string& key, F&& onRow) {
    if (!SettingsStore::EnsureOpen()) return false;
    BindKey(g_stmts.get, key);
    int rc = sqlite3_step(g_stmts.get);
    bool found = rc == SQLITE_ROW;
    if (found) onRow(g_stmts.get);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("read", key, rc, sqlite3_errmsg(g_db));
    sqlite3_reset(g_stmts.get);
    sqlite3_clear_bindings(g_stmts.get);
    return found;
}

std::string_view ColumnText(sqlite3_stmt* stmt, int col) {
    const unsigned char* t = sqlite3_column_text(stmt, col);
    return t ? std::string_view(reinterpret_cast<const char*>(t),
                                static_cast<size_t>(sqlite3_column_bytes(stmt, col)))
             : std::string_view();
}

std::string_view ColumnBlob(sqlite3_stmt* stmt, int col) {
    const void* b = sqlite3_column_blob(stmt, col);
    return b ? std::string_view(static_cast<const char*>(b),
                                static_cast<size_t>(sqlite3_column_bytes(stmt, col)))
             : std::string_view();
}

/// Closes the store at normal process exit so the WAL is checkpointed.
struct CloseAtExit {
    ~CloseAtExit() { SettingsStore::Close(); }
} g_closeAtExit;

}  // namespace

bool SettingsStore::Open(const std::filesystem::path& folder) {
    return OpenImpl(folder, true);
}

bool SettingsStore::EnsureOpen() {
    DropIfInherited();
    if (g_db != nullptr) return true;
    // Report a failing lazy open once, not on every accessor call.
    bool ok = OpenImpl(DataFolder::Path(), !g_lazyOpenFailureReported);
    g_lazyOpenFailureReported = !ok;
    return ok;
}

void SettingsStore::Close() {
    DropIfInherited();
    if (g_db == nullptr) return;
    // Closing drops an open batch's transaction; the batch then ends as failed.
    if (g_batchBegun) {
        g_batchBegun = false;
        g_batchFailed = true;
    }
    g_stmts.FinalizeAll();
    sqlite3_close_v2(g_db);
    g_db = nullptr;
    g_file.clear();
}

bool SettingsStore::IsOpen() {
    DropIfInherited();
    return g_db != nullptr;
}

std::filesystem::path SettingsStore::FilePath() {
    DropIfInherited();
    return g_db != nullptr ? g_file : DataFolder::Path() / kFileName;
}

bool SettingsStore::SetInt(const std::string& key, int64_t value) {
    if (!EnsureOpen()) return WriteFailed(key);
    BindKey(g_stmts.upsert, key);
    sqlite3_bind_int64(g_stmts.upsert, 2, value);
    return RunWrite(g_stmts.upsert, "write", key);
}

bool SettingsStore::SetString(const std::string& key, const std::string& value) {
    if (!EnsureOpen()) return WriteFailed(key);
    BindKey(g_stmts.upsert, key);
    sqlite3_bind_text64(g_stmts.upsert, 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    return RunWrite(g_stmts.upsert, "write", key);
}

int64_t SettingsStore::GetInt(const std::string& key, int64_t defaultValue) {
    int64_t result = defaultValue;
    ReadValue(key, [&](sqlite3_stmt* s) {
        switch (sqlite3_column_type(s, 0)) {
            case SQLITE_INTEGER:
                result = sqlite3_column_int64(s, 0);
                break;
            case SQLITE_TEXT: {
                std::string_view t = ColumnText(s, 0);
                int64_t parsed = 0;
                auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), parsed);
                if (ec == std::errc() && end == t.data() + t.size() && !t.empty()) result = parsed;
                break;
            }
            default:
                break;
        }
    });
    return result;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
    std::string result = defaultValue;
    ReadValue(key, [&](sqlite3_stmt* s) {
        switch (sqlite3_column_type(s, 0)) {
            case SQLITE_INTEGER:
                result = std::to_string(sqlite3_column_int64(s, 0));
                break;
            case SQLITE_TEXT:
            case SQLITE_FLOAT:
                result = std::string(ColumnText(s, 0));
                break;
            case SQLITE_BLOB:
                result = std::string(ColumnBlob(s, 0));
                break;
            default:
                break;
        }
    });
    return result;
}

SettingsStore::Lookup SettingsStore::Read(const std::string& key) {
    Lookup lookup;
    if (!EnsureOpen()) {
        lookup.result = Lookup::Result::Failed;
        return lookup;
    }
    BindKey(g_stmts.get, key);
    int rc = sqlite3_step(g_stmts.get);
    if (rc == SQLITE_ROW) {
        lookup.result = Lookup::Result::Found;
        const int type = sqlite3_column_type(g_stmts.get, 0);
        lookup.isText = type == SQLITE_TEXT || type == SQLITE_INTEGER || type == SQLITE_FLOAT;
        if (type == SQLITE_BLOB)
            lookup.bytes = ColumnBlob(g_stmts.get, 0);
        else if (type != SQLITE_NULL)
            lookup.bytes = ColumnText(g_stmts.get, 0);
    } else if (rc != SQLITE_DONE) {
        lookup.result = Lookup::Result::Failed;
        ReportFailure("read", key, rc, sqlite3_errmsg(g_db));
    }
    sqlite3_reset(g_stmts.get);
    sqlite3_clear_bindings(g_stmts.get);
    return lookup;
}

bool SettingsStore::CopyKey(const std::string& from, const std::string& to) {
    if (!HasKey(from)) return false;
    BindKey(g_stmts.copy, from);
    sqlite3_bind_text64(g_stmts.copy, 2, to.data(), to.size(), SQLITE_STATIC, SQLITE_UTF8);
    return RunWrite(g_stmts.copy, "copy", to);
}

bool SettingsStore::HasKey(const std::string& key) {
    if (!EnsureOpen()) return false;
    BindKey(g_stmts.has, key);
    int rc = sqlite3_step(g_stmts.has);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("read", key, rc, sqlite3_errmsg(g_db));
    sqlite3_reset(g_stmts.has);
    sqlite3_clear_bindings(g_stmts.has);
    return rc == SQLITE_ROW;
}

bool SettingsStore::DeleteKey(const std::string& key) {
    if (!EnsureOpen()) return WriteFailed(key);
    BindKey(g_stmts.remove, key);
    return RunWrite(g_stmts.remove, "delete", key);
}

bool SettingsStore::DeleteAll() {
    if (!EnsureOpen()) return WriteFailed(ALL_KEYS);
    return RunWrite(g_stmts.removeAll, "delete", ALL_KEYS);
}

std::vector<std::string> SettingsStore::Keys() {
    std::vector<std::string> keys;
    if (!EnsureOpen()) return keys;
    int rc;
    while ((rc = sqlite3_step(g_stmts.keys)) == SQLITE_ROW) keys.emplace_back(ColumnText(g_stmts.keys, 0));
    if (rc != SQLITE_DONE) ReportFailure("listing", ALL_KEYS, rc, sqlite3_errmsg(g_db));
    sqlite3_reset(g_stmts.keys);
    return keys;
}

SettingsStore::Batch::Batch() : _outer(g_batchDepth == 0) {
    if (_outer) {
        g_batchBegun = false;
        g_batchFailed = false;
        g_batchKeys.clear();
    }
    ++g_batchDepth;
}

SettingsStore::Batch::~Batch() {
    if (!_done) {
        // Left without Commit: nothing of the batch is kept.
        g_batchFailed = true;
        Commit();
    }
}

bool SettingsStore::Batch::Commit() {
    if (_done) return false;
    _done = true;
    --g_batchDepth;
    if (!_outer) return !g_batchFailed;
    const bool ok = !g_batchFailed;
    const bool begun = g_batchBegun;
    const std::vector<std::string> keys = std::exchange(g_batchKeys, {});
    g_batchBegun = false;
    g_batchFailed = false;
    DropIfInherited();
    if (!begun || g_db == nullptr) return ok;
    if (ok) {
        int rc = sqlite3_step(g_stmts.commit);
        std::string detail = rc == SQLITE_DONE ? "" : sqlite3_errmsg(g_db);
        sqlite3_reset(g_stmts.commit);
        if (rc == SQLITE_DONE) {
            for (const auto& key : keys) WriteSucceeded(key);
            return true;
        }
        ReportFailure("commit", "(batch)", rc, detail);
        for (const auto& key : keys) WriteFailed(key);
    }
    if (!sqlite3_get_autocommit(g_db)) {
        sqlite3_step(g_stmts.rollback);
        sqlite3_reset(g_stmts.rollback);
    }
    return false;
}

bool SettingsStore::Checkpoint() {
    constexpr std::string_view SYNC = "(sync)";
    DropIfInherited();
    if (g_db == nullptr || !g_unsynced) return true;
    // Syncing the log is enough: a commit is whole in it, and reopening replays it into the file. Moving
    // it into the file (a checkpoint proper) would cost a second sync, of the file; Close() does that.
    sqlite3_file* file = nullptr;
    int rc = sqlite3_file_control(g_db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &file);
    if (rc != SQLITE_OK || file == nullptr || file->pMethods == nullptr)
        // No log open (a journal mode other than WAL): the commits went to the database file itself.
        rc = sqlite3_file_control(g_db, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    if (rc == SQLITE_OK && file != nullptr && file->pMethods != nullptr)
        rc = file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
    if (rc != SQLITE_OK) {
        ReportFailure("sync", ALL_KEYS, rc, sqlite3_errstr(rc));
        return WriteFailed(SYNC);
    }
    g_failingKeys.erase(std::string(SYNC));
    g_unsynced = false;
    // In the browser the data folder lives in memory: durable means its copy in IndexedDB.
    PersistNow();
    return true;
}

int SettingsStore::FailedWrites() {
    return g_failedWrites;
}

bool SettingsStore::WritesFailing() {
    return !g_failingKeys.empty();
}

void SettingsStore::SetBusyTimeout(std::chrono::milliseconds timeout) {
    g_busyTimeoutMs = static_cast<int>(timeout.count());
    DropIfInherited();
    if (g_db != nullptr) sqlite3_busy_timeout(g_db, g_busyTimeoutMs);
}

}  // namespace engine

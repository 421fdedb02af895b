#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// The game's key-value settings ("player prefs"): int and string values by key, persisted at once.
///
/// Storage: the SQLite file <folder>/settings.db, table
/// `settings(key TEXT PRIMARY KEY, value ANY) STRICT` (STRICT so that ANY keeps a string such as "007" as
/// text; in a plain table ANY means NUMERIC affinity and would turn it into the integer 7), WAL journal,
/// synchronous=NORMAL, one connection per process, prepared statements with bound parameters only.
///
/// Every write is its own transaction (BEGIN IMMEDIATE ... COMMIT) and survives a crash of the game as soon
/// as it returns; only a power loss (or a crash of the system) may roll back the writes made since the last
/// Checkpoint(), which costs one sync of the file. A failed write rolls back (the previous value stays),
/// returns false and logs one console error (Debug::LogError) naming the key and the SQLite error; further
/// failures of the same key with the same error stay quiet until a write succeeds again. No exception
/// escapes.
///
/// Main thread only. Never use a store across fork(): a child process that inherited an open store drops
/// the inherited connection (without closing it) and opens its own on first use.
class SettingsStore {
  public:
    /// Opens (creating) <folder>/settings.db; closes any open store first. False + console error on failure.
    /// A settings.db that is not a database is kept as settings.db.corrupt-<unix time> and a fresh store
    /// opened.
    static bool Open(const std::filesystem::path& folder);
    /// Opens in DataFolder::Path() when nothing is open yet (called lazily by every accessor).
    static bool EnsureOpen();
    /// Closes the store, moving the write-ahead log into the database file with a sync on the way.
    static void Close();
    static bool IsOpen();
    /// The open store's file, else where EnsureOpen() would open it.
    static std::filesystem::path FilePath();

    static bool SetInt(const std::string& key, int64_t value);  // false when the write failed
    /// Integer values as they are; a text value when the whole text is a base-10 int64 ("-12"; no spaces,
    /// no '+'); anything else, or a missing key, gives defaultValue.
    static int64_t GetInt(const std::string& key, int64_t defaultValue = 0);
    static bool SetString(const std::string& key, const std::string& value);
    /// Text values and blobs as they are; numbers as decimal text; a missing key or a null gives
    /// defaultValue.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    /// What a read found under one key.
    struct Lookup {
        enum class Result { Missing, Found, Failed };
        Result result = Result::Missing;
        /// The value as stored: text and blobs byte for byte, integers and reals as decimal text, null empty.
        std::string bytes;
        bool isText = false;  // stored as text or a number; a blob or a null is not text
    };
    /// Reads a value of any storage class. Failed (with the console error) when the store could not be
    /// read: not open, busy past the timeout, an I/O error. That is never reported as a missing key.
    static Lookup Read(const std::string& key);
    /// Stores the value of `from` under `to` exactly as it is (storage class and bytes). False when `from`
    /// is missing or the write failed.
    static bool CopyKey(const std::string& from, const std::string& to);
    static bool HasKey(const std::string& key);
    /// True when the key is now absent (also when it never existed); false when the write failed.
    static bool DeleteKey(const std::string& key);
    static bool DeleteAll();
    /// All keys, sorted bytewise (for tools and tests).
    static std::vector<std::string> Keys();

    /// Makes the writes during its lifetime one transaction: they all reach the file at Commit, or none
    /// do (destroyed without Commit, a failed write inside, or the process killed before Commit). A
    /// write inside a batch returns false once a write before it in the batch failed. A batch opened
    /// inside another joins the outer one: only the outermost Commit writes. Main thread only.
    class Batch {
      public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        /// True when every write of the batch is in the file (for a nested batch: none has failed yet).
        bool Commit();

      private:
        bool _outer = false;
        bool _done = false;
    };

    /// Makes every write committed so far survive a power loss: one sync of the write-ahead log, nothing
    /// when nothing was written since the last one. For the moments a player would not forgive losing (a
    /// purchase, a level's end, going to the background); Close() does the same. False, with a console
    /// error, when the sync failed.
    static bool Checkpoint();
    /// Writes that failed since the store was last opened (a run that lost saves must not end as a success).
    static int FailedWrites();
    /// A key's last write failed: its progress is not being saved until a write of it succeeds.
    static bool WritesFailing();

    /// How long a write waits for another connection's lock before failing (default 3 s). Applies to the
    /// open connection and later ones; tests shorten it.
    static void SetBusyTimeout(std::chrono::milliseconds timeout);
};

}  // namespace engine

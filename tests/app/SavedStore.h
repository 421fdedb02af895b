#pragma once

#include <sqlite3.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/json/Json.h"

namespace apptest {

/// A settings store file opened as the game opens it (read and write, so a journal left by a killed
/// process is rolled back or forward first).
class SavedStore {
  public:
    explicit SavedStore(const std::string& file) {
        if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            _error = _db ? sqlite3_errmsg(_db) : "out of memory";
            sqlite3_close(_db);
            _db = nullptr;
        }
    }
    ~SavedStore() { sqlite3_close(_db); }
    SavedStore(const SavedStore&) = delete;
    SavedStore& operator=(const SavedStore&) = delete;

    bool IsOpen() const { return _db != nullptr; }
    const std::string& Error() const { return _error; }

    /// The rows of one column of `sql`, as text ("NULL" for a null).
    std::vector<std::string> Column(const std::string& sql) const {
        std::vector<std::string> out;
        sqlite3_stmt* stmt = nullptr;
        if (!_db || sqlite3_prepare_v2(_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return {"prepare failed"};
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            out.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        if (rc != SQLITE_DONE) out.push_back(std::string("step failed: ") + sqlite3_errmsg(_db));
        sqlite3_finalize(stmt);
        return out;
    }

    /// Every stored row, one line each: key, storage class, value (text with newlines and backslashes
    /// escaped, anything else in hex), in key order. Two stores with the same dump hold the same bytes.
    std::string Dump() const {
        std::string out;
        for (const auto& line : Column(
                 "SELECT key || char(9) || typeof(value) || char(9) || CASE typeof(value) WHEN 'text' THEN "
                 "replace(replace(value, '\\', '\\\\'), char(10), '\\n') ELSE hex(value) END "
                 "FROM settings ORDER BY key"))
            out += line + "\n";
        return out;
    }

    /// The value of `resource` in the resources record (0 when the record lacks it); nullopt when the
    /// record is missing or unreadable.
    std::optional<double> Resource(const std::string& resource) const {
        auto rows = Column("SELECT value FROM settings WHERE key = 'ResourcesSave.dat'");
        if (rows.size() != 1) return std::nullopt;
        auto record = engine::Json::Parse(rows[0]);
        if (!record || !record->is_object() || !record->contains("Resources") ||
            !(*record)["Resources"].is_array())
            return std::nullopt;
        for (const auto& r : (*record)["Resources"])
            if (r.is_object() && r.value("Id", "") == resource && r.contains("Value") &&
                r["Value"].is_number())
                return r["Value"].get<double>();
        return 0.0;
    }

  private:
    sqlite3* _db = nullptr;
    std::string _error;
};

}  // namespace apptest

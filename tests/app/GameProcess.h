#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/json/Json.h"

namespace apptest {

struct RunResult {
    int status = -1;
    std::string output;
};

/// Runs the built game with `args` (after optional `env` assignments), capturing stdout and stderr.
inline RunResult RunGame(const std::string& args, const std::string& env = "") {
    const char* bin = std::getenv("MORVANE_TEST_BIN");
    std::string command =
        env + " " + std::string(bin ? bin : MORVANE_TEST_BIN_DEFAULT) + "/morvane " + args + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

/// The stored text of `key` in the settings store file `db`; empty when absent.
inline std::string ReadSetting(const std::filesystem::path& db, const std::string& key) {
    sqlite3* handle = nullptr;
    std::string value;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, "SELECT value FROM settings WHERE key = ?", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(handle);
    return value;
}

/// The player's resource `id` in the store file `db`: 0 when the record lacks it, -1 without a
/// readable record.
inline int ReadResource(const std::filesystem::path& db, const std::string& id) {
    auto record = engine::Json::Parse(ReadSetting(db, "ResourcesSave.dat"));
    if (!record) return -1;
    for (const auto& r : (*record)["Resources"])
        if (r["Id"] == id) return r["Value"].get<int>();
    return 0;
}

/// A fresh temporary folder per test.
class TempDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvane-run-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

}  // namespace apptest

#pragma once

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/storage/DataFolder.h"
#include "engine/core/storage/SettingsStore.h"
#include "support/EngineFixture.h"

namespace testsupport {

/// A fresh engine world and data folder per test (also the DataFolder override) with the settings
/// store open in it; console lines captured.
class StoreFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "morvane-store-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        engine::DataFolder::SetOverride(dir);
        ASSERT_TRUE(engine::SettingsStore::Open(dir));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::SettingsStore::Close();
        engine::DataFolder::ClearOverride();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    /// Runs `sql` on a second connection to the store's file, as another tool would.
    bool ExecRaw(const std::string& sql) {
        sqlite3* db = nullptr;
        bool ok = sqlite3_open((dir / "settings.db").c_str(), &db) == SQLITE_OK &&
                  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
    }
    /// Makes every read of the open store fail (the table is renamed away) until ReadsWorkAgain.
    bool ReadsFail() { return ExecRaw("ALTER TABLE settings RENAME TO hidden"); }
    bool ReadsWorkAgain() { return ExecRaw("ALTER TABLE hidden RENAME TO settings"); }

    std::filesystem::path dir;
};

}  // namespace testsupport

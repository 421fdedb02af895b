#pragma once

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

    std::filesystem::path dir;
};

}  // namespace testsupport

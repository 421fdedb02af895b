/*
 * Checks which locks of a tetris field are open and how that is kept as JSON in the settings
 * store. Init reads the stored entries, adds the configured locks they lack and writes the result;
 * OnBlockOpened then stores each opening of a configured lock at once. Between Init and Dispose
 * the state answers from its data, and outside that span it reports locks as closed and ignores
 * openings. Text that cannot be used is kept under a corrupt key, and the locks start closed.
 */
#include "game/logic/tetris/LockState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene/GameObject.h"
#include "engine/core/storage/SettingsStore.h"
#include "framework/save/SaveHelper.h"
#include "framework/save/SaveService.h"
#include "game/configs/tetris/TetrisGridConfig.h"
#include "game/logic/tetris/LockDataSaves.h"
#include "support/StoreFixture.h"

namespace {

using Morvane::Tetris::Logic::LockState;
using Morvane::Tetris::Models::LockData;
using Morvane::Tetris::Models::TetrisGridConfig;
using tamsel::SaveHelper;

const std::string FILE_NAME = "LockDataSaves.json";
// Compared as exact text, so the order of fields and entries matters.
const std::string BOTH_LOCKED =
    R"({"LockDataEntries":[{"ID":0,"Unlocked":false},{"ID":1,"Unlocked":false}]})";

// Sets nothing but the ids; the other fields of a lock keep their defaults.
std::shared_ptr<TetrisGridConfig> Field(std::initializer_list<int> ids) {
    auto config = std::make_shared<TetrisGridConfig>();
    for (int id : ids) {
        LockData lock;
        lock.ID = id;
        config->LockData.push_back(lock);
    }
    return config;
}

class LockStateTest : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::GameObject::Create("Services")
            ->AddComponent<tamsel::SaveService>()
            ->Init([](tamsel::BaseService*, bool) {});
    }
    void Store(const std::string& text) { ASSERT_TRUE(SaveHelper::SaveText(text, FILE_NAME)); }
    // A missing key reads as a marker, so it cannot be mistaken for a stored empty text.
    std::string Stored() { return SaveHelper::LoadText(FILE_NAME).value_or("<none>"); }
    // Existence is asked first, which keeps "nothing was set aside" apart from "an empty text was
    // set aside". It looks at the first corrupt key alone.
    std::string Corrupt() {
        return SaveHelper::IsExists(SaveHelper::CorruptKey(FILE_NAME))
                   ? SaveHelper::LoadText(SaveHelper::CorruptKey(FILE_NAME)).value_or("")
                   : "<none>";
    }
};

TEST_F(LockStateTest, FirstRunStoresEveryLockLockedAtOnce) {
    LockState state(Field({0, 1}));
    state.Init();
    // No lock has been opened yet, so the text can only come from Init.
    EXPECT_EQ(Stored(), BOTH_LOCKED);
    EXPECT_FALSE(state.IsUnlocked(0));
    EXPECT_FALSE(state.IsUnlocked(1));
    ASSERT_NE(state.Saves(), nullptr);
    EXPECT_EQ(state.Saves()->GetFilename(), FILE_NAME);
}

TEST_F(LockStateTest, AnOpenedLockIsStoredAtOnceAndStaysOpenInTheNextScene) {
    {
        LockState state(Field({0, 1}));
        state.Init();
        state.OnBlockOpened(1);
        EXPECT_TRUE(state.IsUnlocked(1));
        EXPECT_FALSE(state.IsUnlocked(0));
        // Read before Dispose, which shows that the opening itself was stored and not a later
        // clean-up.
        EXPECT_EQ(Stored(), R"({"LockDataEntries":[{"ID":0,"Unlocked":false},{"ID":1,"Unlocked":true}]})");
        state.Dispose();
        EXPECT_EQ(state.Saves(), nullptr);
        EXPECT_FALSE(state.IsUnlocked(1)) << "no state outside Init ... Dispose";
    }
    // A new instance over the same store stands for the next scene; it must find lock 1 open
    // through the saved text.
    LockState next(Field({0, 1}));
    next.Init();
    EXPECT_TRUE(next.IsUnlocked(1));
    EXPECT_FALSE(next.IsUnlocked(0));
    EXPECT_EQ(Corrupt(), "<none>");
}

TEST_F(LockStateTest, OnlyTheOpenedIdOpensThoughAnotherLockSharesItsCell) {
    auto config = Field({0, 1});
    // Both locks are put on one cell, so a lookup by position instead of id would open the two
    // together.
    config->LockData[1].ColIndex = config->LockData[0].ColIndex;
    config->LockData[1].RowIndex = config->LockData[0].RowIndex;
    LockState state(config);
    state.Init();
    state.OnBlockOpened(0);
    EXPECT_TRUE(state.IsUnlocked(0));
    EXPECT_FALSE(state.IsUnlocked(1));
}

TEST_F(LockStateTest, StoredEntriesAreKeptAndLocksTheyLackAreAppended) {
    struct Case {
        const char* name;
        std::string stored, expected;
        bool open0, open1;
    };
    // Stored entries keep their order and their values, and missing configured locks follow as
    // closed: with 7 and 1 stored and 0 and 1 configured, the result is 7, 1, 0. Spaces disappear
    // on writing, while unknown fields and the field order inside an entry remain.
    for (const Case& c : {
             Case{"a lock added to the content later", R"({"LockDataEntries":[{"ID":0,"Unlocked":true}]})",
                  R"({"LockDataEntries":[{"ID":0,"Unlocked":true},{"ID":1,"Unlocked":false}]})", true, false},
             Case{"an entry of a lock no longer configured",
                  R"({"LockDataEntries":[{"ID":7,"Unlocked":true},{"ID":1,"Unlocked":true}]})",
                  R"({"LockDataEntries":[{"ID":7,"Unlocked":true},{"ID":1,"Unlocked":true},)"
                  R"({"ID":0,"Unlocked":false}]})",
                  false, true},
             Case{"an empty list", R"({"LockDataEntries":[]})", BOTH_LOCKED, false, false},
             Case{"spaces and a later version's fields, written back",
                  R"( { "Other": 1, "LockDataEntries": [ {"Unlocked": true, "ID": 1, "Seen": 2} ] })",
                  R"({"Other":1,"LockDataEntries":[{"Unlocked":true,"ID":1,"Seen":2},)"
                  R"({"ID":0,"Unlocked":false}]})",
                  false, true},
         }) {
        Store(c.stored);
        LockState state(Field({0, 1}));
        state.Init();
        EXPECT_EQ(Stored(), c.expected) << c.name;
        EXPECT_EQ(state.IsUnlocked(0), c.open0) << c.name;
        EXPECT_EQ(state.IsUnlocked(1), c.open1) << c.name;
        // Id 7 is stored as unlocked in one case, yet it is not configured, so it does not count
        // as open.
        EXPECT_FALSE(state.IsUnlocked(7)) << c.name;
        EXPECT_EQ(Corrupt(), "<none>") << c.name;
    }
}

TEST_F(LockStateTest, UnusableTextIsKeptAsideAndEveryLockStartsLocked) {
    // Types are checked strictly: a quoted id, 1 in place of true, a missing flag or a fraction
    // rejects the text. The id 4294967296 is 2 to the power of 32 and would become 0 if cut to 32
    // bits, opening the wrong lock.
    for (const char* text : {
             R"({"LockDataEntries":[{"ID":1,"Unlocked":true},{"ID":1,"Unlocked":false}]})",  // duplicate
             R"({"LockDataEntries":[{"ID":"1","Unlocked":true}]})",
             R"({"LockDataEntries":[{"ID":1,"Unlocked":1}]})",
             R"({"LockDataEntries":[{"ID":1}]})",
             R"({"LockDataEntries":[{"ID":1.5,"Unlocked":true}]})",
             R"({"LockDataEntries":[{"ID":4294967296,"Unlocked":true}]})",
             R"({"LockDataEntries":[1]})",
             R"({"LockDataEntries":{"ID":1,"Unlocked":true}})",
             R"({"Entries":[]})",
             R"([{"ID":1,"Unlocked":true}])",
             "null",
             R"({"LockDataEntries":[{"ID":1,"Unlock)",
         }) {
        Store(text);
        // Frees the first corrupt key, the one Corrupt() reads; with the previous copy still
        // there, this text could end up under another key.
        engine::SettingsStore::DeleteKey(SaveHelper::CorruptKey(FILE_NAME));
        // Emptied per text, so that the check at the end needs a fresh report.
        problems.clear();
        LockState state(Field({0, 1}));
        state.Init();
        EXPECT_EQ(Corrupt(), text);
        EXPECT_EQ(Stored(), BOTH_LOCKED) << text;
        EXPECT_FALSE(state.IsUnlocked(1)) << text;
        EXPECT_FALSE(problems.empty()) << text;
    }
}

TEST_F(LockStateTest, DisposeWithoutInitOrTwiceAndOpeningsOutsideInitAreHarmless) {
    Store(BOTH_LOCKED);
    LockState state(Field({0, 1}));
    // Dispose before Init and an opening without Init must both leave the stored text as it was.
    state.Dispose();
    state.OnBlockOpened(0);
    EXPECT_EQ(Stored(), BOTH_LOCKED);
    state.Init();
    state.Init();  // a second Init keeps the state it has
    state.OnBlockOpened(0);
    state.Dispose();
    state.Dispose();
    // Lock 1 is opened after Dispose and must stay closed in the text; the opening of lock 0
    // between Init and Dispose is the one change.
    state.OnBlockOpened(1);
    EXPECT_EQ(Stored(), R"({"LockDataEntries":[{"ID":0,"Unlocked":true},{"ID":1,"Unlocked":false}]})");
}

TEST_F(LockStateTest, AnIdOfNoConfiguredLockOpensNothing) {
    LockState state(Field({0, 1}));
    state.Init();
    // An unknown id is not added to the save either, so a stray opening leaves no entry behind.
    state.OnBlockOpened(5);
    EXPECT_EQ(Stored(), BOTH_LOCKED);
    EXPECT_FALSE(state.IsUnlocked(5));
}

}  // namespace

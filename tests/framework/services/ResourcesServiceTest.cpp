/*
 * Tests the service that keeps the player's named amounts, from its start through changes to the
 * stored JSON record. Boot creates a service and runs Init, which loads the record, adds one
 * session and saves. After that, changes apply in memory at once and are written together after
 * the frame, unless Save, Spend or the end of the service writes them sooner. The tests read the
 * store directly to see what was really written. Several of them damage the record or block
 * reading it first, to check that no stored data is lost.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

#include "engine/core/scene/GameObject.h"
#include "framework/injector/InjectService.h"
#include "framework/services/ResourcesService.h"
#include "support/StoreFixture.h"

using namespace tamsel;
using engine::SettingsStore;
using testing::ElementsAre;

namespace {

class ResourcesServiceTest : public testsupport::StoreFixture {
  protected:
    // The callback counts into a local variable, which works only because Init completes before it
    // returns; exactly one successful call is expected. A null config leaves the service on its
    // built-in defaults.
    ResourcesService* Boot(std::shared_ptr<ResourcesConfig> config = nullptr) {
        auto* s = engine::GameObject::Create("resources")->AddComponent<ResourcesService>();
        s->SetResourcesService(config);
        int calls = 0;
        s->Init([&](BaseService*, bool ok) { calls += ok; });
        EXPECT_EQ(calls, 1);
        return s;
    }
};

TEST_F(ResourcesServiceTest, EveryBootCountsOneSessionAndSavesTheRecord) {
    auto* first = Boot();
    EXPECT_EQ(SettingsStore::GetString(ResourcesService::FILENAME),
              R"({"Name":"","Resources":[{"Id":"sessions","Value":1}]})");
    EXPECT_EQ(InjectService::Get<ResourcesService>(), first);
    // The first service goes before the second starts, so the second session count can come only
    // from the store: 1 + 1 = 2.
    engine::Object::DestroyImmediate(first->GetGameObject());
    auto* second = Boot();
    EXPECT_EQ(second->GetSessions(), 2);
    EXPECT_EQ(SettingsStore::GetString(ResourcesService::FILENAME),
              R"({"Name":"","Resources":[{"Id":"sessions","Value":2}]})");
}

TEST_F(ResourcesServiceTest, ATextLiteralIsStoredAsTextNotAsTrue) {
    auto* s = Boot();
    // A text literal converts to bool more readily than to std::string, so without care this call
    // would store true.
    s->SetResource("nickname", "Ann");
    EXPECT_EQ(ResourcesService::GetResourceValueString("nickname"), "Ann");
    // Read as a number, the text entry gives 0.
    EXPECT_EQ(s->GetResourceValue("nickname"), 0);
}

TEST_F(ResourcesServiceTest, IsEnoughComparesWithTheTruncatedValue) {
    auto* s = Boot();
    struct Case {
        double coins, amount;
        bool enough;
    };
    // Truncation goes toward zero: 9.99 counts as 9 and is short of 10, while -0.5 counts as 0 and
    // is enough for 0.
    for (auto c : {Case{10.9, 10, true}, Case{9.99, 10, false}, Case{10, 10, true}, Case{-0.5, 0, true}}) {
        s->SetResource(ResourcesService::CoinKey, c.coins, false);
        EXPECT_EQ(s->IsEnoughResources(ResourcesService::CoinKey, c.amount), c.enough) << c.coins;
    }
}

TEST_F(ResourcesServiceTest, ChangeRaisesDeltaThenTotalWithSource) {
    auto* s = Boot();
    // Set before the listeners subscribe, so only the change below is recorded.
    s->SetResource(ResourcesService::CoinKey, 12.0, true);
    std::vector<std::string> events;
    auto* from = engine::GameObject::Create("button")->GetTransform();
    s->OnChangeResource.Subscribe([&](const std::string& id, double v, engine::Transform* t) {
        events.push_back("change " + id + " " + std::to_string(int(v)) + (t == from ? " t" : ""));
    });
    s->OnUserUpdate.Subscribe([&](const std::string& id, double v, engine::Transform* t) {
        events.push_back("update " + id + " " + std::to_string(int(v)) + (t == from ? " t" : ""));
    });
    s->ChangeResource(ResourcesService::CoinKey, -5, from);
    // The first event carries the delta, -5, and the second the new total, 12 - 5 = 7. Both name
    // the transform the change came from.
    EXPECT_THAT(events, ElementsAre("change coin -5 t", "update coin 7 t"));
    // The change is written after the frame, so the store is checked only after a step.
    Step();
    EXPECT_NE(SettingsStore::GetString(ResourcesService::FILENAME).find(R"({"Id":"coin","Value":7})"),
              std::string::npos);
}

TEST_F(ResourcesServiceTest, UnknownIdIsCreatedWithConfigDefaultAndSavedWithNextWrite) {
    auto config = std::make_shared<ResourcesConfig>();
    config->ResourcesDouble.push_back({"coin", engine::Sprite("coin"), 50});
    auto* s = Boot(config);
    EXPECT_EQ(s->GetResourceValue(ResourcesService::CoinKey), 50);
    // Reading an id that neither the record nor the config knows gives 0 and also creates an
    // entry, which appears in the record below.
    EXPECT_EQ(s->GetResourceValue("unknown"), 0);
    EXPECT_EQ(s->GetResourceSprite("coin")->name, "coin");
    s->SetResource(ResourcesService::XpKey, 2.5, true);
    // The one write holds the entries in the order they were created: sessions at boot, coin and
    // unknown by being read, then xp.
    Step();
    EXPECT_EQ(
        SettingsStore::GetString(ResourcesService::FILENAME),
        R"({"Name":"","Resources":[{"Id":"sessions","Value":1},{"Id":"coin","Value":50},{"Id":"unknown","Value":0},{"Id":"xp","Value":2.5}]})");
    s->DeleteResource(ResourcesService::CoinKey);
    EXPECT_EQ(s->GetResourceValue(ResourcesService::CoinKey), 50);  // re-created from the default
}

TEST_F(ResourcesServiceTest, UnreadableRecordIsKeptAsideWithOneWarning) {
    // Three ways to be unreadable: no JSON at all, Resources as an object instead of a list, and a
    // list at the top level.
    for (const char* broken : {"{not json", R"({"Resources":{"Id":3}})", R"([1,2])"}) {
        // Also removes the copy kept by the previous pass, so each one lands under the plain
        // .corrupt key.
        SettingsStore::DeleteAll();
        problems.clear();
        SettingsStore::SetString(ResourcesService::FILENAME, broken);
        auto* s = Boot();
        // The service starts over with a fresh record, in which this boot is the first session.
        EXPECT_EQ(s->GetSessions(), 1) << broken;
        EXPECT_EQ(SettingsStore::GetString("ResourcesSave.dat.corrupt"), broken);
        ASSERT_EQ(problems.size(), 1u) << broken;
        EXPECT_NE(problems[0].find("ResourcesSave.dat.corrupt"), std::string::npos);
        engine::Object::DestroyImmediate(s->GetGameObject());
    }
}

TEST_F(ResourcesServiceTest, ARecordThatCannotBeReadIsNeverWrittenOver) {
    const std::string record = R"({"Name":"","Resources":[{"Id":"coin","Value":900}]})";
    ASSERT_TRUE(SettingsStore::SetString(ResourcesService::FILENAME, record));
    ASSERT_TRUE(ReadsFail());
    // The boot cannot see the 900 coins, so what it holds in memory must not count as the player's
    // record.
    auto* s = Boot();
    ASSERT_TRUE(ReadsWorkAgain());
    // Reads work again, but neither this change nor the explicit Save after it may replace the
    // record.
    s->ChangeResource(ResourcesService::CoinKey, 5);
    s->Save();
    EXPECT_EQ(SettingsStore::GetString(ResourcesService::FILENAME), record);
    EXPECT_FALSE(problems.empty()) << "the failed read is said";
}

TEST_F(ResourcesServiceTest, AmountsPlayCannotReachMakeTheRecordUnreadable) {
    struct Case {
        const char* resources;
        bool readable;
    };
    // Coin and xp may not be negative, and sessions and level have upper limits. A custom id may
    // be negative, as -7 shows, but not -1e300. The accepted coin value is 2 to the power of 53,
    // up to which a double holds every whole number exactly.
    for (auto c :
         {Case{R"({"Id":"coin","Value":-1e9})", false}, Case{R"({"Id":"level","Value":1e308})", false},
          Case{R"({"Id":"xp","Value":-0.5})", false}, Case{R"({"Id":"sessions","Value":1e16})", false},
          Case{R"({"Id":"custom","Value":-1e300})", false},
          Case{R"({"Id":"coin","Value":9007199254740992})", true},
          Case{R"({"Id":"level","Value":1000000})", true}, Case{R"({"Id":"custom","Value":-7})", true}}) {
        SCOPED_TRACE(c.resources);
        SettingsStore::DeleteAll();
        problems.clear();
        const std::string record = std::string(R"({"Name":"","Resources":[)") + c.resources + "]}";
        SettingsStore::SetString(ResourcesService::FILENAME, record);
        auto* s = Boot();
        EXPECT_EQ(SettingsStore::HasKey("ResourcesSave.dat.corrupt"), !c.readable);
        if (!c.readable) {
            // The whole record is put aside, not just the entry out of range, and the service
            // starts fresh.
            EXPECT_EQ(SettingsStore::GetString("ResourcesSave.dat.corrupt"), record);
            EXPECT_EQ(s->GetSessions(), 1);
            ASSERT_EQ(problems.size(), 1u);
            // The warning has to name the range as the cause, so it differs from that for broken
            // JSON.
            EXPECT_NE(problems[0].find("outside"), std::string::npos) << problems[0];
        }
        engine::Object::DestroyImmediate(s->GetGameObject());
    }
}

TEST_F(ResourcesServiceTest, ChangesStopAtTheEdgesOfWhatCanBeStored) {
    auto* s = Boot();
    // Already at the maximum, so the huge gain that follows must leave it there.
    s->SetResource(ResourcesService::CoinKey, UserData::MAX_AMOUNT, true);
    s->ChangeResource(ResourcesService::CoinKey, 1e300);
    // The amount starts at 0, so taking 5 away stops at 0.
    s->ChangeResource(ResourcesService::CoinInLevelKey, -5);
    // Setting is limited like changing: the level ends at its own maximum.
    s->SetResource(ResourcesService::LevelKey, 1e308, true);
    // A NaN must not get into the sum, where it would spoil every later result; xp stays 0.
    s->ChangeResource(ResourcesService::XpKey, std::nan(""));
    Step();
    // Parsing applies the same limits as a boot, so a value stored outside them would make the
    // whole record unreadable.
    auto stored = UserData::FromJson(SettingsStore::GetString(ResourcesService::FILENAME));
    ASSERT_TRUE(stored) << "every record written reads back";
    EXPECT_EQ(stored->GetResourceData(ResourcesService::CoinKey).Value, UserData::MAX_AMOUNT);
    EXPECT_EQ(stored->GetResourceData(ResourcesService::CoinInLevelKey).Value, 0);
    EXPECT_EQ(stored->GetResourceData(ResourcesService::LevelKey).Value, UserData::MAX_LEVEL);
    EXPECT_EQ(stored->GetResourceData(ResourcesService::XpKey).Value, 0);
}

TEST_F(ResourcesServiceTest, ABlobRecordIsKeptAsItIsBeforeAFreshOneReplacesIt) {
    // Raw SQL puts two bytes into the row as a blob, not text.
    ASSERT_TRUE(ExecRaw("INSERT INTO settings VALUES ('ResourcesSave.dat', x'00ff')"));
    auto* s = Boot();
    EXPECT_EQ(s->GetSessions(), 1);
    // The length is given because the first byte is zero and would otherwise end the string at
    // once.
    EXPECT_EQ(SettingsStore::GetString("ResourcesSave.dat.corrupt"), std::string("\x00\xff", 2));
}

TEST_F(ResourcesServiceTest, FieldsOfALaterVersionSurviveTheNextSave) {
    // "Cap", "Version" and "Flags" stand for fields this code does not know; they must come back
    // unchanged and in place.
    ASSERT_TRUE(SettingsStore::SetString(
        ResourcesService::FILENAME,
        R"({"Name":"","Resources":[{"Id":"coin","Value":3,"Cap":10}],"Version":4,"Flags":{"a":true}})"));
    auto* s = Boot();
    // Only the known value changes, 3 + 2 = 5, and the session entry is added at the end of the
    // list.
    s->ChangeResource(ResourcesService::CoinKey, 2);
    s->Save();
    EXPECT_EQ(
        SettingsStore::GetString(ResourcesService::FILENAME),
        R"({"Name":"","Resources":[{"Id":"coin","Value":5,"Cap":10},{"Id":"sessions","Value":1}],"Version":4,"Flags":{"a":true}})");
}

TEST_F(ResourcesServiceTest, TestLevelOverridesStoredLevel) {
    SettingsStore::SetString(ResourcesService::FILENAME,
                             R"({"Name":"","Resources":[{"Id":"level","Value":9}]})");
    // Boot is not used here because the test level has to be set before Init runs.
    auto* s = engine::GameObject::Create("resources")->AddComponent<ResourcesService>();
    s->_needTestLevel = true;
    s->_testLevelNumber = 3;
    s->Init(nullptr);
    // The test number 3 wins over the stored 9.
    EXPECT_EQ(s->GetResourceValueInt(ResourcesService::LevelKey), 3);
    EXPECT_TRUE(s->IsComplete());
}

TEST_F(ResourcesServiceTest, ChangesOfOneFrameAreOneWriteAfterTheFrame) {
    auto* s = Boot();
    // The boot has already saved, so the writes are counted from here.
    const int bootWrites = s->SaveCount();
    const std::string before = SettingsStore::GetString(ResourcesService::FILENAME);
    // Twenty changes of 2 make 40, and with the xp change below there are 21 changes for a single
    // write.
    for (int i = 0; i < 20; ++i) s->ChangeResource(ResourcesService::CoinInLevelKey, 2);
    s->SetResource(ResourcesService::XpKey, 7.0, true);
    EXPECT_EQ(s->GetResourceValue(ResourcesService::CoinInLevelKey), 40);  // memory is current at once
    // The store still holds the text from the boot, because no frame has ended yet.
    EXPECT_EQ(SettingsStore::GetString(ResourcesService::FILENAME), before);
    EXPECT_TRUE(s->HasPendingSave());

    Step();
    EXPECT_EQ(s->SaveCount(), bootWrites + 1);
    EXPECT_FALSE(s->HasPendingSave());
    Step(3);  // frames without changes write nothing
    EXPECT_EQ(s->SaveCount(), bootWrites + 1);

    auto stored = UserData::FromJson(SettingsStore::GetString(ResourcesService::FILENAME));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetResourceData(ResourcesService::CoinInLevelKey).Value, 40);
    EXPECT_EQ(stored->GetResourceData(ResourcesService::XpKey).Value, 7);
}

TEST_F(ResourcesServiceTest, PendingChangesAreWrittenWhenTheServiceGoes) {
    // Each pass ends the service in another way, with changes still waiting and no frame in
    // between.
    for (bool byReset : {false, true}) {
        SettingsStore::DeleteAll();
        auto* s = Boot();
        s->ChangeResource(ResourcesService::CoinKey, 30);
        s->DeleteResource(ResourcesService::XpKey);
        if (byReset)
            engine::Engine::Reset();  // as the process does when it exits normally
        else
            engine::Object::DestroyImmediate(s->GetGameObject());
        auto stored = UserData::FromJson(SettingsStore::GetString(ResourcesService::FILENAME));
        ASSERT_TRUE(stored) << byReset;
        // The 30 coins were only in memory, so finding them here means that the service wrote them
        // on its way out.
        EXPECT_EQ(stored->GetResourceData(ResourcesService::CoinKey).Value, 30) << byReset;
        Step();  // the end-of-frame write no longer reaches the service that went
    }
}

TEST_F(ResourcesServiceTest, LevelIsNeverBelowOne) {
    struct Case {
        const char* stored;  // the record before boot, or null for a fresh store
        int level;
    };
    // Without a record, or with a stored 0 or -3, the level reads as 1; a valid 5 is left alone.
    for (auto c : {Case{nullptr, 1}, Case{R"({"Name":"","Resources":[{"Id":"level","Value":0}]})", 1},
                   Case{R"({"Name":"","Resources":[{"Id":"level","Value":-3}]})", 1},
                   Case{R"({"Name":"","Resources":[{"Id":"level","Value":5}]})", 5}}) {
        SettingsStore::DeleteAll();
        if (c.stored) SettingsStore::SetString(ResourcesService::FILENAME, c.stored);
        auto* s = Boot();  // the shipped defaults
        // The raw amount and GetLevel must agree, so the repair changes the entry itself and not
        // just what GetLevel returns.
        EXPECT_EQ(s->GetResourceValueInt(ResourcesService::LevelKey), c.level) << (c.stored ? c.stored : "");
        EXPECT_EQ(s->GetLevel(), c.level);
        // Completing the level moves on from the repaired number.
        s->ChangeResource(ResourcesService::LevelKey, 1);
        EXPECT_EQ(s->GetLevel(), c.level + 1);
        engine::Object::DestroyImmediate(s->GetGameObject());
    }
    // Defaults without a level entry still play level 1.
    SettingsStore::DeleteAll();
    // This config has no entries at all, so the floor of 1 cannot come from a default value.
    auto* s = Boot(std::make_shared<ResourcesConfig>());
    EXPECT_EQ(s->GetLevel(), 1);
}

TEST_F(ResourcesServiceTest, ASpendIsStoredTogetherWithWhatItBought) {
    auto* s = Boot();
    s->SetResource(ResourcesService::CoinKey, 100.0, true);
    // Reads the store and not the service. A record that does not parse gives -1, which no
    // expected amount here equals.
    auto storedCoins = [] {
        auto stored = UserData::FromJson(SettingsStore::GetString(ResourcesService::FILENAME));
        return stored ? stored->GetResourceData(ResourcesService::CoinKey).Value : -1.0;
    };

    // The price is written with the purchase, not at the end of the frame.
    s->Spend(ResourcesService::CoinKey, 30, [] { SettingsStore::SetString("upgrade", "1"); });
    EXPECT_EQ(s->GetResourceValueInt(ResourcesService::CoinKey), 70);
    // Spend has already saved, so no write is left for the end of the frame and 100 - 30 = 70 is
    // in the store.
    EXPECT_FALSE(s->HasPendingSave());
    EXPECT_EQ(storedCoins(), 70);
    EXPECT_EQ(SettingsStore::GetString("upgrade"), "1");

    // Killed while the purchase is being stored: neither the price nor the purchase is kept.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child dies inside the purchase callback. The exit after Spend is reached only if the
    // kill fails, and it ends the child at once so that it does not run on into the rest of the
    // tests.
    if (child == 0) {
        s->Spend(ResourcesService::CoinKey, 30, [] {
            // This write comes before the kill, so only storing price and purchase as one unit can
            // keep "2" out of the store.
            SettingsStore::SetString("upgrade", "2");
            ::raise(SIGKILL);
        });
        ::_exit(5);
    }
    int status = 0;
    // The child must be gone before the store is read; ending by a signal proves that it did not
    // get past Spend.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit " << WEXITSTATUS(status);
    // Closing makes the reads below open the store again, so they see what a new start would find
    // after the kill.
    SettingsStore::Close();
    // Still 70 and not 40: the child's second price was dropped together with its purchase.
    EXPECT_EQ(storedCoins(), 70);
    EXPECT_EQ(SettingsStore::GetString("upgrade"), "1");
}

}  // namespace

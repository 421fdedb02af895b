/*
 * Drives the save service through a small unit that registers itself, tries to load and otherwise
 * falls back to its defaults. The service reads a unit's text from the settings store under its
 * file name, and writes it back whenever the unit raises OnChange. The order matters: a unit
 * registers before it loads, and the service must be running before any unit registers. The tests
 * also pin down when nothing may be written: after unregistering, after the service has gone, and
 * when the stored text could not be read.
 */
#include "framework/save/SaveService.h"

#include <gtest/gtest.h>

#include "engine/core/scene/GameObject.h"
#include "engine/core/storage/SettingsStore.h"
#include "framework/save/SaveHelper.h"
#include "support/StoreFixture.h"

namespace {

using engine::SettingsStore;
using tamsel::SaveService;

/// A unit following the protocol: register, try to load, else build defaults and report the change.
class CounterUnit : public tamsel::ISaveUnit {
  public:
    // Registration comes first because TryLoad serves only registered units and a raised change is
    // saved only for them. When the load fails, the raise at the end is what stores the defaults.
    explicit CounterUnit(std::string name, int defaultValue = 1) : _name(std::move(name)) {
        SaveService::RegistrSaveUnit(this);
        if (!SaveService::TryLoad(this)) {
            value = defaultValue;
            OnChange.Raise(this);
        }
    }
    // The service was given a raw pointer to this unit, so the unit has to withdraw it before it
    // dies.
    ~CounterUnit() override { SaveService::UnregistrSaveUnit(this); }
    void Set(int v) {
        value = v;
        OnChange.Raise(this);
    }

    std::string GetFilename() const override { return _name; }
    std::string GetSaveData() const override { return "{\"Value\":" + std::to_string(value) + "}"; }
    // Counts the call before parsing, so failed attempts are visible too. On text that does not
    // parse, or whose value is not an integer, it returns false and leaves the value alone.
    bool Load(const std::string& json) override {
        ++loadCalls;
        auto parsed = engine::Json::Parse(json);
        if (!parsed || !(*parsed)["Value"].is_number_integer()) return false;
        value = (*parsed)["Value"].get<int>();
        return true;
    }

    int value = 0;
    int loadCalls = 0;

  private:
    std::string _name;
};

class SaveServiceTest : public testsupport::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        service = engine::GameObject::Create("Services")->AddComponent<SaveService>();
        // Init completes within this call, so initOk is already set when a test body begins.
        service->Init([this](tamsel::BaseService*, bool ok) { initOk = ok; });
    }

    SaveService* service = nullptr;
    bool initOk = false;
};

TEST_F(SaveServiceTest, InitCompletesAndBecomesTheInstance) {
    EXPECT_TRUE(initOk);
    EXPECT_TRUE(service->IsComplete());
    EXPECT_EQ(SaveService::_instance, service);
}

TEST_F(SaveServiceTest, NeverWrittenUnitIsNotLoadedAndItsDefaultsAreSavedAtOnce) {
    CounterUnit unit("DicesUpgrades.json", 5);
    // With nothing stored, TryLoad fails without calling Load.
    EXPECT_EQ(unit.loadCalls, 0);
    // No frame has been stepped: the constructor's raise wrote the default straight to the store.
    EXPECT_EQ(SettingsStore::GetString("DicesUpgrades.json"), R"({"Value":5})");
    unit.Set(8);
    EXPECT_EQ(SettingsStore::GetString("DicesUpgrades.json"), R"({"Value":8})");
}

TEST_F(SaveServiceTest, StoredTextIsRestoredOnRegistration) {
    SettingsStore::SetString("Cells", R"({"Value":42})");
    CounterUnit unit("Cells");
    EXPECT_EQ(unit.loadCalls, 1);
    EXPECT_EQ(unit.value, 42);
    EXPECT_TRUE(problems.empty());
}

TEST_F(SaveServiceTest, SecondUnitWithTheSameNameLeavesTheFirstRegisteredButBothAreSaved) {
    SettingsStore::SetString("Shared", R"({"Value":3})");
    CounterUnit first("Shared");
    CounterUnit second("Shared");
    EXPECT_EQ(first.value, 3);
    EXPECT_EQ(second.value, 3);  // the name is registered, so TryLoad reads it for the second too
    // The first unit holds the name, yet a change raised by the second is saved as well; the last
    // one to raise wins.
    second.Set(11);
    EXPECT_EQ(SettingsStore::GetString("Shared"), R"({"Value":11})");
    first.Set(12);
    EXPECT_EQ(SettingsStore::GetString("Shared"), R"({"Value":12})");
}

TEST_F(SaveServiceTest, UnloadableTextIsKeptUnderCorruptKeyWithOneWarningBeforeDefaultsReplaceIt) {
    // The text is cut off in the middle. It has to be copied aside before the constructor's raise
    // writes the default over it.
    SettingsStore::SetString("DicesUpgrades.json", "{\"Value\": tr");
    CounterUnit unit("DicesUpgrades.json", 2);
    EXPECT_EQ(unit.loadCalls, 1);
    EXPECT_EQ(SettingsStore::GetString("DicesUpgrades.json.corrupt"), "{\"Value\": tr");
    EXPECT_EQ(SettingsStore::GetString("DicesUpgrades.json"), R"({"Value":2})");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("\"DicesUpgrades.json.corrupt\""), std::string::npos) << problems[0];
}

TEST_F(SaveServiceTest, UnregisteredUnitsAreNeitherLoadedNorSaved) {
    SettingsStore::SetString("Gone", R"({"Value":1})");
    {
        CounterUnit unit("Gone");
        // The destructor will unregister the unit a second time, so a repeated call must do no
        // harm.
        SaveService::UnregistrSaveUnit(&unit);
        EXPECT_FALSE(SaveService::TryLoad(&unit));
        unit.Set(99);
    }
    EXPECT_EQ(SettingsStore::GetString("Gone"), R"({"Value":1})");
}

TEST_F(SaveServiceTest, DestroyedServiceStopsSavingAndClearsTheInstance) {
    CounterUnit unit("Late", 1);
    // The unit outlives the service, so its later change and its own unregistering both run
    // without an instance.
    engine::Object::DestroyImmediate(service->GetGameObject());
    EXPECT_EQ(SaveService::_instance, nullptr);
    unit.Set(50);
    EXPECT_EQ(SettingsStore::GetString("Late"), R"({"Value":1})");
}

TEST_F(SaveServiceTest, AUnitWhoseTextCannotBeReadNeverWritesItsDefaultsOverIt) {
    ASSERT_TRUE(SettingsStore::SetString("Counter.json", "{\"Value\":41}"));
    ASSERT_TRUE(ReadsFail());
    // The constructor raises a change with 5 while reads fail, and Set raises another once they
    // work again. Neither may replace the 41, because the unit never saw it.
    CounterUnit unit("Counter.json", 5);
    ASSERT_TRUE(ReadsWorkAgain());
    unit.Set(6);
    EXPECT_EQ(SettingsStore::GetString("Counter.json"), "{\"Value\":41}");
    EXPECT_FALSE(problems.empty());
}

TEST_F(SaveServiceTest, AUnitRegisteredBeforeTheServiceStartsIsRefusedAloud) {
    engine::Object::DestroyImmediate(service->GetGameObject());
    // Earlier messages are dropped so that the count below covers only the refused unit.
    problems.clear();
    CounterUnit unit("Early.json");
    // The refused unit still raised its defaults, but nobody saved them.
    EXPECT_FALSE(SettingsStore::HasKey("Early.json"));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("\"Early.json\" registered before the save service started"),
              std::string::npos)
        << problems[0];
}

}  // namespace

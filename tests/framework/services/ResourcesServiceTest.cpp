#include <gmock/gmock.h>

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
    engine::Object::DestroyImmediate(first->GetGameObject());
    auto* second = Boot();
    EXPECT_EQ(second->GetSessions(), 2);
    EXPECT_EQ(SettingsStore::GetString(ResourcesService::FILENAME),
              R"({"Name":"","Resources":[{"Id":"sessions","Value":2}]})");
}

TEST_F(ResourcesServiceTest, IsEnoughComparesWithTheTruncatedValue) {
    auto* s = Boot();
    struct Case {
        double coins, amount;
        bool enough;
    };
    for (auto c : {Case{10.9, 10, true}, Case{9.99, 10, false}, Case{10, 10, true}, Case{-0.5, 0, true}}) {
        s->SetResource(ResourcesService::CoinKey, c.coins, false);
        EXPECT_EQ(s->IsEnoughResources(ResourcesService::CoinKey, c.amount), c.enough) << c.coins;
    }
}

TEST_F(ResourcesServiceTest, ChangeRaisesDeltaThenTotalWithSource) {
    auto* s = Boot();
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
    EXPECT_THAT(events, ElementsAre("change coin -5 t", "update coin 7 t"));
    EXPECT_NE(SettingsStore::GetString(ResourcesService::FILENAME).find(R"({"Id":"coin","Value":7})"),
              std::string::npos);
}

TEST_F(ResourcesServiceTest, UnknownIdIsCreatedWithConfigDefaultAndSavedWithNextWrite) {
    auto config = std::make_shared<ResourcesConfig>();
    config->ResourcesDouble.push_back({"coin", engine::Sprite("coin"), 50});
    auto* s = Boot(config);
    EXPECT_EQ(s->GetResourceValue(ResourcesService::CoinKey), 50);
    EXPECT_EQ(s->GetResourceValue("unknown"), 0);
    EXPECT_EQ(s->GetResourceSprite("coin")->name, "coin");
    s->SetResource(ResourcesService::XpKey, 2.5, true);
    EXPECT_EQ(
        SettingsStore::GetString(ResourcesService::FILENAME),
        R"({"Name":"","Resources":[{"Id":"sessions","Value":1},{"Id":"coin","Value":50},{"Id":"unknown","Value":0},{"Id":"xp","Value":2.5}]})");
    s->DeleteResource(ResourcesService::CoinKey);
    EXPECT_EQ(s->GetResourceValue(ResourcesService::CoinKey), 50);  // re-created from the default
}

TEST_F(ResourcesServiceTest, UnreadableRecordIsKeptAsideWithOneWarning) {
    for (const char* broken : {"{not json", R"({"Resources":{"Id":3}})", R"([1,2])"}) {
        SettingsStore::DeleteAll();
        problems.clear();
        SettingsStore::SetString(ResourcesService::FILENAME, broken);
        auto* s = Boot();
        EXPECT_EQ(s->GetSessions(), 1) << broken;
        EXPECT_EQ(SettingsStore::GetString("ResourcesSave.dat.corrupt"), broken);
        ASSERT_EQ(problems.size(), 1u) << broken;
        EXPECT_NE(problems[0].find("ResourcesSave.dat.corrupt"), std::string::npos);
        engine::Object::DestroyImmediate(s->GetGameObject());
    }
}

TEST_F(ResourcesServiceTest, TestLevelOverridesStoredLevel) {
    SettingsStore::SetString(ResourcesService::FILENAME,
                             R"({"Name":"","Resources":[{"Id":"level","Value":9}]})");
    auto* s = engine::GameObject::Create("resources")->AddComponent<ResourcesService>();
    s->_needTestLevel = true;
    s->_testLevelNumber = 3;
    s->Init(nullptr);
    EXPECT_EQ(s->GetResourceValueInt(ResourcesService::LevelKey), 3);
    EXPECT_TRUE(s->IsComplete());
}

}  // namespace

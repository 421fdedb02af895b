/*
 * Checks how a service reports the end of its start-up, and what the application service sets up
 * in Init. The callback given to Init is used up by the first completion, while OnInitComplete
 * fires for each one.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "framework/injector/InjectService.h"
#include "framework/services/AppService.h"
#include "support/EngineFixture.h"

using namespace tamsel;

namespace {

struct SelfCompleting : BaseService {
    void Init(Callback cb) override {
        BaseService::Init(std::move(cb));
        InitComplete(true);
    }
};

using BaseServiceTest = testsupport::EngineFixture;

TEST_F(BaseServiceTest, CallbackRunsOnceButEveryCompletionIsAnnounced) {
    auto* s = engine::GameObject::Create("s")->AddComponent<SelfCompleting>();
    // With this flag the base Init completes by itself, so the subclass's own call is the second
    // completion: two announcements, one callback.
    s->_immediateComplete = true;
    int callbacks = 0, announcements = 0;
    s->OnInitComplete.Subscribe([&] { ++announcements; });
    s->Init([&](BaseService* who, bool ok) {
        EXPECT_EQ(who, s);
        EXPECT_TRUE(ok);
        ++callbacks;
    });
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(announcements, 2);
    EXPECT_TRUE(s->IsComplete());
}

TEST_F(BaseServiceTest, AppServiceSetsFrameRateBindsItselfAndShowsConsoleOnlyInDebug) {
    // The second pass leaves the first service in place, so the lookup must return the newer one.
    for (bool debug : {false, true}) {
        auto* console = engine::GameObject::Create("console");
        auto* app = engine::GameObject::Create("app")->AddComponent<AppService>();
        app->_consoleDebug = console;
        app->_appConfig = std::make_shared<AppConfig>(AppConfig{debug});
        // Init has to accept a null callback.
        app->Init(nullptr);
        EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
        EXPECT_EQ(InjectService::Get<AppService>(), app);
        EXPECT_EQ(console->ActiveSelf(), debug);
    }
}

}  // namespace

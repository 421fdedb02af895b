/*
 * Runs complete scene changes through the loader scene and checks the fade, the scenes left at the
 * end and the data delivered. SetUp registers three scenes, of which the target holds three data
 * receivers, one of them inactive, and starts in Boot. A test then calls LoadScene and steps
 * frames until the loader scene is gone, recording the highest cover alpha on the way.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "framework/scene_loader/SceneLoader.h"
#include "framework/scene_loader/SceneParams.h"
#include "support/EngineFixture.h"

using namespace tamsel;
using engine::GameObject;
using engine::Scene;
using engine::SceneManager;

namespace {

class SceneLoaderTest : public testsupport::EngineFixture {
  protected:
    std::vector<std::string> received;
    SceneLoader* loader = nullptr;
    float maxAlpha = 0;

    void SetUp() override {
        EngineFixture::SetUp();
        // The builders below capture this fixture, so those left by an earlier test must go first.
        SceneManager::ClearBuildList();
        SceneManager::RegisterBuildScene(0, "Boot", [](Scene&) { GameObject::Create("boot"); });
        SceneManager::RegisterBuildScene(1, "Loader", [this](Scene&) {
            auto* go = GameObject::CreateUI("loader");
            loader = go->AddComponent<SceneLoader>();
            loader->_fadeCanvasGroup = go->AddComponent<engine::Image>();
        });
        SceneManager::RegisterBuildScene(2, "Tetris", [this](Scene&) {
            auto* a = GameObject::Create("a")->AddComponent<SceneParams>();
            auto* child = GameObject::Create("child", a->GetTransform())->AddComponent<SceneParams>();
            auto* hidden = GameObject::Create("hidden")->AddComponent<SceneParams>();
            hidden->GetGameObject()->SetActive(false);
            // The inactive receiver subscribes as well, so a delivery to it would show up as
            // "hidden=7".
            for (auto [p, name] : {std::pair{a, "a"}, {child, "child"}, {hidden, "hidden"}})
                p->OnSetData.Subscribe([this, name = std::string(name)](const HashtablePtr& d) {
                    // The cast needs the exact type, so a test has to store a std::string and not
                    // a text literal.
                    received.push_back(name + "=" + std::any_cast<std::string>(d->at("level")));
                });
        });
        SceneManager::LoadScene(0);
    }

    void RunUntilLoaderGone() {
        // The limit of 200 frames turns a load that hangs into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 200 && SceneManager::GetSceneByName("Loader") != nullptr; ++i) {
            Step();
            // Asked again after the step, because the step may have unloaded the scene and the
            // loader pointer with it.
            if (SceneManager::GetSceneByName("Loader")) maxAlpha = std::max(maxAlpha, loader->CoverAlpha());
        }
    }
};

TEST_F(SceneLoaderTest, FadesSwapsScenesAndDeliversDataToActiveParamsOnce) {
    auto data = std::make_shared<Hashtable>();
    (*data)["level"] = std::string("7");
    SceneLoader::LoadScene(2, data);
    // The loader scene is added within the call, while Boot is still loaded.
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    RunUntilLoaderGone();
    ASSERT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Tetris");
    EXPECT_EQ(received, (std::vector<std::string>{"a=7", "child=7"}));
    // The cover became fully opaque at some frame, so the swap had a moment to hide behind.
    EXPECT_FLOAT_EQ(maxAlpha, 1.0f);
    // The data is let go after delivery, so it cannot leak into the next load.
    EXPECT_EQ(SceneLoader::_data, nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Boot"), nullptr);
}

TEST_F(SceneLoaderTest, ARequestDuringALoadIsIgnoredWithAWarning) {
    SceneLoader::LoadScene(2);
    Step();
    // Both the repeated target and a different one are dropped, not queued, with one warning each.
    SceneLoader::LoadScene(2);
    SceneLoader::LoadScene(0);
    RunUntilLoaderGone();
    ASSERT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Tetris");
    EXPECT_EQ(problems.size(), 2u);

    SceneLoader::LoadScene(0);  // once the load is over, the next request is served
    RunUntilLoaderGone();
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Boot");
}

TEST_F(SceneLoaderTest, WithoutDataNothingIsDelivered) {
    SceneLoader::LoadScene("Tetris");
    RunUntilLoaderGone();
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Tetris");
    EXPECT_TRUE(received.empty());
}

TEST_F(SceneLoaderTest, ScaledWaitsStallWhileTimeIsStopped) {
    engine::Time::SetTimeScale(0);
    SceneLoader::LoadScene("Tetris");
    Step(120);
    // After 120 frames at time scale 0 the old scene is still there; the load goes on once the
    // scale is back at 1.
    EXPECT_NE(SceneManager::GetSceneByName("Boot"), nullptr);
    engine::Time::SetTimeScale(1);
    RunUntilLoaderGone();
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Tetris");
}

}  // namespace

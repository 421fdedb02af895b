/*
 * Checks how SceneManager loads, adds and unloads scenes, by build index and by name, at once and
 * over several frames. SetUp registers three scenes whose builders each create one root object
 * with a Marker, so the object counts tell exactly which scenes are alive. The frames run by Step
 * carry the asynchronous operations forward.
 */
#include <gmock/gmock.h>

#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Marker : Component {
    bool awoken = false;
    void Awake() override { awoken = true; }
};

class SceneManagerTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::ClearBuildList();
        // Index 1 is left out, so the build list has a gap.
        for (auto [i, name] : {std::pair{0, "Boot"}, {2, "Tetris"}, {3, "Dice"}})
            SceneManager::RegisterBuildScene(i, name, [n = std::string(name)](Scene&) {
                GameObject::Create(n + " root")->AddComponent<Marker>();
            });
    }
};

TEST_F(SceneManagerTest, SingleLoadReplacesAdditiveKeepsAndKeptObjectsSurvive) {
    SceneManager::LoadScene(0);
    auto* kept = GameObject::Create("kept");
    Object::DontDestroyOnLoad(kept);
    SceneManager::LoadScene("Tetris", LoadSceneMode::Additive);
    // The scene that holds kept objects is not counted, and an additive load leaves the active
    // scene as it was.
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Boot");

    SceneManager::LoadScene(3);
    Step();
    ASSERT_EQ(SceneManager::SceneCount(), 1);
    Scene* dice = SceneManager::GetActiveScene();
    EXPECT_EQ(dice->Name(), "Dice");
    EXPECT_EQ(dice->Path(), "scenes/Dice.scene");
    ASSERT_EQ(dice->RootCount(), 1);
    EXPECT_TRUE(dice->GetRootGameObjects()[0]->GetComponent<Marker>()->awoken);
    EXPECT_EQ(kept->GetScene(), SceneManager::DontDestroyOnLoadScene());
    // "kept" and "Dice root"; the roots of Boot and Tetris are gone.
    EXPECT_EQ(Engine::ObjectCount(), 2u);
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressThenBuildsAndUnloadRemoves) {
    SceneManager::LoadScene(0);
    auto op = SceneManager::LoadSceneAsync(3);
    std::vector<float> progress;
    while (!op->IsDone()) {
        Step();
        progress.push_back(op->Progress());
    }
    // Progress reaches 0.9 one frame before the operation is done.
    EXPECT_THAT(progress, testing::ElementsAre(testing::FloatEq(0.45f), testing::FloatEq(0.9f), 1.0f));
    Scene* dice = SceneManager::GetSceneByName("Dice");
    ASSERT_NE(dice, nullptr);
    // Dice becomes the active scene first, so the scene unloaded next is not the active one.
    EXPECT_TRUE(SceneManager::SetActiveScene(dice));
    auto unload = SceneManager::UnloadSceneAsync(SceneManager::GetSceneByName("Boot"));
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(Engine::ObjectCount(), 1u);
}

TEST_F(SceneManagerTest, UnknownSceneIsReportedAndNothingChanges) {
    SceneManager::LoadScene(0);
    EXPECT_EQ(SceneManager::LoadScene(7), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nope"), nullptr);
    EXPECT_EQ(SceneManager::GetScenePathByBuildIndex(7), "");
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    // One problem for each refused load; the path query just answers with an empty string.
    EXPECT_EQ(problems.size(), 2u);
}

}  // namespace

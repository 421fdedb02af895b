/*
 * Checks which callbacks a component receives, in what order and in which frame, as objects are
 * created, switched on and off, copied and destroyed. Probe writes each callback into the recorder
 * that g_rec points to, and the tests compare the whole list, so an extra or missing call fails as
 * surely as a wrong order. Step runs frames, and clearing the recorder between steps limits a
 * comparison to what happened since. SetUp has to set g_rec before the first Probe is added.
 */
#include <gmock/gmock.h>

#include "engine/core/Ref.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Prefab.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Lets a Probe reach the recorder of the running test, since AddComponent creates the component
// without arguments.
testsupport::Recorder* g_rec = nullptr;

// The tag is read when a callback runs, so events from before a test assigns it appear under "p".
struct Probe : Component {
    std::string tag = "p";
    void Awake() override { g_rec->Add(tag + ".Awake"); }
    void OnEnable() override { g_rec->Add(tag + ".OnEnable"); }
    void Start() override { g_rec->Add(tag + ".Start"); }
    void Update() override { g_rec->Add(tag + ".Update"); }
    void LateUpdate() override { g_rec->Add(tag + ".LateUpdate"); }
    void OnDisable() override { g_rec->Add(tag + ".OnDisable"); }
    void OnDestroy() override { g_rec->Add(tag + ".OnDestroy"); }
};

class LifecycleTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_rec = &rec;
    }
    // Adding the component to an active object runs Awake and OnEnable at once, still under "p".
    // They are cleared here, along with everything recorded before, so create all probes before
    // recording what matters.
    Probe* Make(const std::string& tag, Transform* parent = nullptr) {
        auto* p = GameObject::Create(tag, parent)->AddComponent<Probe>();
        rec.Clear();
        p->tag = tag;
        return p;
    }
    testsupport::Recorder rec;
};

TEST_F(LifecycleTest, CallbacksRunInOrderAcrossFrames) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    EXPECT_THAT(rec.events, ElementsAre("p.Awake", "p.OnEnable"));
    rec.Clear();
    Step(2);
    // Start runs once, ahead of the first Update; the second frame has no Start.
    EXPECT_THAT(rec.events, ElementsAre("p.Start", "p.Update", "p.LateUpdate", "p.Update", "p.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndTakesChildren) {
    auto* parent = Make("a");
    auto* child = Make("b", parent->GetTransform());
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<Probe> childRef = child;
    Step();
    rec.Clear();
    Object::Destroy(parent->GetGameObject());
    EXPECT_TRUE(childRef);  // still there until the frame ends
    Step();
    EXPECT_FALSE(childRef);
    // Each kind of callback finishes for both objects before the next kind begins, parent first.
    // The doomed objects still get their full last frame.
    EXPECT_THAT(rec.events, ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable",
                                        "b.OnDisable", "a.OnDestroy", "b.OnDestroy"));
    EXPECT_EQ(Engine::ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DeactivatingParentDisablesSubtreeButInactiveChildStaysQuiet) {
    auto* parent = Make("a");
    auto* child = Make("b", parent->GetTransform());
    auto* sleeper = Make("c", parent->GetTransform());
    sleeper->GetGameObject()->SetActive(false);
    rec.Clear();
    parent->GetGameObject()->SetActive(false);
    // "c" was already inactive through its own flag, so it gets no second OnDisable, and no
    // OnEnable when the parent returns.
    EXPECT_THAT(rec.events, ElementsAre("a.OnDisable", "b.OnDisable"));
    rec.Clear();
    parent->GetGameObject()->SetActive(true);
    EXPECT_THAT(rec.events, ElementsAre("a.OnEnable", "b.OnEnable"));
    EXPECT_FALSE(sleeper->IsActiveAndEnabled());
    (void)child;
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesWhenFirstActivated) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* p = GameObject::Create("x", parent->GetTransform())->AddComponent<Probe>();
    // Nothing wakes under an inactive parent, not even Awake, and a frame passing does not change
    // that.
    EXPECT_TRUE(rec.events.empty());
    Step();
    EXPECT_TRUE(rec.events.empty());
    parent->SetActive(true);
    Step();
    EXPECT_THAT(rec.events, ElementsAre("p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"));
    (void)p;
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateAndStartsWhenEnabled) {
    auto* p = Make("a");
    p->SetEnabled(false);
    Step();
    // Disabled before its first frame, the probe has not had its Start yet. It stays owed and
    // comes after the next OnEnable.
    EXPECT_THAT(rec.events, ElementsAre("a.OnDisable"));
    rec.Clear();
    p->SetEnabled(true);
    Step();
    EXPECT_THAT(rec.events, ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, InstantiateWakesTheCopyOnlyWhenComplete) {
    Prefab<Probe> prefab("thing", [](Transform* parent) {
        auto* p = GameObject::Create("thing", parent)->AddComponent<Probe>();
        g_rec->Add("built");
        p->tag = "wired";  // set by the builder before Awake
        return p;
    });
    auto* copy = Instantiate(prefab);
    // "built" comes before Awake: inside a builder AddComponent does not wake the component at
    // once, as it does in Make.
    EXPECT_THAT(rec.events, ElementsAre("built", "wired.Awake", "wired.OnEnable"));
    EXPECT_EQ(copy->GetGameObject()->Name(), "thing");
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created before "a" so that the throw comes first; "a.Update" then shows that the loop went
    // on past it.
    GameObject::Create("bad")->AddComponent<Thrower>();
    Make("a");
    Step();
    EXPECT_THAT(rec.events, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("boom"), std::string::npos);
}

TEST_F(LifecycleTest, DestroyImmediateOfComponentKeepsObject) {
    auto* p = Make("a");
    GameObject* go = p->GetGameObject();
    Object::DestroyImmediate(p);
    EXPECT_THAT(rec.events, ElementsAre("a.OnDisable", "a.OnDestroy"));
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    // Runs one more frame to show that the loops cope with the component being gone.
    Step();
}

}  // namespace

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

std::vector<std::string>* g_log = nullptr;

struct Ticker : Component {
    std::string tag;
    std::function<void(Ticker*)> onUpdate;
    void Update() override {
        g_log->push_back(tag);
        if (onUpdate) onUpdate(this);
    }
};

class UpdateListTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_log = &log;
    }
    Ticker* Make(const std::string& tag, Transform* parent = nullptr) {
        auto* t = GameObject::Create(tag, parent)->AddComponent<Ticker>();
        t->tag = tag;
        return t;
    }
    std::vector<std::string> log;
};

// Parked the way a pool parks: objects deactivated or components disabled, in a mixed order, then
// brought back in another order. The loops keep creation order and leave the parked ones out.
TEST_F(UpdateListTest, ParkedComponentsLeaveTheLoopsAndComeBackInCreationOrder) {
    auto* a = Make("a");
    auto* b = Make("b");
    auto* c = Make("c", a->GetTransform());
    auto* d = Make("d");
    Step();
    EXPECT_EQ(Engine::UpdatedComponentCount(), 4u);

    a->GetGameObject()->SetActive(false);  // takes its child c along
    d->SetEnabled(false);
    log.clear();
    Step();
    EXPECT_THAT(log, ElementsAre("b"));
    EXPECT_EQ(Engine::UpdatedComponentCount(), 1u);

    d->SetEnabled(true);
    c->SetEnabled(false);
    a->GetGameObject()->SetActive(true);
    c->SetEnabled(true);
    log.clear();
    Step();
    EXPECT_THAT(log, ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(Engine::UpdatedComponentCount(), 4u);

    Object::DestroyImmediate(b->GetGameObject());
    d->SetEnabled(false);
    d->SetEnabled(true);
    log.clear();
    Step();
    EXPECT_THAT(log, ElementsAre("a", "c", "d"));
}

// Changes made during Update: a component parked by an earlier one is skipped at once, one that
// comes back joins from the next loop, one destroyed outright is never touched again.
TEST_F(UpdateListTest, ChangesDuringUpdateTakeEffectSafely) {
    auto* a = Make("a");
    auto* b = Make("b");
    auto* c = Make("c");
    auto* d = Make("d");
    d->SetEnabled(false);
    Step();
    a->onUpdate = [&](Ticker*) {
        b->SetEnabled(false);
        d->SetEnabled(true);
        Object::DestroyImmediate(c->GetGameObject());
        a->onUpdate = nullptr;
    };
    log.clear();
    Step();
    EXPECT_THAT(log, ElementsAre("a"));
    log.clear();
    Step();
    EXPECT_THAT(log, ElementsAre("a", "d"));
    EXPECT_EQ(Engine::UpdatedComponentCount(), 2u);
}

}  // namespace

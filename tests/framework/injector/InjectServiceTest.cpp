/*
 * Checks a registry that hands bound components to the fields of a consumer. Bind stores a
 * component under the type named in the call, and BindFields makes the consumer ask for each field
 * through Fill. Filling is a one-time copy, so later binds do not reach consumers filled before.
 */
#include <gtest/gtest.h>

#include "engine/core/scene/GameObject.h"
#include "framework/injector/InjectService.h"
#include "support/EngineFixture.h"

using namespace tamsel;

namespace {

struct Service : engine::Component {};
struct DerivedService : Service {};

// Only the three fields passed to Fill can change; _unmarked stays null even when a Service is
// bound.
struct Consumer : IInjectable {
    Service* _service = nullptr;         // marked
    engine::Ref<Service> _serviceRef;    // marked
    DerivedService* _derived = nullptr;  // marked
    Service* _unmarked = nullptr;        // never filled
    void InjectFields() override {
        InjectService::Fill(_service);
        InjectService::Fill(_serviceRef);
        InjectService::Fill(_derived);
    }
};

using InjectServiceTest = testsupport::EngineFixture;

TEST_F(InjectServiceTest, EmptyRegistryLeavesFieldsUntouched) {
    Consumer c;
    InjectService::BindFields(&c);
    EXPECT_EQ(c._service, nullptr);
    EXPECT_FALSE(c._serviceRef);
}

TEST_F(InjectServiceTest, LookupIsByExactTypeAndLaterBindReplaces) {
    auto* first = engine::GameObject::Create("a")->AddComponent<Service>();
    auto* derived = engine::GameObject::Create("b")->AddComponent<DerivedService>();
    int binds = 0;
    // Subscribed before the first Bind, so all three calls are counted, including the two that
    // replace an entry.
    InjectService::OnBindAction.Subscribe([&] { ++binds; });
    InjectService::Bind<Service>(first);
    InjectService::Bind<Service>(derived);  // registered under the base: fills no DerivedService field
    Consumer early;
    InjectService::BindFields(&early);
    EXPECT_EQ(early._service, derived);
    // The object is a DerivedService, but it was bound as Service, and the lookup goes by the
    // bound type.
    EXPECT_EQ(early._derived, nullptr);
    EXPECT_EQ(early._unmarked, nullptr);

    InjectService::Bind<Service>(first);
    Consumer late;
    InjectService::BindFields(&late);
    EXPECT_EQ(late._service, first);
    EXPECT_EQ(early._service, derived);  // filled earlier, keeps the old one
    EXPECT_EQ(binds, 3);
}

TEST_F(InjectServiceTest, DestroyedEntryReadsAsMissing) {
    auto* s = engine::GameObject::Create("a")->AddComponent<Service>();
    InjectService::Bind<Service>(s);
    // The entry was bound while the object lived; after the destruction a fill must give null, not
    // the old pointer.
    engine::Object::DestroyImmediate(s->GetGameObject());
    Consumer c;
    InjectService::BindFields(&c);
    EXPECT_EQ(c._service, nullptr);
}

}  // namespace

/*
 * Checks a label that shows the amount of one resource and follows the service's changes. The
 * fixture binds a service holding two resources and leaves the label's object inactive, so a test
 * can set options first and then call Wake. From there, changes go in through SetResource and are
 * read back as label text.
 */
#include "framework/ui/ResourceValueText.h"

#include <gtest/gtest.h>

#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Text.h"
#include "framework/injector/InjectService.h"
#include "support/EngineFixture.h"

using namespace engine;
using tamsel::ResourcesService;
using tamsel::ResourceValueText;

namespace {

class ResourceValueTextTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        service = GameObject::Create("Resources")->AddComponent<ResourcesService>();
        // The component is handed no service directly, so this binding has to exist before it
        // wakes.
        tamsel::InjectService::Bind<ResourcesService>(service);
        service->SetResource("coin", 120, false);
        service->SetResource("gem", 3, false);
        go = GameObject::CreateUI("Coins");
        go->SetActive(false);  // wire it as a scene builder does, then let it wake
        label = go->AddComponent<Text>();
        go->AddComponent<tamsel::UniversalText>();
        rvt = go->AddComponent<ResourceValueText>();
        rvt->_resourceId = "coin";
    }
    void Wake() { go->SetActive(true); }

    ResourcesService* service = nullptr;
    GameObject* go = nullptr;
    Text* label = nullptr;
    ResourceValueText* rvt = nullptr;
};

TEST_F(ResourceValueTextTest, ShowsAndFollowsItsResource) {
    Wake();
    EXPECT_EQ(label->GetText(), "120");
    // A change to another resource must not leak into this label.
    service->SetResource("gem", 4, false);
    EXPECT_EQ(label->GetText(), "120");
    service->SetResource("coin", 125.5, false);
    EXPECT_EQ(label->GetText(), "125.5");
}

TEST_F(ResourceValueTextTest, IgnoresEventsWhenNotFollowingOrDisabled) {
    rvt->_updateFromEvent = false;
    Wake();
    service->SetResource("coin", 7, false);
    EXPECT_EQ(label->GetText(), "120");
    // Following is switched back on so that the disabled state alone can explain why the next
    // change is ignored.
    rvt->_updateFromEvent = true;
    rvt->SetEnabled(false);
    service->SetResource("coin", 8, false);
    EXPECT_EQ(label->GetText(), "120");
    rvt->SetEnabled(true);  // refreshes on enable
    EXPECT_EQ(label->GetText(), "8");
}

TEST_F(ResourceValueTextTest, InitSwitchesResourceAtOnceAndFormatApplies) {
    // N0 groups thousands and drops decimals, so 12345 becomes "x12,345".
    rvt->_format = "x{0:N0}";
    Wake();
    EXPECT_EQ(label->GetText(), "x120");
    rvt->Init("gem");
    EXPECT_EQ(label->GetText(), "x3");
    service->SetResource("gem", 12345, false);
    EXPECT_EQ(label->GetText(), "x12,345");
    // An id the service was never given reads as 0 instead of keeping the previous text.
    rvt->Init("missing");
    EXPECT_EQ(label->GetText(), "x0");
}

TEST_F(ResourceValueTextTest, WithoutAServiceItStaysAsItIs) {
    // With the service gone before the label wakes, neither waking nor an explicit Refresh has an
    // amount to show, so the placeholder must survive.
    Object::DestroyImmediate(service->GetGameObject());
    label->SetText("-");
    Wake();
    rvt->Refresh();
    EXPECT_EQ(label->GetText(), "-");
}

}  // namespace

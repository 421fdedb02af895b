/*
 * Checks the service that creates, shows and hides screens, shares linked panels between them and
 * blocks taps during show animations. Screens are built in code by prefab factories and log their
 * hooks to a recorder, while the service's own show and hide events go to the same recorder. One
 * list therefore gives the exact order across both. Calls go through static functions that reach
 * the service made in SetUp, and the fixture's configuration decides which screens exist.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/core/input/Input.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "framework/ui/UIService.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

using namespace tamsel;
using engine::GameObject;
using engine::Prefab;
using testing::ElementsAre;

namespace {

// Screens are created inside prefab factories and hold no reference to the fixture, so they reach
// the recorder through this pointer. SetUp aims it at the current test's recorder before a screen
// can be made.
testsupport::Recorder* g_rec = nullptr;

// Logs each hook under the name of its game object. A "+" after SetData marks that data was
// passed, so a null argument can be told apart.
struct Screen : BaseUI {
    std::string Tag() const { return GetGameObject()->Name(); }
    void SetData(const HashtablePtr& d) override { g_rec->Add(Tag() + ".SetData" + (d ? "+" : "")); }
    void ShowComplete() override { g_rec->Add(Tag() + ".ShowComplete"); }
    void HideComplete() override { g_rec->Add(Tag() + ".HideComplete"); }
};
// The types add nothing but their identity: the service is asked for screens by type or by type
// name, so "ShopUI" finds the prefab named "shop".
struct MenuUI : Screen {};
struct ShopUI : Screen {};
struct PopupUI : Screen {};
struct CoinsPanel : Screen {};

// Makes a prefab whose factory builds the screen under the given parent. The lambda copies its
// captures because it runs later, when a screen is first needed. The name is kept as a bare
// pointer, so it must outlive the prefab, as a string literal does. With animated set, show and
// hide each last a quarter of a second; otherwise they complete at once.
template <class T>
Prefab<BaseUI> Template(const char* name, std::vector<Prefab<BaseUI>> links = {}, bool hideOthers = true,
                        bool animated = false) {
    return Prefab<BaseUI>::Of<T>(name, [=](engine::Transform* parent) {
        auto* go = GameObject::CreateUI(name, parent);
        if (animated) {
            auto* a = go->AddComponent<engine::Animator>();
            a->AddState("idle", 0);
            a->AddState("show", 0.25f);
            a->AddState("hide", 0.25f);
            a->AddTransition("", "show", "show");
            a->AddTransition("", "hide", "hide");
        }
        auto* ui = go->AddComponent<T>();
        ui->_linkUIsPrefabs = links;
        ui->_needHideOtherUIs = hideOthers;
        return ui;
    });
}

class UIServiceTest : public testsupport::EngineFixture {
  protected:
    testsupport::Recorder rec;
    UIService* service = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        g_rec = &rec;
        auto panel = Template<CoinsPanel>("coins");
        auto config = std::make_shared<UIsConfig>();
        // Menu and shop link the same coins panel, which is what lets it stay up between them. The
        // popup is the one that leaves other screens visible and has an animator.
        config->_uiPrefabs = {Template<MenuUI>("menu", {panel}), Template<ShopUI>("shop", {panel}),
                              Template<PopupUI>("popup", {}, false, true)};
        config->_linkUIPrefabs = {panel};
        // The scope stays open until SetUp returns, so parents, configuration and subscriptions
        // are all in place before it closes.
        engine::Engine::ConstructionScope scope;
        service = GameObject::CreateUI("ui")->AddComponent<UIService>();
        service->_uisParent = service->GetTransform();
        service->_linkUIsParent = service->GetTransform();
        service->uIsConfig = config;
        service->OnShowUI.Subscribe(
            [this](BaseUI* ui) { rec.Add("OnShowUI " + ui->GetGameObject()->Name()); });
        service->OnHideUI.Subscribe(
            [this](BaseUI* ui) { rec.Add("OnHideUI " + ui->GetGameObject()->Name()); });
    }
};

TEST_F(UIServiceTest, ScreensShareLinkedPanelWithoutHideShowCycle) {
    UIService::Show<MenuUI>();
    // This prefab handle is newly made, yet it finds the panel that the menu brought up.
    auto* coins = service->GetLinkUI(Template<CoinsPanel>("coins"));
    EXPECT_TRUE(coins->IsShow());
    rec.Clear();
    UIService::Show("ShopUI");
    // The new screen is made before the others are hidden, so it is told "hidden" too.
    EXPECT_THAT(rec.events, ElementsAre("menu.HideComplete", "OnHideUI menu", "OnHideUI shop", "shop.SetData",
                                        "shop.ShowComplete", "OnShowUI shop"));
    // IsShow alone would miss a quick hide and show. The list above is exact and has no coins
    // entry, which rules that out.
    EXPECT_TRUE(coins->IsShow());
    EXPECT_FALSE(service->GetInstance<MenuUI>()->GetGameObject()->ActiveSelf());
}

TEST_F(UIServiceTest, ScreenThatKeepsOthersLeavesThemVisibleAndPlaysItsAnimator) {
    UIService::Show<MenuUI>();
    rec.Clear();
    UIService::Show<PopupUI>();
    EXPECT_TRUE(service->GetInstance<MenuUI>()->IsShow());
    // OnShowUI fires as soon as showing starts, while ShowComplete waits for the animation to end.
    // Without an animator, as for the menu, ShowComplete comes first.
    EXPECT_THAT(rec.events, ElementsAre("popup.SetData", "OnShowUI popup"));
    Step(20);
    EXPECT_THAT(rec.events, ElementsAre("popup.SetData", "OnShowUI popup", "popup.ShowComplete"));
    UIService::Hide(service->GetInstance<PopupUI>());
    EXPECT_TRUE(service->GetInstance<PopupUI>()->GetGameObject()->ActiveSelf());  // until "hide" ends
    Step(20);
    EXPECT_FALSE(service->GetInstance<PopupUI>()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(rec.events.back(), "popup.HideComplete");
}

TEST_F(UIServiceTest, ShowingTheSameScreenAgainHidesThenShowsIt) {
    auto data = std::make_shared<Hashtable>();
    UIService::Show<MenuUI>();
    rec.Clear();
    // The screen is already visible, so it goes through a full hide before it receives the new
    // data.
    UIService::Show<MenuUI>(data);
    EXPECT_THAT(rec.events, ElementsAre("menu.HideComplete", "OnHideUI menu", "menu.SetData+",
                                        "menu.ShowComplete", "OnShowUI menu"));
}

TEST_F(UIServiceTest, UnknownScreensAndHidingUncreatedDoNothing) {
    UIService::Show("Nope");
    // The shop is configured but was never shown, and hiding it must not create it.
    UIService::Hide<ShopUI>();
    EXPECT_FALSE(UIService::GetUI("Nope"));
    EXPECT_FALSE(service->IsContains<ShopUI>());
    EXPECT_TRUE(rec.events.empty());
}

// A screen that appears under a finger: the press made before it was seen, and taps during its show
// animation, reach none of its buttons; once shown it takes taps.
TEST_F(UIServiceTest, AScreenTakesTapsOnlyOnceItsShowAnimationHasEnded) {
    engine::Screen::SetSize(540, 960);
    auto* canvas = GameObject::CreateUI("canvas")->AddComponent<engine::Canvas>();
    auto prefab = Prefab<BaseUI>::Of<PopupUI>("popup", [](engine::Transform* parent) {
        auto* go = GameObject::CreateUI("popup", parent);
        auto* a = go->AddComponent<engine::Animator>();
        a->Mode = engine::Animator::UpdateMode::UnscaledTime;
        a->AddState("idle", 0);
        a->AddState("show", 0.25f);
        a->AddState("hide", 0.25f);
        a->AddTransition("", "show", "show");
        a->AddTransition("", "hide", "hide");
        go->AddComponent<engine::CanvasGroup>();
        auto* button = GameObject::CreateUI("button", go->GetTransform());
        // Centred on a 540 x 960 screen, the button covers 170..370 by 430..530, so taps at (270,
        // 480) land on it.
        button->GetRectTransform()->SetSizeDelta({200, 100});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        return go->AddComponent<PopupUI>();
    });
    auto config = std::make_shared<UIsConfig>();
    config->_uiPrefabs = {prefab};
    // Replaces the fixture's configuration before anything is shown, so PopupUI now comes from the
    // prefab with the button.
    service->uIsConfig = config;
    service->_uisParent = canvas->GetTransform();
    int clicks = 0;
    // Holds the press for the given time before releasing, which places the whole tap inside or
    // outside the animation.
    auto tap = [&](float seconds) {
        engine::Input::FeedPointerDown(0, {270, 480});
        StepSeconds(seconds);
        engine::Input::FeedPointerUp(0, {270, 480});
        Step();
    };

    engine::Input::FeedPointerDown(0, {270, 480});
    Step();
    UIService::Show<PopupUI>();  // under the held finger
    auto* button = service->GetInstance<PopupUI>()->GetComponentInChildren<engine::Button>();
    button->OnClick.Subscribe([&] { ++clicks; });
    // Half a second outlasts the animation, so at release the screen does take taps. The click
    // must still not count, because the press began before the button existed.
    StepSeconds(0.5f);
    engine::Input::FeedPointerUp(0, {270, 480});
    Step();
    EXPECT_EQ(clicks, 0);

    UIService::Hide(service->GetInstance<PopupUI>());
    StepSeconds(0.5f);
    // The subscription made above still counts the final tap, so this shows the same instance
    // again rather than a new one.
    UIService::Show<PopupUI>();
    tap(0.05f);  // during the show animation
    EXPECT_EQ(clicks, 0);
    // Together with the first tap this passes the 0.25 seconds of the show animation, so the next
    // tap is accepted.
    StepSeconds(0.3f);
    tap(0.05f);
    EXPECT_EQ(clicks, 1);
}

}  // namespace

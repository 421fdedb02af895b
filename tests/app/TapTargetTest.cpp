/*
 * Asks TapTarget::Problem whether a press at a point would reach its target and checks the reason
 * it gives. The fixture builds a button and a panel on two canvases, so that a press can land on
 * the button, on something covering it, on nothing or outside the screen. A table pairs each point
 * with a word of the expected reason.
 */
#include "app/TapTarget.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// A 540 x 960 screen with a button "Play" and, on a canvas above it, a panel covering its right half.
class TapTargetTest : public testsupport::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(540, 960);
        play = Element("Play", 0, {270, 480}, {200, 100});
        play->AddComponent<engine::Button>();
        label = Element("Caption", 0, {270, 480}, {100, 40}, play->GetTransform());
        cover = Element("Cover", 5, {400, 480}, {100, 300});
    }
    // The screen size is static state, so it is put back before the engine fixture closes.
    void TearDown() override {
        engine::Screen::Reset();
        EngineFixture::TearDown();
    }
    // Without a parent the element gets a canvas of its own with the given order; with one, the
    // order goes unused.
    GameObject* Element(const char* name, int order, Vector2 at, Vector2 size,
                        engine::Transform* parent = nullptr) {
        if (!parent) {
            auto* canvas = GameObject::CreateUI(std::string(name) + "Canvas")->AddComponent<engine::Canvas>();
            canvas->SetSortingOrder(order);
            parent = canvas->GetTransform();
        }
        auto* go = GameObject::CreateUI(name, parent);
        auto* rt = go->GetRectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(parent->GetGameObject()->GetComponent<engine::Canvas>() ? at : Vector2{});
        go->AddComponent<engine::Image>();
        return go;
    }
    GameObject* play = nullptr;
    GameObject* label = nullptr;
    GameObject* cover = nullptr;
};

TEST_F(TapTargetTest, APressCountsOnlyInsideTheWindowAndOnWhatWouldTakeIt) {
    struct Case {
        const char* name;
        Vector2 at;
        bool scene;           // a press on the scene rather than on Play
        const char* problem;  // a word of the reason; empty when the press can be made
    };
    // Around their centres Play spans x 170 to 370 and Cover 350 to 450: x = 360 lies on both, and
    // Cover's order 5 puts it above Play's 0. A y of 960 is already outside, as the range stops
    // short of the height.
    const Case cases[] = {
        {"on the button, through its caption", {270, 480}, false, ""},
        {"on the half the panel covers", {360, 480}, false, "Cover"},
        {"beside the button", {100, 480}, false, "nothing"},
        {"left of the window", {-1, 480}, false, "outside"},
        {"above the window", {270, 960}, false, "outside"},
        {"on the scene where no UI is", {100, 100}, true, ""},
        {"on the scene under the button", {200, 480}, true, "Play"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem = Morvane::App::TapTarget::Problem(c.at, c.scene ? nullptr : play, "it");
        // Searching for an empty word succeeds in any text, so the cases without a problem need an
        // exact comparison.
        if (*c.problem == 0)
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

}  // namespace

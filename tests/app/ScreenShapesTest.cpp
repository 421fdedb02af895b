// Every screen of both game types on every window shape, checked from the UI model as the game
// builds it (headless, no drawing): nothing leaves the safe area, no two buttons lie over each other,
// and every text fits its rect in a size that stays legible.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "app/BootSession.h"
#include "app/CommandLine.h"
#include "app/GameProcess.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/UiInventory.h"
#include "framework/injector/InjectService.h"
#include "framework/services/ResourcesService.h"
#include "framework/ui/UIService.h"
#include "game/logic/GameService.h"
#include "game/logic/Level.h"
#include "game/logic/MorvaneGame.h"
#include "game/ui/CardSelectionUI.h"
#include "game/ui/DiceUpgradeUI.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/ui/PauseUI.h"
#include "game/ui/tetris/Tutorial.h"

namespace {

using engine::Rect;
using engine::UiElement;
namespace Logic = Morvane::Logic;
namespace UI = Morvane::UI;

struct Shape {
    int width, height;
    Rect safe;  // empty: the whole window
};

// Portrait phones 9:16 to 9:21.5 (one with a notch and rounded corners), a tablet, a square and
// landscape.
const Shape SHAPES[] = {
    {540, 960, {}},  {390, 844, {}}, {480, 1040, {}}, {1080, 2400, {0, 90, 1080, 2250}},
    {768, 1024, {}}, {800, 800, {}}, {960, 540, {}},  {1920, 1080, {}},
};

// The smallest drawn text, in pixels, that still reads on a phone held at arm's length.
constexpr float LEGIBLE_PIXELS = 8.99f;
// Rounding in the layout is not overflow.
constexpr float SLACK = 0.5f;

bool Inside(const Rect& r, const Rect& area) {
    return r.xMin() >= area.xMin() - SLACK && r.yMin() >= area.yMin() - SLACK &&
           r.xMax() <= area.xMax() + SLACK && r.yMax() <= area.yMax() + SLACK;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() - SLACK && b.xMin() < a.xMax() - SLACK && a.yMin() < b.yMax() - SLACK &&
           b.yMin() < a.yMax() - SLACK;
}

bool Covers(const Rect& r, int width, int height) {
    return r.xMin() <= SLACK && r.yMin() <= SLACK && r.xMax() >= width - SLACK && r.yMax() >= height - SLACK;
}

std::string Describe(const UiElement& e) {
    std::ostringstream out;
    out << '"' << e.name << "\" (" << UiElement::KindName(e.kind)
        << (e.text.empty() ? "" : " \"" + e.text + "\"") << ") at " << e.rect.x << ", " << e.rect.y
        << " size " << e.rect.width << " x " << e.rect.height;
    return out.str();
}

// What is wrong with the screen as it stands now; empty when nothing is.
std::vector<std::string> Faults(const Shape& shape) {
    std::vector<std::string> faults;
    Rect safe = engine::Screen::SafeArea();
    auto elements = engine::UiInventory::Collect();
    // A screen's dimming layer takes every press over the window: what lies on lower canvases is
    // out of reach under it, and no button of its own.
    int covering = std::numeric_limits<int>::min();
    for (const auto& e : elements)
        if (e.screenSpace && e.raycastTarget && Covers(e.rect, shape.width, shape.height))
            covering = std::max(covering, e.sortingOrder);
    std::vector<UiElement> buttons;
    for (const auto& e : elements) {
        // Elements placed in the world follow the camera, and a layer over the whole window (a
        // screen's dimming) belongs under the notch too.
        if (!e.screenSpace || Covers(e.rect, shape.width, shape.height)) continue;
        if (e.drawn && !Inside(e.rect, safe)) faults.push_back("outside the safe area: " + Describe(e));
        if (e.kind == UiElement::Kind::Text && e.drawn) {
            if (!e.fits) faults.push_back("text does not fit its rect: " + Describe(e));
            if (e.fontPixels < LEGIBLE_PIXELS)
                faults.push_back("text drawn " + std::to_string(e.fontPixels) + " px high: " + Describe(e));
        }
        if (e.kind == UiElement::Kind::Button && (e.drawn || e.interactable) && e.sortingOrder >= covering)
            buttons.push_back(e);
    }
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j)
            if (Overlap(buttons[i].rect, buttons[j].rect))
                faults.push_back("buttons overlap: " + Describe(buttons[i]) + " and " + Describe(buttons[j]));
    return faults;
}

struct Run {
    Logic::GameType type;
    /// The first level has the tutorial and one dice; a later one more dice to choose and page through,
    /// and a new dice on its level-complete screen.
    int level;
};

/// One game type booted in this process as `morvane --headless --game <type> --level <n>` would, on a
/// fresh data folder, standing on its start screen.
class ScreenShapesTest : public apptest::TempDirTest, public ::testing::WithParamInterface<Run> {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        options.headless = true;
        options.game = GetParam().type;
        options.level = GetParam().level;
        options.dataDir = (dir / "data").string();
        options.seed = 1;
        engine::Application::SetHeadless(true);
        engine::Screen::SetSize(540, 960);
        session = std::make_unique<Morvane::App::BootSession>(options);
        ASSERT_TRUE(session->Start());
        for (int i = 0; i < 600 && !Morvane::App::BootSession::OnGameScene(); ++i) {
            engine::Engine::Step(DT);
            session->AfterFrame();
        }
        ASSERT_TRUE(Morvane::App::BootSession::OnGameScene());
        Settle();
    }
    void TearDown() override {
        if (session) session->Finish(0, 0);
        engine::Screen::Reset();
        TempDirTest::TearDown();
    }

    static void Settle(float seconds = 0.8f) {
        for (float t = 0; t < seconds; t += DT) engine::Engine::Step(DT);
    }
    static tamsel::UIService* Service() { return tamsel::UIService::Instance(); }
    static Logic::MorvaneGame* Game() {
        auto* service = tamsel::InjectService::Get<Logic::GameService>();
        return service ? service->Game() : nullptr;
    }
    /// Clicks the active button of that name, as its click delivers it.
    static void Tap(const std::string& name) {
        engine::Button* button = nullptr;
        for (auto* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            for (auto* b : root->GetComponentsInChildren<engine::Button>())
                if (!button && b->GetGameObject()->Name() == name) button = b;
        ASSERT_NE(button, nullptr) << name;
        button->OnClick.Raise();
        Settle();
    }

    /// Lays the screen out at every shape and collects what is wrong, then goes back to the
    /// reference shape. `key` is an element the screen must show.
    void CheckEveryShape(const std::string& screen, const std::string& key) {
        for (const auto& shape : SHAPES) {
            engine::Screen::SetSize(shape.width, shape.height);
            engine::Screen::SetSafeArea(
                shape.safe.width > 0 ? shape.safe : Rect{0, 0, float(shape.width), float(shape.height)});
            // A frame lays out the rows and the pages, a second one sees the result settle.
            Settle(2 * DT);
            auto elements = engine::UiInventory::Collect();
            EXPECT_TRUE(
                std::any_of(elements.begin(), elements.end(),
                            [&](const UiElement& e) { return e.name == key && (e.drawn || e.interactable); }))
                << screen << " at " << shape.width << " x " << shape.height << " does not show " << key;
            for (const auto& fault : Faults(shape))
                ADD_FAILURE() << screen << " at " << shape.width << " x " << shape.height << ": " << fault;
        }
        engine::Screen::SetSize(540, 960);
        engine::Screen::SetSafeArea({0, 0, 540, 960});
        Settle(2 * DT);
    }

    static constexpr float DT = 0.02f;
    Morvane::App::Options options;
    std::unique_ptr<Morvane::App::BootSession> session;
};

TEST_P(ScreenShapesTest, EveryScreenFitsEveryShape) {
    const bool dice = GetParam().type == Logic::GameType::Dice;
    CheckEveryShape("start", "StartButton");
    if (dice) {
        tamsel::UIService::Show<UI::DiceUpgradeUI>();
        Settle();
        CheckEveryShape("upgrades", "EdgeButton0");
        Tap("CloseButton");
    }
    Tap("StartButton");
    CheckEveryShape("dice choice", "DiceChoice0");
    Tap("DiceChoice0");
    ASSERT_TRUE(Game() && Game()->IsStart());
    CheckEveryShape("play", dice ? "XpBar" : "BuyBlockButton");

    UI::CardSelectionUI::Open(Game()->Level());
    Settle();
    CheckEveryShape("cards", "RerollButton");
    Tap("CardButton0");

    tamsel::UIService::Show<UI::PauseUI>();
    Settle();
    CheckEveryShape("pause", "ResumeButton");
    Tap("ResumeButton");

    if (!dice && GetParam().level == 1) {
        // The first level's tutorial opens once a block is affordable, and shows all its pages.
        auto* resources = tamsel::InjectService::Get<tamsel::ResourcesService>();
        resources->SetResource(tamsel::ResourcesService::CoinInLevelKey, 1000, true);
        Settle(6);
        CheckEveryShape("tutorial", "TutorialCloseButton");
        Tap("TutorialCloseButton");
    }

    tamsel::UIService::Show<UI::LevelCompleteUI>();
    Settle();
    CheckEveryShape("level complete", "ContinueButton");
}

INSTANTIATE_TEST_SUITE_P(Runs, ScreenShapesTest,
                         ::testing::Values(Run{Logic::GameType::Dice, 1}, Run{Logic::GameType::Dice, 6},
                                           Run{Logic::GameType::Tetris, 1}, Run{Logic::GameType::Tetris, 6}),
                         [](const auto& info) {
                             return std::string(info.param.type == Logic::GameType::Dice ? "Dice"
                                                                                         : "Tetris") +
                                    "Level" + std::to_string(info.param.level);
                         });

}  // namespace

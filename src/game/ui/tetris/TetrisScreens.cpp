/*
 * Builds the Tetris scene's user interface in code. BuildTetrisScreens takes the dice scene's set
 * of templates and swaps its start and dice-choice screens for the two made here, while
 * BuildTetrisHud creates the purchase button and the tutorial directly on canvases of their own.
 * The local builders create the objects and store them in the fields of the component they add,
 * which runs them from then on. No price is bound here, so the purchase button stays gray until
 * one is supplied.
 */
#include "game/ui/tetris/TetrisScreens.h"

#include <algorithm>
#include <typeindex>

#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/VerticalLayoutGroup.h"
#include "framework/ui/UIsConfig.h"
#include "game/configs/CardConfig.h"
#include "game/configs/TetrisSceneConfig.h"
#include "game/ui/DiceUpgradeUI.h"
#include "game/ui/InLevelOverlay.h"
#include "game/ui/MainUI.h"
#include "game/ui/ScreenWidgets.h"
#include "game/ui/StartDiceUI.h"
#include "game/ui/tetris/BuyBlockButton.h"
#include "game/ui/tetris/TetrisMainUI.h"
#include "game/ui/tetris/TetrisStartDiceUI.h"
#include "game/ui/tetris/Tutorial.h"
#include "game/view/UiFactory.h"

namespace Morvane::UI {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using View::UiFactory;
using namespace Widgets;

namespace {

// Same values as BuyBlockButton's default greenButtonColor; BuildBuyButton recolours the picture
// gray before it returns.
const Color BUY{0.2f, 0.5f, 0.3f, 1};

engine::Prefab<tamsel::BaseUI> TetrisMainTemplate(const ScreenSprites& sprites) {
    // The callback holds its own copy of the sprites, so it does not depend on the caller's
    // reference when the template is built later.
    return engine::Prefab<tamsel::BaseUI>::Of<TetrisMainUI>("TetrisMainUI", [sprites](Transform* parent) {
        auto screen = BuildScreenRoot("TetrisMainUI", parent, true);
        BuildWalletCounter(screen.Safe, "coin", sprites);
        BuildTitle(screen.Column, "TETRIS");
        auto* ui = screen.Root->AddComponent<TetrisMainUI>();
        auto* stack = BuildButtonStack(screen.Column);
        ui->_startButton = BuildStartButton(stack, sprites);
        ui->_upgradesButton = BuildUpgradesButton(stack, sprites);
        // Laid out only now, because both buttons have to be in the stack before their places can
        // be worked out.
        stack->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>()->Layout();
        return ui;
    });
}

engine::Prefab<tamsel::BaseUI> TetrisStartDiceTemplate(std::shared_ptr<Configs::CardConfig> card,
                                                       const ScreenSprites& sprites) {
    return engine::Prefab<tamsel::BaseUI>::Of<TetrisStartDiceUI>(
        "TetrisStartDiceUI", [card, sprites](Transform* parent) {
            // The cast down relies on the shared builder handing back the component its callback
            // adds, so the callback has to keep adding a TetrisStartDiceUI.
            return static_cast<TetrisStartDiceUI*>(BuildStartDiceScreen(
                parent, card, [](GameObject* go) { return go->AddComponent<TetrisStartDiceUI>(); },
                "It reads the column below it and fires its weapon", sprites));
        });
}

Tetris::View::UI::BuyBlockButton* BuildBuyButton(Transform* parent, const ScreenSprites& sprites) {
    auto* safe = UiFactory::CreateSafeArea(parent);
    safe->GetGameObject()->AddComponent<InLevelOverlay>();
    auto* button =
        UiFactory::CreateButton("BuyBlockButton", safe, "", Anchor::Bottom, {0, 24}, {300, 104}, BUY);
    auto* image = button->GetGameObject()->GetComponent<engine::Image>();
    UiFactory::Panel(image, sprites.Panel);
    // The gray of a purchase out of reach is the look's own, not a faded green.
    button->DisabledColor = Color::white();
    auto* tr = button->GetTransform();
    FitLabel("Caption", tr, "BUY BLOCK", Anchor::Center, {0, 22}, {280, 40}, 28);
    auto* price = FitLabel("Price", tr, "0", Anchor::Center, {0, -22}, {280, 44}, 34);
    auto* buy = button->GetGameObject()->AddComponent<Tetris::View::UI::BuyBlockButton>();
    buy->button = button;
    buy->text = price;
    buy->background = image;
    // Gray matches the component's initial state of not affordable; its RefreshLook turns it green
    // once a price is bound, a level runs and the coins suffice.
    image->SetColor(buy->grayButtonColor);
    return buy;
}

Tetris::Tutorial* BuildTutorial(Transform* parent, const TetrisHudTuning& tuning) {
    auto* root = UiFactory::CreateRect("Tutorial", parent, {0, 0}, UiFactory::REFERENCE_RESOLUTION);
    UiFactory::Stretch(root);
    // Starts with alpha 0 and no size: Stretch fits it to the overlay, and Tutorial fades it in on
    // opening.
    auto* background = UiFactory::CreateImage("TutorialBackground", root, {0, 0}, {0, 0}, Color(0, 0, 0, 0));
    UiFactory::Stretch(background->GetGameObject()->GetRectTransform());
    auto* skip = background->GetGameObject()->AddComponent<engine::Button>();
    auto* tutorial = root->GetGameObject()->AddComponent<Tetris::Tutorial>();
    tutorial->background = background;
    tutorial->skipButton = skip;
    auto* safe = UiFactory::CreateSafeArea(root);
    auto* column = UiFactory::CreateColumn("Column", safe, UiFactory::REFERENCE_RESOLUTION.x);
    const auto& pages = tuning.TutorialPages;
    // The pages share the column above the close button, 150 units each while they fit.
    constexpr float PAGES_TOP = 440, PAGES_BOTTOM = -214;
    const float count = static_cast<float>(std::max<size_t>(pages.size(), 1));
    // Four pages would get 654 / 4 = 163.5 units each, so the cap of 150 applies; six pages get
    // 109 each.
    const float step = std::min(150.0f, (PAGES_TOP - PAGES_BOTTOM) / count);
    // Centres the group of pages on 113, the middle of the range. Four pages at step 150 start at
    // 113 + 225 = 338 and end at -112; each is step - 20 high, which leaves 20 units between
    // neighbours.
    const float top = (PAGES_TOP + PAGES_BOTTOM) / 2 + step * (count - 1) / 2;
    for (size_t i = 0; i < pages.size(); ++i) {
        auto* page = UiFactory::CreateRect("TutorialPage" + std::to_string(i), column,
                                           {0, top - step * static_cast<float>(i)}, {500, step - 20});
        auto* mark = UiFactory::CreateImage("Mark", page, Anchor::Left, {0, 0}, {56, 56}, GOLD);
        mark->SetRaycastTarget(false);
        UiFactory::Icon(mark, pages[i].Sprite);
        auto* text = FitLabel("Text", page, pages[i].Text, Anchor::Right, {0, 0}, {424, step - 20}, 24);
        // Pages start hidden and are revealed in the order of blocks, so the order of this loop is
        // the order of display.
        page->GetGameObject()->SetActive(false);
        tutorial->blocks.push_back({page->GetGameObject(), text, {mark}});
    }
    // Above the purchase button, which the first page speaks of.
    auto* close = UiFactory::CreateButton("TutorialCloseButton", column, "GOT IT", Anchor::Bottom, {0, 150},
                                          {320, 96}, PRIMARY);
    UiFactory::Panel(close->GetGameObject()->GetComponent<engine::Image>(), tuning.Sprites.Panel);
    if (!tuning.Sprites.Check.empty()) {
        auto* check = UiFactory::CreateImage("Icon", close->GetTransform(), Anchor::Left, {24, 0}, {40, 40},
                                             Color::white());
        check->SetRaycastTarget(false);
        UiFactory::Icon(check, tuning.Sprites.Check);
    }
    // The button fades in white, so its caption is drawn dark.
    for (auto* caption : close->GetGameObject()->GetComponentsInChildren<engine::Text>(true))
        caption->SetColor(Color(0.15f, 0.17f, 0.2f, 1));
    close->GetGameObject()->SetActive(false);
    tutorial->closeButton = close;
    return tutorial;
}

}  // namespace

TetrisHudTuning TetrisHudTuning::From(const Configs::TetrisSceneConfig& scene) {
    TetrisHudTuning tuning;
    // The built-in pages are dropped before the scene's are added: a scene with two pages shows
    // two, not six. A scene without pages keeps the built-in four.
    if (!scene.TutorialPages.empty()) {
        tuning.TutorialPages.clear();
        for (const auto& page : scene.TutorialPages) tuning.TutorialPages.push_back({page.Text, page.Sprite});
    }
    tuning.Sprites = DiceScreensTuning::From(scene).Sprites;
    return tuning;
}

std::shared_ptr<tamsel::UIsConfig> BuildTetrisScreens(const DiceScreensTuning& tuning) {
    // The stand-by card made below goes to the Tetris dice choice only; BuildDiceScreens receives
    // the tuning as it came.
    auto card = tuning.StartDiceCard;
    if (!card) {
        card = std::make_shared<Configs::CardConfig>();
        card->Type = Configs::CardType::NewDice;
        card->Title = "PICK";
        card->Description = "Fires from the start";
    }
    auto config = BuildDiceScreens(tuning);
    // The Dice game's start and dice-choice screens give way to the Tetris ones; the face upgrades stay,
    // opened from the Tetris start screen.
    auto& prefabs = config->_uiPrefabs;
    prefabs.erase(std::remove_if(prefabs.begin(), prefabs.end(),
                                 [](const engine::Prefab<tamsel::BaseUI>& prefab) {
                                     const std::type_index type = prefab.Type();
                                     return type == typeid(MainUI) || type == typeid(StartDiceUI);
                                 }),
                  prefabs.end());
    auto main = TetrisMainTemplate(tuning.Sprites);
    // The same template serves as the start screen and as an entry of the list, where it is put
    // ahead of the screens that were kept.
    config->_startUI = main;
    prefabs.insert(prefabs.begin(), {main, TetrisStartDiceTemplate(card, tuning.Sprites)});
    return config;
}

// The result holds plain pointers and does not own the two overlays.
TetrisHud BuildTetrisHud(const TetrisHudTuning& tuning) {
    TetrisHud hud;
    hud.BuyButton = BuildBuyButton(
        UiFactory::CreateCanvas("TetrisHud", tuning.HudCanvasOrder)->GetTransform(), tuning.Sprites);
    hud.Tutorial = BuildTutorial(
        UiFactory::CreateCanvas("TutorialCanvas", tuning.TutorialCanvasOrder)->GetTransform(), tuning);
    return hud;
}

}  // namespace Morvane::UI

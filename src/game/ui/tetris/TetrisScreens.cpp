#include "game/ui/tetris/TetrisScreens.h"

#include <algorithm>
#include <typeindex>

#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/Canvas.h"
#include "framework/ui/ResourceValueText.h"
#include "framework/ui/UIsConfig.h"
#include "framework/ui/UniversalText.h"
#include "game/configs/CardConfig.h"
#include "game/ui/DiceUpgradeUI.h"
#include "game/ui/MainUI.h"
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

namespace {

const Color PRIMARY{0.95f, 0.55f, 0.15f, 1};
const Color GOLD{1.0f, 0.82f, 0.25f, 1};
const Color BUY{0.2f, 0.5f, 0.3f, 1};
const Color SECONDARY{0.25f, 0.45f, 0.85f, 1};

engine::Prefab<tamsel::BaseUI> TetrisMainTemplate() {
    return engine::Prefab<tamsel::BaseUI>::Of<TetrisMainUI>("TetrisMainUI", [](Transform* parent) {
        auto* go = BuildScreenRoot("TetrisMainUI", parent, true);
        auto* tr = go->GetTransform();
        auto* coins = UiFactory::CreateLabel("Coins", tr, "0", {0, 420}, {300, 48}, 36, GOLD);
        coins->GetGameObject()->AddComponent<tamsel::UniversalText>();
        coins->GetGameObject()->AddComponent<tamsel::ResourceValueText>()->_resourceId = "coin";
        UiFactory::CreateLabel("Title", tr, "MORVANE", {0, 280}, {500, 90}, 72);
        UiFactory::CreateLabel("Subtitle", tr, "TETRIS", {0, 205}, {500, 50}, 36, GOLD);
        auto* ui = go->AddComponent<TetrisMainUI>();
        ui->_startButton =
            UiFactory::CreateButton("StartButton", tr, "START", {0, -110}, {380, 120}, PRIMARY);
        ui->_upgradesButton =
            UiFactory::CreateButton("UpgradesButton", tr, "UPGRADES", {0, -250}, {380, 96}, SECONDARY);
        return ui;
    });
}

engine::Prefab<tamsel::BaseUI> TetrisStartDiceTemplate(std::shared_ptr<Configs::CardConfig> card) {
    return engine::Prefab<tamsel::BaseUI>::Of<TetrisStartDiceUI>(
        "TetrisStartDiceUI", [card](Transform* parent) {
            return static_cast<TetrisStartDiceUI*>(BuildStartDiceScreen(
                parent, card, [](GameObject* go) { return go->AddComponent<TetrisStartDiceUI>(); },
                "It reads the column below it and fires its weapon"));
        });
}

engine::Canvas* OverlayCanvas(const char* name, int order) {
    auto* canvas = UiFactory::CreateCanvas(name, order);
    return canvas;
}

Tetris::View::UI::BuyBlockButton* BuildBuyButton(Transform* parent) {
    auto* button = UiFactory::CreateButton("BuyBlockButton", parent, "", {0, -400}, {300, 104}, BUY);
    auto* tr = button->GetTransform();
    UiFactory::CreateLabel("Caption", tr, "BUY BLOCK", {0, 22}, {280, 40}, 28);
    auto* price = UiFactory::CreateLabel("Price", tr, "0", {0, -22}, {280, 44}, 34);
    auto* buy = button->GetGameObject()->AddComponent<Tetris::View::UI::BuyBlockButton>();
    buy->button = button;
    buy->text = price;
    return buy;
}

Tetris::Tutorial* BuildTutorial(Transform* parent, const std::vector<std::string>& pages) {
    auto* root = UiFactory::CreateRect("Tutorial", parent, {0, 0}, UiFactory::REFERENCE_RESOLUTION);
    UiFactory::Stretch(root);
    auto* background = UiFactory::CreateImage("TutorialBackground", root, {0, 0}, {0, 0}, Color(0, 0, 0, 0));
    UiFactory::Stretch(background->GetGameObject()->GetRectTransform());
    auto* skip = background->GetGameObject()->AddComponent<engine::Button>();
    auto* tutorial = root->GetGameObject()->AddComponent<Tetris::Tutorial>();
    tutorial->background = background;
    tutorial->skipButton = skip;
    const float step = 150;
    const float top = step * static_cast<float>(pages.size() - 1) / 2 + 60;
    for (size_t i = 0; i < pages.size(); ++i) {
        auto* page = UiFactory::CreateRect("TutorialPage" + std::to_string(i), root,
                                           {0, top - step * static_cast<float>(i)}, {500, step - 20});
        auto* mark = UiFactory::CreateImage("Mark", page, {-220, 0}, {36, 36}, GOLD);
        mark->SetRaycastTarget(false);
        auto* text = UiFactory::CreateLabel("Text", page, pages[i], {30, 0}, {420, step - 20}, 24);
        text->SetRaycastTarget(false);
        page->GetGameObject()->SetActive(false);
        tutorial->blocks.push_back({page->GetGameObject(), text, {mark}});
    }
    auto* close =
        UiFactory::CreateButton("TutorialCloseButton", root, "GOT IT", {0, -380}, {320, 96}, PRIMARY);
    // The button fades in white, so its caption is drawn dark.
    for (auto* caption : close->GetGameObject()->GetComponentsInChildren<engine::Text>(true))
        caption->SetColor(Color(0.15f, 0.17f, 0.2f, 1));
    close->GetGameObject()->SetActive(false);
    tutorial->closeButton = close;
    return tutorial;
}

}  // namespace

std::shared_ptr<tamsel::UIsConfig> BuildTetrisScreens(const DiceScreensTuning& tuning) {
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
    auto main = TetrisMainTemplate();
    config->_startUI = main;
    prefabs.insert(prefabs.begin(), {main, TetrisStartDiceTemplate(card)});
    return config;
}

TetrisHud BuildTetrisHud(const TetrisHudTuning& tuning) {
    TetrisHud hud;
    hud.BuyButton = BuildBuyButton(OverlayCanvas("TetrisHud", tuning.HudCanvasOrder)->GetTransform());
    hud.Tutorial = BuildTutorial(OverlayCanvas("TutorialCanvas", tuning.TutorialCanvasOrder)->GetTransform(),
                                 tuning.TutorialPages);
    return hud;
}

}  // namespace Morvane::UI

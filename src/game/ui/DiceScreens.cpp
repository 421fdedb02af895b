#include "game/ui/DiceScreens.h"

#include <string>

#include "engine/core/anim/Animator.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Prefab.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/HorizontalLayoutGroup.h"
#include "engine/core/ui/ScrollSnap.h"
#include "engine/core/ui/VerticalLayoutGroup.h"
#include "framework/ui/ResourceValueText.h"
#include "framework/ui/TextWithIcon.h"
#include "framework/ui/UIsConfig.h"
#include "framework/ui/UniversalText.h"
#include "game/configs/CardConfig.h"
#include "game/ui/CardIconView.h"
#include "game/ui/CardSelectionCellView.h"
#include "game/ui/CardSelectionUI.h"
#include "game/ui/DiceEdgeButton.h"
#include "game/ui/DicePanelView.h"
#include "game/ui/DiceUIView.h"
#include "game/ui/DiceUpgradeUI.h"
#include "game/ui/FlyResourceView.h"
#include "game/ui/GameUI.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/ui/MainUI.h"
#include "game/ui/PriceButton.h"
#include "game/ui/StartDiceUI.h"
#include "game/view/UiFactory.h"

namespace Morvane::UI {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using View::UiFactory;

namespace {

const Color DIM{0.04f, 0.05f, 0.08f, 0.72f};
const Color PANEL{0.14f, 0.16f, 0.22f, 0.96f};
const Color PRIMARY{0.95f, 0.55f, 0.15f, 1};
const Color SECONDARY{0.25f, 0.45f, 0.85f, 1};
const Color NEUTRAL{0.32f, 0.34f, 0.42f, 1};
const Color GOLD{1.0f, 0.82f, 0.25f, 1};
const Color TEXT_DIM{0.80f, 0.82f, 0.88f, 1};
constexpr float SHOW_SECONDS = 0.25f;
constexpr float HIDE_SECONDS = 0.2f;
constexpr float BUTTON_HEIGHT = 96;

struct WeaponLook {
    WeaponType Type;
    const char* Name;
    Color Tint;
};

const WeaponLook WEAPON_LOOKS[] = {
    {WeaponType::Machinegun, "MACHINE GUN", {0.85f, 0.70f, 0.20f, 1}},
    {WeaponType::Saw, "SAW", {0.45f, 0.60f, 0.70f, 1}},
    {WeaponType::Laser, "LASER", {0.85f, 0.25f, 0.35f, 1}},
    {WeaponType::Rocket, "ROCKET", {0.90f, 0.45f, 0.15f, 1}},
};

engine::RectTransform* RectOf(engine::Component* c) {
    return c->GetGameObject()->GetRectTransform();
}

/// The root of a screen: stretched over its parent, with a canvas group and the show and hide
/// clips (fade and a slight zoom) played in unscaled time.
GameObject* ScreenRoot(const char* name, Transform* parent, bool dim) {
    auto* go = GameObject::CreateUI(name, parent);
    UiFactory::Stretch(go->GetRectTransform());
    go->AddComponent<engine::CanvasGroup>();
    auto* animator = go->AddComponent<engine::Animator>();
    animator->Mode = engine::Animator::UpdateMode::UnscaledTime;
    animator->AddState("idle", 0);
    animator->AddState("show", SHOW_SECONDS,
                       engine::Animator::Combine(
                           {engine::Animator::AlphaClip<engine::CanvasGroup>(0, 1),
                            engine::Animator::ScaleClip(engine::Vector3(0.96f, 0.96f, 1),
                                                        engine::Vector3::one(), engine::Ease::OutQuad)}));
    animator->AddState("hide", HIDE_SECONDS, engine::Animator::AlphaClip<engine::CanvasGroup>(1, 0));
    animator->AddTransition("", "show", "show");
    animator->AddTransition("", "hide", "hide");
    if (dim) {
        auto* bg = UiFactory::CreateImage("Background", go->GetTransform(), {0, 0}, {0, 0}, DIM);
        UiFactory::Stretch(RectOf(bg));
    }
    return go;
}

engine::Text* Label(const char* name, Transform* parent, const std::string& text, Vector2 pos, Vector2 size,
                    float fontSize, Color color = Color::white()) {
    return UiFactory::CreateLabel(name, parent, text, pos, size, fontSize, color);
}

/// A caption and a number with a coin icon, kept centred together.
tamsel::TextWithIcon* CoinText(const char* name, Transform* parent, Vector2 pos, float fontSize) {
    auto* rect = UiFactory::CreateRect(name, parent, pos, {200, fontSize * 1.3f});
    auto* group = rect->GetGameObject()->AddComponent<tamsel::TextWithIcon>();
    auto* label = Label("Value", rect, "0", {0, 0}, {120, fontSize * 1.3f}, fontSize, GOLD);
    auto* text = label->GetGameObject()->AddComponent<tamsel::UniversalText>();
    auto* icon = UiFactory::CreateImage("CoinIcon", rect, {0, 0}, {fontSize * 0.8f, fontSize * 0.8f}, GOLD);
    icon->SetRaycastTarget(false);
    group->_icon = icon;
    group->_text = text;
    group->_needCentered = true;
    group->_space = 10;
    group->_textFirst = false;
    return group;
}

/// A wallet line that follows one resource.
void ResourceCounter(const char* name, Transform* parent, const std::string& resourceId, Vector2 pos,
                     float fontSize) {
    auto* group = CoinText(name, parent, pos, fontSize);
    auto* counter = group->_text->GetGameObject()->AddComponent<tamsel::ResourceValueText>();
    counter->_resourceId = resourceId;
}

engine::Button* Button(const char* name, Transform* parent, const std::string& caption, Vector2 pos,
                       Vector2 size, Color color) {
    return UiFactory::CreateButton(name, parent, caption, pos, size, color);
}

PriceButton* BuildPriceButton(const char* name, Transform* parent, const std::string& caption, Vector2 pos,
                              Vector2 size, const std::string& resourceId) {
    auto* image = UiFactory::CreateImage(name, parent, pos, size, NEUTRAL);
    image->GetGameObject()->AddComponent<engine::Button>();
    Label("Caption", image->GetTransform(), caption, {-size.x * 0.17f, 0}, {size.x * 0.6f, size.y},
          size.y * 0.34f);
    auto* price = CoinText("Price", image->GetTransform(), {size.x * 0.3f, 0}, size.y * 0.36f);
    auto* button = image->GetGameObject()->AddComponent<PriceButton>();
    button->_resourceId = resourceId;
    button->_bgImage = image;
    button->_priceText = price;
    return button;
}

/// The six faces of a dice laid out as a cross-shaped net, `face` units per tile.
DiceUIView* BuildDiceNet(const char* name, Transform* parent, Vector2 pos, float face) {
    // (column, row) of each face in the net.
    static constexpr int NET[6][2] = {{0, 0}, {0, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, -2}};
    float step = face * 1.08f;
    auto* rect = UiFactory::CreateRect(name, parent, pos, {step * 3, step * 4});
    auto* view = rect->GetGameObject()->AddComponent<DiceUIView>();
    view->_contentTr = rect;
    for (int i = 0; i < 6; ++i) {
        Vector2 at{NET[i][0] * step, (NET[i][1] + 0.5f) * step};
        auto* tile = UiFactory::CreateImage(("Face" + std::to_string(i)).c_str(), rect, at, {face, face},
                                            Color::white());
        tile->SetRaycastTarget(false);
        auto* number = Label("Number", tile->GetTransform(), "", {0, 0}, {face, face}, face * 0.55f);
        view->_faces.emplace_back(tile);
        view->_numbers.emplace_back(number);
    }
    return view;
}

/// Backgrounds of every weapon kind, stacked; the cell shows the one of its card's kind.
std::vector<CardSelectionCellView::BgType> WeaponBackgrounds(Transform* parent, Vector2 size) {
    std::vector<CardSelectionCellView::BgType> bgs;
    for (const auto& look : WEAPON_LOOKS) {
        Color tint = look.Tint;
        tint.a = 0.35f;
        auto* bg = UiFactory::CreateImage(look.Name, parent, {0, 0}, size, tint);
        bg->SetRaycastTarget(false);
        Label("Weapon", bg->GetTransform(), look.Name, {0, -size.y / 2 + 16}, {size.x, 26}, 18, look.Tint);
        bg->GetGameObject()->SetActive(false);
        bgs.push_back({look.Type, bg->GetGameObject()});
    }
    return bgs;
}

/// One changed face on a card: [icon] old -> new.
void BuildCardIcon(Transform* parent) {
    auto* rect = UiFactory::CreateRect("CardIcon", parent, {0, 0}, {140, 56});
    auto* view = rect->GetGameObject()->AddComponent<CardIconView>();
    auto* icon = UiFactory::CreateImage("Icon", rect, {-50, 0}, {36, 36}, Color::white());
    icon->SetRaycastTarget(false);
    view->_iconImage = icon;
    view->_oldValueText = Label("Old", rect, "", {-12, 0}, {44, 50}, 30);
    Label("Arrow", rect, "->", {20, 0}, {30, 50}, 22, TEXT_DIM);
    view->_newValueText = Label("New", rect, "", {52, 0}, {50, 50}, 30, GOLD);
}

/// A card face of `size`; its button is the whole card.
CardSelectionCellView* BuildCell(const std::string& name, Transform* parent, Vector2 size) {
    bool compact = size.x < 300;
    auto* image = UiFactory::CreateImage(name, parent, {0, 0}, size, PANEL);
    auto* tr = image->GetTransform();
    image->GetGameObject()->AddComponent<engine::Button>();
    auto bgs = WeaponBackgrounds(tr, size);
    auto* cell = image->GetGameObject()->AddComponent<CardSelectionCellView>();
    cell->_bgs = bgs;
    float top = size.y / 2;
    cell->_titleText = Label("Title", tr, "", {0, top - 26}, {size.x - 16, 40}, compact ? 22 : 30);
    cell->_descriptionText =
        Label("Description", tr, "", {0, top - 62}, {size.x - 16, 30}, compact ? 15 : 20, TEXT_DIM);
    float contentY = compact ? -10 : -28;
    for (int k = 1; k <= 3; ++k) {
        auto* group =
            UiFactory::CreateRect("Icons" + std::to_string(k), tr, {0, contentY}, {size.x - 16, 64});
        auto* layout = group->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        layout->Spacing = 8;
        layout->ChildAlignment = engine::TextAnchor::MiddleCenter;
        for (int i = 0; i < k; ++i) BuildCardIcon(group);
        cell->_iconsParents.emplace_back(group->GetGameObject());
    }
    cell->_diceUI = compact ? BuildDiceNet("Dice", tr, {0, -20}, 30) : BuildDiceNet("Dice", tr, {0, -22}, 20);
    return cell;
}

engine::Prefab<tamsel::BaseUI> MainTemplate() {
    return engine::Prefab<tamsel::BaseUI>::Of<MainUI>("MainUI", [](Transform* parent) {
        auto* go = ScreenRoot("MainUI", parent, true);
        auto* tr = go->GetTransform();
        ResourceCounter("Coins", tr, "coin", {0, 420}, 36);
        Label("Title", tr, "MORVANE", {0, 280}, {500, 90}, 72);
        Label("Subtitle", tr, "DICE", {0, 205}, {500, 50}, 36, GOLD);
        auto* ui = go->AddComponent<MainUI>();
        ui->_startBtn = Button("StartButton", tr, "START", {0, -110}, {380, 120}, PRIMARY);
        ui->_upgradesBtn =
            Button("UpgradesButton", tr, "UPGRADES", {0, -250}, {380, BUTTON_HEIGHT}, SECONDARY);
        ui->_muteBtn = Button("MuteButton", tr, "", {0, -370}, {320, 84}, NEUTRAL);
        ui->_muteText = ui->_muteBtn->GetGameObject()->GetComponentInChildren<engine::Text>(true);
        return ui;
    });
}

engine::Prefab<tamsel::BaseUI> StartDiceTemplate(std::shared_ptr<Configs::CardConfig> card) {
    return engine::Prefab<tamsel::BaseUI>::Of<StartDiceUI>("StartDiceUI", [card](Transform* parent) {
        return BuildStartDiceScreen(
            parent, card, [](GameObject* go) { return go->AddComponent<StartDiceUI>(); },
            "It rolls on your grid and fires its weapon");
    });
}

engine::Prefab<tamsel::BaseUI> GameTemplate(int poolSize) {
    return engine::Prefab<tamsel::BaseUI>::Of<GameUI>("GameUI", [poolSize](Transform* parent) {
        auto* go = ScreenRoot("GameUI", parent, false);
        auto* tr = go->GetTransform();
        auto* ui = go->AddComponent<GameUI>();
        ResourceCounter("CoinInLevel", tr, "coinInLevel", {-150, 430}, 40);

        auto* bar = UiFactory::CreateImage("XpBar", tr, {240, 190}, {34, 400}, NEUTRAL);
        bar->SetRaycastTarget(false);
        auto* fill = UiFactory::CreateImage("Fill", bar->GetTransform(), {0, -200}, {34, 400}, GOLD);
        fill->SetRaycastTarget(false);
        auto* fillRect = RectOf(fill);
        fillRect->SetPivot({0.5f, 0});
        fillRect->SetAnchoredPosition({0, -200});
        Label("XpCaption", tr, "XP", {240, 410}, {80, 36}, 24, TEXT_DIM);
        auto* xp = bar->GetGameObject()->AddComponent<XpView>();
        xp->_fillRt = fillRect;
        xp->_countText = Label("XpCount", tr, "0/0", {222, -35}, {110, 36}, 24);
        ui->_xp = xp;

        auto fly = engine::Prefab<FlyResourceView>("FlyCoin", [](Transform* p) {
            auto* rect = UiFactory::CreateRect("FlyCoin", p, {0, 0}, {160, 50});
            auto* group = rect->GetGameObject()->AddComponent<engine::CanvasGroup>();
            group->SetBlocksRaycasts(false);
            auto* label = Label("Value", rect, "", {0, 0}, {160, 50}, 36, GOLD);
            auto* view = rect->GetGameObject()->AddComponent<FlyResourceView>();
            view->_valueText = label->GetGameObject()->AddComponent<tamsel::UniversalText>();
            view->_canvasGroup = group;
            return view;
        });
        ui->_flyResourcesPool = std::make_unique<PoolingSystem::Pool<FlyResourceView>>(fly, poolSize);
        return ui;
    });
}

engine::Prefab<tamsel::BaseUI> CardSelectionTemplate(const DiceScreensTuning& tuning) {
    return engine::Prefab<tamsel::BaseUI>::Of<CardSelectionUI>(
        "CardSelectionUI", [price = tuning.RerollPrice, resource = tuning.RerollResource](Transform* parent) {
            auto* go = ScreenRoot("CardSelectionUI", parent, true);
            auto* tr = go->GetTransform();
            Label("Title", tr, "LEVEL UP!", {0, 400}, {500, 70}, 56, GOLD);
            Label("Subtitle", tr, "Choose one card", {0, 345}, {500, 40}, 26, TEXT_DIM);
            ResourceCounter("Coins", tr, "coin", {0, -328}, 28);
            auto* ui = go->AddComponent<CardSelectionUI>();
            auto* list = UiFactory::CreateRect("Cards", tr, {0, 5}, {510, 590});
            auto* layout = list->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
            layout->Spacing = 14;
            layout->ChildAlignment = engine::TextAnchor::MiddleCenter;
            for (int i = 0; i < CardSelectionUI::CARDS_COUNT; ++i)
                ui->_cells.emplace_back(BuildCell("CardButton" + std::to_string(i), list, {500, 186}));
            ui->_rerollPrice = price;
            ui->_refreshBtn =
                BuildPriceButton("RerollButton", tr, "REROLL", {0, -405}, {360, BUTTON_HEIGHT}, resource);
            return ui;
        });
}

engine::Prefab<tamsel::BaseUI> LevelCompleteTemplate() {
    return engine::Prefab<tamsel::BaseUI>::Of<LevelCompleteUI>("LevelCompleteUI", [](Transform* parent) {
        auto* go = ScreenRoot("LevelCompleteUI", parent, true);
        auto* tr = go->GetTransform();
        Label("Title", tr, "LEVEL COMPLETE", {0, 350}, {520, 70}, 50, GOLD);
        Label("RewardCaption", tr, "COINS EARNED", {0, 250}, {400, 40}, 26, TEXT_DIM);
        auto* ui = go->AddComponent<LevelCompleteUI>();
        ui->_rewardText = CoinText("Reward", tr, {0, 190}, 60);
        auto* panel = UiFactory::CreateImage("NewDicePanel", tr, {0, -60}, {460, 300}, PANEL);
        panel->SetRaycastTarget(false);
        ui->_bgs = WeaponBackgrounds(panel->GetTransform(), {460, 300});
        Label("NewDiceCaption", panel->GetTransform(), "NEW DICE UNLOCKED!", {0, 120}, {440, 40}, 28);
        ui->_diceUI = BuildDiceNet("Dice", panel->GetTransform(), {0, -10}, 44);
        ui->_newDicePanel = panel->GetGameObject();
        ui->_continueBtn = Button("ContinueButton", tr, "CONTINUE", {0, -340}, {380, 120}, PRIMARY);
        return ui;
    });
}

DicePanelView* BuildDicePanel(Transform* parent, WeaponType weapon, Vector2 size,
                              const std::string& resource) {
    auto* rect =
        UiFactory::CreateRect("DicePanel" + std::to_string(static_cast<int>(weapon)), parent, {0, 0}, size);
    auto* tr = rect->GetTransform();
    auto* panel = rect->GetGameObject()->AddComponent<DicePanelView>();
    panel->_weaponType = weapon;
    panel->_titleText = Label("Title", tr, "", {0, 270}, {500, 56}, 40);
    panel->_diceView = BuildDiceNet("Dice", tr, {0, 95}, 58);
    auto* row = UiFactory::CreateRect("Edges", tr, {0, -130}, {530, 90});
    auto* layout = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->Spacing = 8;
    layout->ChildAlignment = engine::TextAnchor::MiddleCenter;
    for (int i = 0; i < 6; ++i) {
        auto* button = Button(("EdgeButton" + std::to_string(i)).c_str(), row, "", {0, 0}, {80, 84}, NEUTRAL);
        auto* edge = button->GetGameObject()->AddComponent<DiceEdgeButton>();
        edge->_numberText = button->GetGameObject()->GetComponentInChildren<engine::Text>(true);
        auto* mark = UiFactory::CreateImage("Selected", button->GetTransform(), {0, -36}, {72, 8}, GOLD);
        mark->SetRaycastTarget(false);
        mark->GetGameObject()->SetActive(false);
        edge->_selectedGO = mark->GetGameObject();
        panel->_edgeBtns.emplace_back(edge);
    }
    panel->_upgradeBtn =
        BuildPriceButton("UpgradeFaceButton", tr, "UPGRADE", {0, -250}, {380, BUTTON_HEIGHT}, resource);
    return panel;
}

engine::Prefab<tamsel::BaseUI> DiceUpgradeTemplate(const DiceScreensTuning& tuning) {
    return engine::Prefab<tamsel::BaseUI>::Of<DiceUpgradeUI>(
        "DiceUpgradeUI",
        [weapons = tuning.PanelWeapons, resource = tuning.UpgradeResource](Transform* parent) {
            auto* go = ScreenRoot("DiceUpgradeUI", parent, true);
            auto* tr = go->GetTransform();
            Label("Title", tr, "UPGRADES", {0, 420}, {500, 64}, 48);
            ResourceCounter("Coins", tr, "coin", {0, 360}, 34);
            auto* ui = go->AddComponent<DiceUpgradeUI>();
            Vector2 page{540, 640};
            auto* viewport = UiFactory::CreateImage("Pages", tr, {0, -10}, page, Color(0, 0, 0, 0));
            auto* snap = viewport->GetGameObject()->AddComponent<engine::ScrollSnap>();
            auto* content = UiFactory::CreateRect("Content", viewport->GetTransform(), {0, 0}, page);
            snap->Content = content;
            for (auto weapon : weapons)
                ui->_panels.emplace_back(BuildDicePanel(content, weapon, page, resource));
            ui->_scrollSnap = snap;
            Label("SwipeHint", tr, "< swipe for more dice >", {0, -345}, {500, 30}, 20, TEXT_DIM);
            ui->_closeBtn = Button("CloseButton", tr, "BACK", {0, -415}, {320, 88}, NEUTRAL);
            return ui;
        });
}

std::shared_ptr<Configs::CardConfig> DefaultStartCard() {
    auto card = std::make_shared<Configs::CardConfig>();
    card->Type = Configs::CardType::NewDice;
    card->Title = "PICK";
    card->Description = "Rolls from the start";
    return card;
}

}  // namespace

GameObject* BuildScreenRoot(const char* name, Transform* parent, bool dim) {
    return ScreenRoot(name, parent, dim);
}

StartDiceUI* BuildStartDiceScreen(Transform* parent, std::shared_ptr<Configs::CardConfig> card,
                                  const std::function<StartDiceUI*(GameObject*)>& addScreen,
                                  const std::string& hint) {
    auto* go = ScreenRoot("StartDiceUI", parent, true);
    auto* tr = go->GetTransform();
    Label("Title", tr, "CHOOSE YOUR DICE", {0, 380}, {520, 70}, 44);
    Label("Hint", tr, hint, {0, 330}, {520, 36}, 20, TEXT_DIM);
    auto* ui = addScreen(go);
    ui->_config = card;
    ui->_bgLine1 = UiFactory::CreateImage("BgLine1", tr, {0, 100}, {528, 300}, PANEL)->GetGameObject();
    ui->_bgLine2 = UiFactory::CreateImage("BgLine2", tr, {0, -45}, {528, 600}, PANEL)->GetGameObject();
    for (auto* line : {ui->_bgLine1.Get(), ui->_bgLine2.Get()}) {
        line->GetComponent<engine::Image>()->SetRaycastTarget(false);
        line->SetActive(false);
    }
    for (int l = 0; l < 2; ++l) {
        auto* line = UiFactory::CreateRect("Line" + std::to_string(l + 1), tr, {0, l == 0 ? 100.0f : -190.0f},
                                           {528, 280});
        auto* layout = line->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        layout->Spacing = 12;
        layout->ChildAlignment = engine::TextAnchor::MiddleCenter;
        (l == 0 ? ui->_cellsParentLine1 : ui->_cellsParentLine2) = line;
    }
    ui->_cellPrefab = engine::Prefab<CardSelectionCellView>("DiceChoice", [](Transform* p) {
        return BuildCell("DiceChoice", p, {164, 260});
    });
    return ui;
}

std::shared_ptr<tamsel::UIsConfig> BuildDiceScreens(const DiceScreensTuning& tuning) {
    auto config = std::make_shared<tamsel::UIsConfig>();
    auto main = MainTemplate();
    config->_startUI = main;
    config->_uiPrefabs = {main,
                          StartDiceTemplate(tuning.StartDiceCard ? tuning.StartDiceCard : DefaultStartCard()),
                          GameTemplate(tuning.FlyPoolSize),
                          CardSelectionTemplate(tuning),
                          LevelCompleteTemplate(),
                          DiceUpgradeTemplate(tuning)};
    return config;
}

}  // namespace Morvane::UI

/*
 * Builds the game's screens in code and gathers them in one UIsConfig, with the main screen as the
 * start. Each template wraps a function that makes a screen root, adds the screen's component and
 * widgets, and stores the widgets in the component's fields, which its methods then rely on.
 * Values from the tuning are copied into those functions, because they can run long after the
 * tuning is gone. Show animations are given to the root before the widgets exist, so they reach
 * them through a shared holder that is filled at the end.
 */
#include "game/ui/DiceScreens.h"

#include <algorithm>
#include <string>

#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Prefab.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/HorizontalLayoutGroup.h"
#include "engine/core/ui/ScrollSnap.h"
#include "engine/core/ui/VerticalLayoutGroup.h"
#include "framework/ui/TextWithIcon.h"
#include "framework/ui/UIsConfig.h"
#include "framework/ui/UniversalText.h"
#include "game/configs/CardConfig.h"
#include "game/configs/GameSceneConfig.h"
#include "game/ui/CardSelectionUI.h"
#include "game/ui/CoinBurst.h"
#include "game/ui/DiceEdgeButton.h"
#include "game/ui/DicePanelView.h"
#include "game/ui/DiceUIView.h"
#include "game/ui/DiceUpgradeUI.h"
#include "game/ui/FlyResourceView.h"
#include "game/ui/GameUI.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/ui/MainUI.h"
#include "game/ui/PauseUI.h"
#include "game/ui/PriceButton.h"
#include "game/ui/ScreenWidgets.h"
#include "game/ui/StartDiceUI.h"
#include "game/view/UiFactory.h"

namespace Morvane::UI {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using View::UiFactory;
using namespace Widgets;

namespace {

// The in-level screen's top band and experience column, in canvas units.
constexpr float HUD_BAND_HEIGHT = 96;
// Also sets how far the fly area keeps from the right edge, so a wider column narrows that area.
constexpr float XP_PANEL_WIDTH = 80;
constexpr float XP_BAR_HEIGHT = 400;
// The card screen: three cards of this size, sliding in one after another.
constexpr Vector2 CARD_SIZE{500, 200};
// Counted between cards only: three cards have two gaps.
constexpr float CARD_SPACING = 12;
constexpr float CARDS_SHOW_SECONDS = 0.5f;
constexpr float CARD_SLIDE_SECONDS = 0.28f;
// The third card starts at 2 * 0.08 = 0.16 s and lands at 0.16 + 0.28 = 0.44 s, inside the 0.5 s
// of the show. If a longer slide, a longer stagger or more cards push that past
// CARDS_SHOW_SECONDS, the last card is still short of its place when the show ends.
constexpr float CARD_SLIDE_STAGGER = 0.08f;
// More than the 500 units of a card's width, so a waiting face lies wholly clear of its own place.
constexpr float CARD_SLIDE_FROM = 620;
// The level-complete screen: its show, in which the title punches in from TITLE_PUNCH_FROM times its
// size and CONTINUE rises BUTTON_SETTLE_FROM units after a delay; the coins of the reward's burst.
constexpr float LEVEL_COMPLETE_SHOW_SECONDS = 0.6f;
constexpr float TITLE_PUNCH_SECONDS = 0.35f;
constexpr float TITLE_PUNCH_FROM = 1.6f;
// The button starts at 0.2 s, while the title is still moving until 0.35 s, and uses the remaining
// 0.4 s of the show.
constexpr float BUTTON_SETTLE_DELAY = 0.2f;
constexpr float BUTTON_SETTLE_FROM = 120;
constexpr int BURST_COINS = 14;
// A switch's row on the pause screen.
constexpr float SWITCH_HEIGHT = 72;
constexpr float BURST_COIN_SIZE = 44;

engine::RectTransform* RectOf(engine::Component* c) {
    return c->GetGameObject()->GetRectTransform();
}

// A picture that takes no presses, so it can lie over or inside a button or a page without
// standing in the way of the widget under it.
engine::Image* Decoration(const char* name, Transform* parent, Anchor at, Vector2 offset, Vector2 size,
                          Color color) {
    auto* image = UiFactory::CreateImage(name, parent, at, offset, size, color);
    image->SetRaycastTarget(false);
    return image;
}

/// A button's picture: `sprite` on a child of the button, white so the picture shows its own colours.
engine::Image* ButtonIcon(engine::Button* button, Vector2 offset, float size, const std::string& sprite) {
    auto* icon =
        Decoration("Icon", button->GetTransform(), Anchor::Center, offset, {size, size}, Color::white());
    UiFactory::Icon(icon, sprite);
    return icon;
}

engine::Prefab<tamsel::BaseUI> MainTemplate(const ScreenSprites& sprites) {
    return engine::Prefab<tamsel::BaseUI>::Of<MainUI>("MainUI", [sprites](Transform* parent) {
        auto screen = ScreenRoot("MainUI", parent, true);
        BuildWalletCounter(screen.Safe, "coin", sprites);
        BuildTitle(screen.Column, "DICE");
        auto* ui = screen.Root->AddComponent<MainUI>();
        auto* stack = BuildButtonStack(screen.Column);
        MainUI::Parts parts;
        parts.startBtn = BuildStartButton(stack, sprites);
        parts.upgradesBtn = BuildUpgradesButton(stack, sprites);
        parts.muteBtn = PanelButton("MuteButton", stack, "", Anchor::Center, {}, {320, 84}, NEUTRAL, sprites);
        parts.muteText = parts.muteBtn->GetGameObject()->GetComponentInChildren<engine::Text>(true);
        // Moves the label's left side in, to make room for the icon that sits at the left of the
        // button.
        RectOf(parts.muteText.Get())->SetOffsetMin({56, 0});
        parts.muteIcon = ButtonIcon(parts.muteBtn.Get(), {-118, 0}, 40, sprites.SoundOn);
        parts.soundOnSprite = sprites.SoundOn;
        parts.soundOffSprite = sprites.SoundOff;
        ui->Setup(std::move(parts));
        // Runs after the last button is in, so the stack is laid out with all three.
        stack->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>()->Layout();
        return ui;
    });
}

engine::Prefab<tamsel::BaseUI> StartDiceTemplate(std::shared_ptr<Configs::CardConfig> card,
                                                 const ScreenSprites& sprites) {
    return engine::Prefab<tamsel::BaseUI>::Of<StartDiceUI>("StartDiceUI", [card, sprites](Transform* parent) {
        return BuildStartDiceScreen(
            parent, card, [](GameObject* go) { return go->AddComponent<StartDiceUI>(); },
            "It rolls on your grid and fires its weapon", sprites);
    });
}

/// The experience column at the right edge: caption, bar and count on a backing.
XpView* BuildXpPanel(Transform* safe, const ScreenSprites& sprites) {
    // The extra 100 units hold the texts: the bar begins 42 below the top, which leaves 58 under
    // it, and the count takes 34 of those, 10 above the bottom edge. That keeps 14 units between
    // count and bar.
    float height = XP_BAR_HEIGHT + 100;
    auto* panel = Decoration("XpPanel", safe, Anchor::TopRight, {-MARGIN / 2, -HUD_BAND_HEIGHT - 10},
                             {XP_PANEL_WIDTH, height}, HUD_BACKING);
    UiFactory::Panel(panel, sprites.Panel);
    auto* tr = panel->GetTransform();
    auto* caption = IconText("XpCaption", tr, Anchor::Top, {0, -6}, 22, sprites.Xp, TEXT_DIM);
    caption->Text()->SetValue("XP");
    caption->Refresh();
    auto* bar = Decoration("XpBar", tr, Anchor::Top, {0, -42}, {34, XP_BAR_HEIGHT}, NEUTRAL);
    // As large as the bar and anchored to its bottom edge, so a smaller height leaves the gap at
    // the top.
    auto* fill = Decoration("Fill", bar->GetTransform(), Anchor::Bottom, {0, 0}, {34, XP_BAR_HEIGHT}, GOLD);
    auto* xp = bar->GetGameObject()->AddComponent<XpView>();
    xp->_fillRt = RectOf(fill);
    xp->_countText = FitLabel("XpCount", tr, "0/0", Anchor::Bottom, {0, 10}, {XP_PANEL_WIDTH - 8, 34}, 22);
    return xp;
}

engine::Prefab<tamsel::BaseUI> GameTemplate(int poolSize, const ScreenSprites& sprites) {
    return engine::Prefab<tamsel::BaseUI>::Of<GameUI>("GameUI", [poolSize, sprites](Transform* parent) {
        // This template alone asks for no dimming, as play goes on behind its counters.
        auto screen = ScreenRoot("GameUI", parent, false);
        auto* safe = screen.Safe;
        auto* ui = screen.Root->AddComponent<GameUI>();
        // Keeps the counters legible over the wall and the sky.
        auto* band = UiFactory::CreateBand("HudBacking", safe, true, 0, HUD_BAND_HEIGHT);
        band->GetGameObject()->AddComponent<engine::Image>()->SetColor(HUD_BACKING);
        band->GetGameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
        ResourceCounter("CoinInLevel", safe, "coinInLevel", Anchor::TopLeft, {MARGIN, -20}, 40, sprites);

        auto* level = IconText("Level", safe, Anchor::Top, {0, -10}, 28, sprites.Level, Color::white());
        // GameUI keeps the plain engine::Text, so it is taken from the object that carries the
        // tag's own text component.
        ui->_levelText = level->Text()->GetGameObject()->GetComponent<engine::Text>();
        ui->_wallsText = FitLabel("WallsLeft", safe, "", Anchor::Top, {0, -52}, {220, 30}, 20, TEXT_DIM);

        // 12 units from the top with a height of 72 leaves 12 below, which centres the button in
        // the band of 96.
        ui->_pauseBtn = PanelButton("PauseButton", safe, "", Anchor::TopRight, {-MARGIN / 2, -12}, {72, 72},
                                    NEUTRAL, sprites);
        ButtonIcon(ui->_pauseBtn.Get(), {0, 0}, 40, sprites.Pause);
        ui->_xp = BuildXpPanel(safe, sprites);

        // Below the band and beside the experience column.
        auto* area = GameObject::CreateUI("FlyArea", safe)->GetRectTransform();
        UiFactory::Stretch(area);
        area->SetOffsetMin({10, 10});
        // The experience panel stands MARGIN / 2 in from the edge, so an inset of its width plus a
        // whole MARGIN leaves another MARGIN / 2 free beside it. From the top the inset is 96 + 10
        // = 106, level with the top of that panel.
        area->SetOffsetMax({-(XP_PANEL_WIDTH + MARGIN), -(HUD_BAND_HEIGHT + 10)});
        ui->_flyArea = area;

        auto fly = engine::Prefab<FlyResourceView>("FlyCoin", [](Transform* p) {
            auto* rect = UiFactory::CreateRect("FlyCoin", p, {0, 0}, {160, 50});
            auto* group = rect->GetGameObject()->AddComponent<engine::CanvasGroup>();
            // These labels fly over the playing field, so they must let presses through.
            group->SetBlocksRaycasts(false);
            auto* label = FitLabel("Value", rect, "", Anchor::Center, {0, 0}, {160, 50}, 36, GOLD);
            auto* view = rect->GetGameObject()->AddComponent<FlyResourceView>();
            view->_valueText = label->GetGameObject()->AddComponent<tamsel::UniversalText>();
            view->_canvasGroup = group;
            return view;
        });
        // Each screen instance owns its own pool, made from the prefab above with the size given
        // by the tuning.
        ui->_flyResourcesPool = std::make_unique<PoolingSystem::Pool<FlyResourceView>>(fly, poolSize);
        return ui;
    });
}

/// Each card's face slides in from the right, one after another, over the screen's show.
engine::Animator::ClipFunction CardsFlyIn(std::vector<engine::Ref<CardSelectionCellView>> cells) {
    // The cells are captured as a copy of their references, and a cell or face that is gone is
    // passed over.
    return [cells](GameObject&, float t) {
        float seconds = t * CARDS_SHOW_SECONDS;
        for (size_t i = 0; i < cells.size(); ++i) {
            auto* cell = cells[i].Get();
            auto* face = cell ? cell->_face.Get() : nullptr;
            if (!face) continue;
            // Each card runs on its own clock, which starts a stagger later than the one before.
            // For the second card at 0.22 s: (0.22 - 0.08) / 0.28 = 0.5, OutQuad makes that 0.75,
            // and the face stands 620 * 0.25 = 155 units to the right of its place. The clamp
            // holds a card at the full distance before its turn and at zero after it has landed.
            float local = std::clamp(
                (seconds - CARD_SLIDE_STAGGER * static_cast<float>(i)) / CARD_SLIDE_SECONDS, 0.0f, 1.0f);
            face->SetAnchoredPosition(
                {CARD_SLIDE_FROM * (1 - engine::EvaluateEase(engine::Ease::OutQuad, local)), 0});
        }
    };
}

engine::Prefab<tamsel::BaseUI> CardSelectionTemplate(const DiceScreensTuning& tuning) {
    return engine::Prefab<tamsel::BaseUI>::Of<CardSelectionUI>(
        "CardSelectionUI", [price = tuning.RerollPrice, resource = tuning.RerollResource,
                            sprites = tuning.Sprites](Transform* parent) {
            // The root wants its show clip now, but the cells are built under that root. Both
            // sides share this vector: it is empty at first and receives the cells once they
            // exist.
            auto cells = std::make_shared<std::vector<engine::Ref<CardSelectionCellView>>>();
            auto screen = ScreenRoot("CardSelectionUI", parent, true, CARDS_SHOW_SECONDS,
                                     [cells](GameObject& object, float t) {
                                         // Without cells there is nothing to move yet, so the call
                                         // does nothing.
                                         if (!cells->empty()) CardsFlyIn (*cells)(object, t);
                                     });
            auto* column = screen.Column;
            FitLabel("Title", column, "LEVEL UP!", Anchor::Top, {0, -30}, {500, 70}, 56, GOLD);
            FitLabel("Subtitle", column, "Choose one card", Anchor::Top, {0, -100}, {500, 40}, 26, TEXT_DIM);
            auto* ui = screen.Root->AddComponent<CardSelectionUI>();
            // 200 * 3 + 12 * 2 = 624 units, just the room the cards and their gaps need.
            float listHeight = CARD_SIZE.y * CardSelectionUI::CARDS_COUNT +
                               CARD_SPACING * (CardSelectionUI::CARDS_COUNT - 1);
            auto* list = UiFactory::CreateRect("Cards", column, {0, 16}, {CARD_SIZE.x + 10, listHeight});
            auto* layout = list->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
            layout->Spacing = CARD_SPACING;
            layout->ChildAlignment = engine::TextAnchor::MiddleCenter;
            // The number of cells must equal the number of cards asked of the level:
            // CardSelectionUI::Bind refuses a hand of another size, and the screen then has
            // nothing to show. Using CARDS_COUNT for both keeps them equal.
            for (int i = 0; i < CardSelectionUI::CARDS_COUNT; ++i)
                ui->_cells.emplace_back(
                    BuildCell("CardButton" + std::to_string(i), list, CARD_SIZE, sprites));
            layout->Layout();
            *cells = ui->_cells;
            // What the reroll pays from, shown above it.
            auto* wallet = UiFactory::CreateRect("Wallet", column, Anchor::Bottom, {0, 132}, {300, 40});
            auto* caption =
                FitLabel("Caption", wallet, "YOU HAVE", Anchor::Left, {0, 0}, {140, 32}, 20, TEXT_DIM);
            caption->SetAlignment(engine::TextAnchor::MiddleRight);
            ResourceCounter("Coins", wallet, resource, Anchor::Left, {152, 0}, 28, sprites);
            // Replaces the default REROLL_PRICE. CardSelectionUI::Awake passes the price on to the
            // button's Init, so both fields must be set by the time it runs.
            ui->_rerollPrice = price;
            ui->_refreshBtn = BuildPriceButton("RerollButton", column, "REROLL", Anchor::Bottom, {0, 24},
                                               {360, BUTTON_HEIGHT}, resource, sprites);
            return ui;
        });
}

/// The level-complete screen's parts that move while it shows.
struct LevelCompleteMotion {
    // Both references are empty when the clip is made and are set once the widgets are built;
    // until then the clip leaves that part alone.
    engine::Ref<engine::RectTransform> Title;
    engine::Ref<engine::RectTransform> Button;
    // The button's resting place. Every frame of the rise is an offset from it, so the frames do
    // not add up and the button ends exactly here.
    Vector2 ButtonAt;
};

/// The title punches in from large, and CONTINUE rises from below and settles, over the screen's show.
engine::Animator::ClipFunction LevelCompleteShow(std::shared_ptr<LevelCompleteMotion> motion) {
    return [motion](GameObject&, float t) {
        float seconds = t * LEVEL_COMPLETE_SHOW_SECONDS;
        if (auto* title = motion->Title.Get()) {
            // Runs from 0 to 1 within the first 0.35 s and is held at 1 after that. OutBack goes a
            // little past 1 on the way, so the title shrinks slightly below its size before it
            // settles: a punch of 1.1 gives 1.6 - 0.6 * 1.1 = 0.94.
            float punch =
                engine::EvaluateEase(engine::Ease::OutBack, std::min(1.0f, seconds / TITLE_PUNCH_SECONDS));
            float scale = TITLE_PUNCH_FROM + (1 - TITLE_PUNCH_FROM) * punch;
            title->SetLocalScale({scale, scale, 1});
        }
        if (auto* button = motion->Button.Get()) {
            // Stays 0 through the delay, then covers the rest of the show: at 0.4 s it is 0.2 /
            // 0.4 = 0.5.
            float local = std::clamp(
                (seconds - BUTTON_SETTLE_DELAY) / (LEVEL_COMPLETE_SHOW_SECONDS - BUTTON_SETTLE_DELAY), 0.0f,
                1.0f);
            float rise = engine::EvaluateEase(engine::Ease::OutBack, local);
            // At rise 0 the button is 120 units below its place and at 1 it is on it. The
            // overshoot lifts it above for a moment; a rise of 1.1 puts it 12 units too high.
            button->SetAnchoredPosition(motion->ButtonAt - Vector2{0, BUTTON_SETTLE_FROM * (1 - rise)});
        }
    };
}

/// Coin pictures around the reward, for its burst.
CoinBurst* BuildCoinBurst(Transform* parent, Vector2 offset, const ScreenSprites& sprites) {
    // The holder has no size: it only marks the point the coins fly from, since CoinBurst places
    // them relative to its centre.
    auto* rect = UiFactory::CreateRect("CoinBurst", parent, Anchor::Top, offset, {0, 0});
    auto* burst = rect->GetGameObject()->AddComponent<CoinBurst>();
    for (int i = 0; i < BURST_COINS; ++i) {
        auto* coin = Decoration(("Coin" + std::to_string(i)).c_str(), rect, Anchor::Center, {0, 0},
                                {BURST_COIN_SIZE, BURST_COIN_SIZE}, GOLD);
        UiFactory::Icon(coin, sprites.Coin);
        // Hidden until CoinBurst::Play turns the coins on; otherwise they would all lie on top of
        // each other at the centre.
        coin->GetGameObject()->SetActive(false);
        burst->_coins.emplace_back(coin);
    }
    return burst;
}

engine::Prefab<tamsel::BaseUI> LevelCompleteTemplate(const ScreenSprites& sprites) {
    return engine::Prefab<tamsel::BaseUI>::Of<LevelCompleteUI>("LevelCompleteUI", [sprites](
                                                                                      Transform* parent) {
        // Shared between the clip, which reads it on each frame, and this function, which fills it
        // after the title and the button have been built.
        auto motion = std::make_shared<LevelCompleteMotion>();
        auto screen = ScreenRoot("LevelCompleteUI", parent, true, LEVEL_COMPLETE_SHOW_SECONDS,
                                 LevelCompleteShow(motion));
        auto* column = screen.Column;
        auto* ui = screen.Root->AddComponent<LevelCompleteUI>();
        // Out of the reward, behind every text.
        ui->_burst = BuildCoinBurst(column, {0, -225}, sprites);
        motion->Title =
            RectOf(FitLabel("Title", column, "LEVEL COMPLETE", Anchor::Top, {0, -50}, {520, 70}, 50, GOLD));
        FitLabel("RewardCaption", column, "COINS EARNED", Anchor::Top, {0, -140}, {400, 40}, 26, TEXT_DIM);
        ui->_rewardText = CoinText("Reward", column, Anchor::Top, {0, -186}, 60, sprites);
        // The panel and the weapon backgrounds inside it take the same size, so whichever
        // background is shown covers the panel fully.
        Vector2 size{460, 300};
        auto* panel = Decoration("NewDicePanel", column, Anchor::Center, {0, -40}, size, PANEL);
        UiFactory::Panel(panel, sprites.Panel);
        auto* tr = panel->GetTransform();
        ui->_bgs = WeaponBackgrounds(tr, size, sprites);
        FitLabel("NewDiceCaption", tr, "NEW DICE UNLOCKED!", Anchor::Top, {0, -10}, {440, 36}, 28);
        ui->_diceTag = IconText("DiceName", tr, Anchor::Top, {0, -52}, 30, "", GOLD, 1.2f);
        ui->_diceUI = BuildDiceNet("Dice", tr, {0, -44}, 40);
        ui->_newDicePanel = panel->GetGameObject();
        ui->_continueBtn = PanelButton("ContinueButton", column, "CONTINUE", Anchor::Bottom, {0, 40},
                                       {380, 120}, PRIMARY, sprites);
        motion->Button = RectOf(ui->_continueBtn.Get());
        // Read straight after the button is built, before the clip has moved it. Read later, it
        // could catch the button in the middle of its rise.
        motion->ButtonAt = motion->Button->AnchoredPosition();
        return ui;
    });
}

// Makes one page of the upgrade screen as an empty form; DicePanelView::Init fills it from a dice
// record later. Widgets are added from back to front: first the backing, then the weapon
// backgrounds, then what has to be seen on top of them.
DicePanelView* BuildDicePanel(Transform* parent, WeaponType weapon, float height, const std::string& resource,
                              const ScreenSprites& sprites) {
    auto* rect = UiFactory::CreateRect("DicePanel" + std::to_string(static_cast<int>(weapon)), parent, {0, 0},
                                       {UiFactory::REFERENCE_RESOLUTION.x, height});
    auto* tr = rect->GetTransform();
    auto* panel = rect->GetGameObject()->AddComponent<DicePanelView>();
    panel->_weaponType = weapon;
    // Six units narrower than the page, which leaves 3 bare on each side and so a thin gap between
    // the panels of neighbouring pages.
    Vector2 backing{UiFactory::REFERENCE_RESOLUTION.x - 6, height};
    UiFactory::Panel(Decoration("Backing", tr, Anchor::Center, {0, 0}, backing, PANEL), sprites.Panel);
    panel->_bgs = WeaponBackgrounds(tr, backing, sprites);
    // The page sets no _titleText: the name goes into this tag, and DicePanelView::Init skips the
    // field that is empty.
    panel->_titleTag = IconText("Title", tr, Anchor::Top, {0, -6}, 40, "", Color::white(), 1.1f);
    panel->_diceView = BuildDiceNet("Dice", tr, {0, 110}, 58);
    // Six buttons of 80 and five gaps of 8 take 520 of the 530 units. A larger button or gap needs
    // a wider row.
    auto* row = UiFactory::CreateRect("Edges", tr, {0, -105}, {530, 90});
    auto* layout = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->Spacing = 8;
    layout->ChildAlignment = engine::TextAnchor::MiddleCenter;
    // One button for each face of a six-sided dice. For a dice with fewer faces,
    // DicePanelView::Init hides the buttons left over.
    for (int i = 0; i < 6; ++i) {
        auto* button = PanelButton(("EdgeButton" + std::to_string(i)).c_str(), row, "", Anchor::Center,
                                   {0, 0}, {80, 84}, NEUTRAL, sprites);
        auto* edge = button->GetGameObject()->AddComponent<DiceEdgeButton>();
        // The label that came with the button, made empty here; DiceEdgeButton::Init writes the
        // face's number into it.
        edge->_numberText = button->GetGameObject()->GetComponentInChildren<engine::Text>(true);
        auto* mark = Decoration("Selected", button->GetTransform(), Anchor::Bottom, {0, 4}, {64, 8}, GOLD);
        // Off until DiceEdgeButton::RefreshSelected finds that this button's face is the selected
        // one.
        mark->GetGameObject()->SetActive(false);
        edge->_selectedGO = mark->GetGameObject();
        panel->_edgeBtns.emplace_back(edge);
    }
    layout->Layout();
    panel->_nextText = FitLabel("Next", tr, "", Anchor::Center, {0, -185}, {300, 40}, 30, GOLD);
    panel->_upgradeBtn = BuildPriceButton("UpgradeFaceButton", tr, "UPGRADE", Anchor::Center, {0, -258},
                                          {380, BUTTON_HEIGHT}, resource, sprites, sprites.Arrow);
    return panel;
}

engine::Prefab<tamsel::BaseUI> DiceUpgradeTemplate(const DiceScreensTuning& tuning) {
    return engine::Prefab<tamsel::BaseUI>::Of<DiceUpgradeUI>("DiceUpgradeUI", [weapons = tuning.PanelWeapons,
                                                                               resource =
                                                                                   tuning.UpgradeResource,
                                                                               sprites = tuning.Sprites](
                                                                                  Transform* parent) {
        auto screen = ScreenRoot("DiceUpgradeUI", parent, true);
        auto* column = screen.Column;
        FitLabel("Title", column, "UPGRADES", Anchor::Top, {0, -24}, {500, 64}, 48);
        ResourceCounter("Coins", column, resource, Anchor::Top, {0, -90}, 34, sprites);
        auto* ui = screen.Root->AddComponent<DiceUpgradeUI>();
        ui->_nextDiceTag = IconText("NextDice", column, Anchor::Top, {0, -138}, 20, sprites.Lock, TEXT_DIM);
        // The pages run across the whole safe width, so the next one comes in from the screen's edge.
        constexpr float PAGE_HEIGHT = 620;
        auto* viewport = UiFactory::CreateBand("Pages", screen.Safe, true, 0, PAGE_HEIGHT);
        // Anchored to the left and right edges at half height, so the viewport is as wide as the
        // safe area while its height stays PAGE_HEIGHT. The pivot goes to the centre as well, so
        // the position below counts from the middle of the area.
        viewport->SetAnchors({0, 0.5f}, {1, 0.5f});
        viewport->SetPivot({0.5f, 0.5f});
        viewport->SetAnchoredPosition({0, -5});
        // Wholly transparent, so nothing is drawn, yet it gives the viewport a surface for a press
        // or swipe that begins between the buttons.
        viewport->GetGameObject()->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
        auto* snap = viewport->GetGameObject()->AddComponent<engine::ScrollSnap>();
        auto* content = UiFactory::CreateRect("Content", viewport, {0, 0},
                                              {UiFactory::REFERENCE_RESOLUTION.x, PAGE_HEIGHT});
        snap->Content = content;
        // The pages follow the order of PanelWeapons, one for each entry, and share the resource
        // that the counter above shows.
        for (auto weapon : weapons)
            ui->_panels.emplace_back(BuildDicePanel(content, weapon, PAGE_HEIGHT, resource, sprites));
        ui->_scrollSnap = snap;
        ui->_swipeHint = FitLabel("SwipeHint", column, "< swipe for more dice >", Anchor::Bottom, {0, 126},
                                  {500, 30}, 20, TEXT_DIM)
                             ->GetGameObject();
        ui->_closeBtn =
            PanelButton("CloseButton", column, "BACK", Anchor::Bottom, {0, 24}, {320, 88}, NEUTRAL, sprites);
        return ui;
    });
}

engine::Prefab<tamsel::BaseUI> PauseTemplate(const ScreenSprites& sprites) {
    return engine::Prefab<tamsel::BaseUI>::Of<PauseUI>("PauseUI", [sprites](Transform* parent) {
        auto screen = ScreenRoot("PauseUI", parent, true);
        auto* panel = Decoration("Panel", screen.Column, Anchor::Center, {0, 0}, {440, 720}, PANEL);
        UiFactory::Panel(panel, sprites.Panel);
        auto* tr = panel->GetTransform();
        FitLabel("Title", tr, "PAUSED", Anchor::Top, {0, -24}, {400, 64}, 48, GOLD);
        auto* ui = screen.Root->AddComponent<PauseUI>();
        ui->_resumeBtn =
            PanelButton("ResumeButton", tr, "RESUME", Anchor::Top, {0, -104}, {360, 96}, PRIMARY, sprites);
        using Kind = PlayerSwitches::Kind;
        // The order here is the order of the rows on the screen, from top to bottom.
        const std::pair<Kind, const char*> switches[] = {{Kind::Sound, "SoundButton"},
                                                         {Kind::Vibration, "VibrationButton"},
                                                         {Kind::CameraShake, "CameraShakeButton"},
                                                         {Kind::Shadows, "ShadowsButton"}};
        // RESUME ends at 104 + 96 = 200 below the panel's top, so the first row starts 20 under
        // it.
        float top = -220;
        for (const auto& [kind, name] : switches) {
            auto* button =
                PanelButton(name, tr, "", Anchor::Top, {0, top}, {360, SWITCH_HEIGHT}, NEUTRAL, sprites);
            ui->_switches.push_back(
                {kind, button, button->GetGameObject()->GetComponentInChildren<engine::Text>(true)});
            // The sound row alone has a picture; it is kept apart from the switches, together with
            // the sprites for on and off.
            if (kind == Kind::Sound) ui->_soundIcon = ButtonIcon(button, {-140, 0}, 36, sprites.SoundOn);
            // Each row takes 72 + 12 = 84 units, so after four rows top is -220 - 336 = -556.
            // LEAVE LEVEL then runs from 564 to 644, and the hint begins at 720 - 14 - 48 = 658. A
            // fifth row would push that button past the panel's bottom, so the panel must grow
            // with the list.
            top -= SWITCH_HEIGHT + 12;
        }
        ui->_soundOnSprite = sprites.SoundOn;
        ui->_soundOffSprite = sprites.SoundOff;
        ui->_homeBtn = PanelButton("HomeButton", tr, "LEAVE LEVEL", Anchor::Top, {0, top - 8}, {360, 80},
                                   NEUTRAL, sprites);
        FitLabel("HomeHint", tr, "Back to the start screen; this level's coins are lost", Anchor::Bottom,
                 {0, 14}, {400, 48}, 18, TEXT_DIM, true);
        return ui;
    });
}

// Stands in when the tuning brings no start card, so the start screen has a card configuration in
// either case.
std::shared_ptr<Configs::CardConfig> DefaultStartCard() {
    auto card = std::make_shared<Configs::CardConfig>();
    card->Type = Configs::CardType::NewDice;
    card->Title = "PICK";
    card->Description = "Rolls from the start";
    return card;
}

}  // namespace

// Takes the reroll price, the pool size and the sprites from the scene. The resources, the panel
// weapons and the start card keep the defaults of the struct until the caller sets them.
DiceScreensTuning DiceScreensTuning::From(const Configs::GameSceneConfig& scene) {
    DiceScreensTuning tuning;
    tuning.RerollPrice = scene.RerollPrice;
    tuning.FlyPoolSize = scene.FlyPoolSize;
    // Filled by position, not by name: the values must stand in the order of the members of
    // ScreenSprites. Two sprites swapped here would still compile and show up as wrong pictures.
    tuning.Sprites = {scene.CoinSprite,    scene.XpSprite,       scene.LevelSprite, scene.LockSprite,
                      scene.SoundOnSprite, scene.SoundOffSprite, scene.PauseSprite, scene.ArrowSprite,
                      scene.CheckSprite,   scene.PanelSprite};
    return tuning;
}

// Gives callers elsewhere the same root as the templates here, with the show length and clip left
// at their defaults.
ScreenParts BuildScreenRoot(const char* name, Transform* parent, bool dim) {
    return ScreenRoot(name, parent, dim);
}

// The buttons gather at the bottom of the stack. The layout is not run here, because the stack is
// still empty; the caller does that after adding its buttons, as MainTemplate does.
Transform* BuildButtonStack(Transform* column) {
    auto* stack = UiFactory::CreateRect("Buttons", column, Anchor::Bottom, {0, 40}, {500, 420});
    auto* layout = stack->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->Spacing = 20;
    layout->ChildAlignment = engine::TextAnchor::LowerCenter;
    return stack;
}

engine::Button* BuildStartButton(Transform* stack, const ScreenSprites& sprites) {
    // The offset is left at zero, because the stack's layout decides where the button goes.
    return PanelButton("StartButton", stack, "START", Anchor::Center, {}, {380, 120}, PRIMARY, sprites);
}

engine::Button* BuildUpgradesButton(Transform* stack, const ScreenSprites& sprites) {
    return PanelButton("UpgradesButton", stack, "UPGRADES", Anchor::Center, {}, {380, BUTTON_HEIGHT},
                       SECONDARY, sprites);
}

void BuildWalletCounter(Transform* safe, const std::string& resourceId, const ScreenSprites& sprites) {
    ResourceCounter("Coins", safe, resourceId, Anchor::TopLeft, {MARGIN, -MARGIN}, 36, sprites);
}

// The title ends at 170 + 90 = 260 below the top, so the subtitle at 262 sits directly under it.
void BuildTitle(Transform* column, const std::string& subtitle) {
    FitLabel("Title", column, "MORVANE", Anchor::Top, {0, -170}, {500, 90}, 72);
    FitLabel("Subtitle", column, subtitle, Anchor::Top, {0, -262}, {500, 50}, 36, GOLD);
}

// Builds the start choice for any screen class derived from StartDiceUI: the caller's function
// adds the component to the root and returns it, and the fields are filled through the base type.
// That function must not return null, as the result is used at once.
StartDiceUI* BuildStartDiceScreen(Transform* parent, std::shared_ptr<Configs::CardConfig> card,
                                  const std::function<StartDiceUI*(GameObject*)>& addScreen,
                                  const std::string& hint, const ScreenSprites& sprites) {
    auto screen = ScreenRoot("StartDiceUI", parent, true);
    auto* column = screen.Column;
    FitLabel("Title", column, "CHOOSE YOUR DICE", Anchor::Top, {0, -50}, {520, 70}, 44);
    FitLabel("Hint", column, hint, Anchor::Top, {0, -118}, {500, 56}, 22, TEXT_DIM, true);
    auto* ui = addScreen(screen.Root);
    ui->_config = card;
    // The two backings are alternatives. The first spans 250 to -50 and covers the upper row alone
    // (240 to -40); the second spans 255 to -345 and covers both rows, the lower one lying between
    // -50 and -330. Both start hidden, and they are made before the rows so that they lie behind
    // the cells.
    auto* line1 = Decoration("BgLine1", column, Anchor::Center, {0, 100}, {528, 300}, PANEL);
    auto* line2 = Decoration("BgLine2", column, Anchor::Center, {0, -45}, {528, 600}, PANEL);
    for (auto* line : {line1, line2}) {
        UiFactory::Panel(line, sprites.Panel);
        line->GetGameObject()->SetActive(false);
    }
    ui->_bgLine1 = line1->GetGameObject();
    ui->_bgLine2 = line2->GetGameObject();
    for (int l = 0; l < 2; ++l) {
        auto* line = UiFactory::CreateRect("Line" + std::to_string(l + 1), column,
                                           {0, l == 0 ? 100.0f : -190.0f}, {528, 280});
        auto* layout = line->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        // Three cells of 164 with two gaps of 12 take 516 of the row's 528 units; a fourth would
        // not fit.
        layout->Spacing = 12;
        layout->ChildAlignment = engine::TextAnchor::MiddleCenter;
        (l == 0 ? ui->_cellsParentLine1 : ui->_cellsParentLine2) = line;
    }
    // The rows stay empty here. The screen gets a prefab instead of finished cells, so their
    // number is not fixed by the template.
    ui->_cellPrefab = engine::Prefab<CardSelectionCellView>("DiceChoice", [sprites](Transform* p) {
        return BuildCell("DiceChoice", p, {164, 260}, sprites);
    });
    return ui;
}

// Puts one prefab per screen into the configuration. Screens are looked up by their class, as
// CardSelectionUI does with GameUI before it returns to the level, so a class left out of the list
// cannot be opened that way.
std::shared_ptr<tamsel::UIsConfig> BuildDiceScreens(const DiceScreensTuning& tuning) {
    auto config = std::make_shared<tamsel::UIsConfig>();
    const auto& sprites = tuning.Sprites;
    // Made once and used twice, so the start screen and the entry in the list come from the same
    // prefab.
    auto main = MainTemplate(sprites);
    config->_startUI = main;
    config->_uiPrefabs = {
        main,
        StartDiceTemplate(tuning.StartDiceCard ? tuning.StartDiceCard : DefaultStartCard(), sprites),
        GameTemplate(tuning.FlyPoolSize, sprites),
        CardSelectionTemplate(tuning),
        LevelCompleteTemplate(sprites),
        DiceUpgradeTemplate(tuning),
        PauseTemplate(sprites)};
    return config;
}

}  // namespace Morvane::UI

/*
 * Builds the shared pieces of the game's screens in code: animated roots, fitted labels, icon and
 * price lines, dice layouts and whole cards. The larger builders are made of the smaller ones: a
 * card takes its weapon backgrounds, labels, dice and icon rows from the functions above it, and a
 * price button takes its coin line from CoinText. Each function creates its objects under the
 * given parent and returns a pointer to what the caller fills in later, so most texts start empty
 * or at zero. Sizes inside a piece are mostly derived from its font, face or button size, so it
 * scales as a whole.
 */
#include "game/ui/ScreenWidgets.h"

#include <algorithm>
#include <string>

#include "engine/core/scene/GameObject.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/HorizontalLayoutGroup.h"
#include "framework/ui/ResourceValueText.h"
#include "framework/ui/TextWithIcon.h"
#include "framework/ui/UniversalText.h"
#include "game/ui/CardIconView.h"
#include "game/ui/DiceUIView.h"
#include "game/ui/PriceButton.h"

namespace Morvane::UI::Widgets {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using View::UiFactory;

namespace {

struct WeaponBackground {
    WeaponType Type;
    const char* Name;  // the object's name; what the player reads comes from the dice's content
};

// Their colours come from the weapons' content when one shows (CardSelectionCellView::ShowBackground).
const WeaponBackground WEAPON_BACKGROUNDS[] = {
    {WeaponType::Machinegun, "MachinegunBg"},
    {WeaponType::Saw, "SawBg"},
    {WeaponType::Laser, "LaserBg"},
    {WeaponType::Rocket, "RocketBg"},
};

engine::RectTransform* RectOf(engine::Component* c) {
    return c->GetGameObject()->GetRectTransform();
}

// A picture that is only looked at: with raycasts off, a press on it goes to the control it
// decorates instead of stopping here.
engine::Image* Decoration(const char* name, Transform* parent, Vector2 pos, Vector2 size, Color color) {
    auto* image = UiFactory::CreateImage(name, parent, pos, size, color);
    image->SetRaycastTarget(false);
    return image;
}

// Lays out one tile per entry of `cells`, whose positions count in tile steps from the middle of
// the rect. The order of `cells` decides which dice face lands where, as _faces and _numbers are
// filled in that same order and share their indices.
DiceUIView* BuildDiceFaces(const char* name, Transform* parent, Vector2 pos, float face,
                           const std::vector<Vector2>& cells, Vector2 cellsSize) {
    // The step is 8% wider than a tile, which leaves a gap between neighbours. With a face of 30
    // the step is 32.4, so a 3 by 4 net takes 97.2 by 129.6.
    float step = face * 1.08f;
    auto* rect = UiFactory::CreateRect(name, parent, pos, cellsSize * step);
    auto* view = rect->GetGameObject()->AddComponent<DiceUIView>();
    view->_contentTr = rect;
    for (size_t i = 0; i < cells.size(); ++i) {
        auto* tile = Decoration(("Face" + std::to_string(i)).c_str(), rect, cells[i] * step, {face, face},
                                Color::white());
        auto* number =
            UiFactory::CreateLabel("Number", tile->GetTransform(), "", {0, 0}, {face, face}, face * 0.55f);
        view->_faces.emplace_back(tile);
        view->_numbers.emplace_back(number);
    }
    return view;
}

/// One changed face on a card: [icon] old → new, kept together in the middle.
void BuildCardIcon(Transform* parent) {
    // The four children are 32 + 36 + 28 + 40 = 136 wide and the three gaps add 12, so 148 of the
    // 150 units are used. Widening a child means widening this rect too.
    auto* rect = UiFactory::CreateRect("CardIcon", parent, {0, 0}, {150, 56});
    auto* layout = rect->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->Spacing = 4;
    layout->ChildAlignment = engine::TextAnchor::MiddleCenter;
    auto* view = rect->GetGameObject()->AddComponent<CardIconView>();
    view->_iconImage = Decoration("Icon", rect, {0, 0}, {32, 32}, Color::white());
    view->_oldValueText = UiFactory::Fit(UiFactory::CreateLabel("Old", rect, "", {0, 0}, {36, 50}, 30), 20);
    view->_arrowText = UiFactory::CreateLabel("Arrow", rect, "\xE2\x86\x92", {0, 0}, {28, 50}, 26, TEXT_DIM);
    view->_newValueText =
        UiFactory::Fit(UiFactory::CreateLabel("New", rect, "", {0, 0}, {40, 50}, 30, GOLD), 20);
    layout->Layout();
}

}  // namespace

// Makes the object that carries the screen's fade, zoom and animator, then hangs the safe area and
// its column under it. A positive `showSeconds` must be at least SHOW_SECONDS, or the show ends
// before the fade and zoom are complete.
ScreenParts ScreenRoot(const char* name, Transform* parent, bool dim, float showSeconds,
                       engine::Animator::ClipFunction showClip) {
    auto* go = GameObject::CreateUI(name, parent);
    UiFactory::Stretch(go->GetRectTransform());
    go->AddComponent<engine::CanvasGroup>();
    auto* animator = go->AddComponent<engine::Animator>();
    // Unscaled time keeps the screen's animations running while the game's time is slowed or
    // stopped.
    animator->Mode = engine::Animator::UpdateMode::UnscaledTime;
    animator->AddState("idle", 0);
    // The fade and zoom take the first SHOW_SECONDS; the rest of a longer show is the screen's own.
    float share = showSeconds > 0 ? SHOW_SECONDS / showSeconds : 1;
    auto fade = engine::Animator::AlphaClip<engine::CanvasGroup>(0, 1);
    auto zoom = engine::Animator::ScaleClip(engine::Vector3(0.96f, 0.96f, 1), engine::Vector3::one(),
                                            engine::Ease::OutQuad);
    // `t` runs from 0 to 1 over the whole show, and `early` over its first part only. A show of 1
    // second has a share of 0.25: at t = 0.1 the fade is at 0.4, and from t = 0.25 on it stays at
    // 1.
    animator->AddState("show", showSeconds, [fade, zoom, share, showClip](GameObject& object, float t) {
        float early = std::min(1.0f, t / share);
        fade(object, early);
        zoom(object, early);
        // The screen's own clip gets the time of the whole show, and runs last so that it can
        // override what the fade and zoom have set.
        if (showClip) showClip(object, t);
    });
    animator->AddState("hide", HIDE_SECONDS, engine::Animator::AlphaClip<engine::CanvasGroup>(1, 0));
    animator->AddTransition("", "show", "show");
    animator->AddTransition("", "hide", "hide");
    // The dimming layer takes presses over the whole screen, so nothing behind it is touched.
    if (dim)
        UiFactory::Stretch(
            RectOf(UiFactory::CreateImage("Background", go->GetTransform(), {0, 0}, {0, 0}, DIM)));
    ScreenParts parts;
    parts.Root = go;
    parts.Safe = UiFactory::CreateSafeArea(go->GetTransform());
    parts.Column = UiFactory::CreateColumn("Column", parts.Safe, UiFactory::REFERENCE_RESOLUTION.x);
    return parts;
}

engine::Text* FitLabel(const char* name, Transform* parent, const std::string& text, Anchor at,
                       Vector2 offset, Vector2 size, float fontSize, Color color, bool wrap) {
    auto* label = UiFactory::CreateLabel(name, parent, text, at, offset, size, fontSize, color);
    // The lower limit never exceeds the requested size: a label of 12 keeps 12 as its minimum
    // instead of being pushed up to 16.
    return UiFactory::Fit(label, std::min(fontSize, MIN_FONT), wrap);
}

engine::Button* PanelButton(const char* name, Transform* parent, const std::string& caption, Anchor at,
                            Vector2 offset, Vector2 size, Color color, const ScreenSprites& sprites) {
    auto* button = UiFactory::CreateButton(name, parent, caption, at, offset, size, color);
    UiFactory::Panel(button->GetGameObject()->GetComponent<engine::Image>(), sprites.Panel);
    if (auto* label = button->GetGameObject()->GetComponentInChildren<engine::Text>(true))
        UiFactory::Fit(label, MIN_FONT);
    return button;
}

tamsel::TextWithIcon* IconText(const char* name, Transform* parent, Anchor at, Vector2 offset, float fontSize,
                               const std::string& sprite, Color color, float iconScale) {
    float height = fontSize * 1.3f;
    auto* rect = UiFactory::CreateRect(name, parent, at, offset, {200, height});
    auto* group = rect->GetGameObject()->AddComponent<tamsel::TextWithIcon>();
    auto* label = UiFactory::CreateLabel("Value", rect, "", {0, 0}, {120, height}, fontSize, color);
    auto* text = label->GetGameObject()->AddComponent<tamsel::UniversalText>();
    auto* icon = Decoration("Icon", rect, {0, 0}, {fontSize * iconScale, fontSize * iconScale}, color);
    // The pictures are white where they take their tint: the icon is drawn in its text's colour.
    UiFactory::Icon(icon, sprite);
    group->Setup(
        {.icon = icon, .text = text, .needCentered = true, .space = fontSize * 0.25f, .textFirst = false});
    return group;
}

tamsel::TextWithIcon* CoinText(const char* name, Transform* parent, Anchor at, Vector2 offset, float fontSize,
                               const ScreenSprites& sprites) {
    auto* group = IconText(name, parent, at, offset, fontSize, sprites.Coin, GOLD);
    // A placeholder until a price or an owned amount is written.
    group->Text()->SetValue("0");
    group->Refresh();
    return group;
}

tamsel::TextWithIcon* ResourceCounter(const char* name, Transform* parent, const std::string& resourceId,
                                      Anchor at, Vector2 offset, float fontSize,
                                      const ScreenSprites& sprites) {
    auto* group = CoinText(name, parent, at, offset, fontSize, sprites);
    // Only the amount follows `resourceId`; the picture and the gold colour remain those of the
    // coin.
    group->Text()->GetGameObject()->AddComponent<tamsel::ResourceValueText>()->_resourceId = resourceId;
    return group;
}

// Returns a button with a price of 0 and no effect, so the caller has to call Init or ShowSoldOut
// before it is of use. The price line shows the coin picture whatever `resourceId` is.
PriceButton* BuildPriceButton(const char* name, Transform* parent, const std::string& caption, Anchor at,
                              Vector2 offset, Vector2 size, const std::string& resourceId,
                              const ScreenSprites& sprites, const std::string& icon) {
    auto* image = UiFactory::CreateImage(name, parent, at, offset, size, NEUTRAL);
    UiFactory::Panel(image, sprites.Panel);
    // Must come before PriceButton is added, since that component looks for the Button on its own
    // object in Awake.
    image->GetGameObject()->AddComponent<engine::Button>();
    auto* tr = image->GetTransform();
    // Caption on the left, price on the right. For 300 by 96 the caption is centred at -51 and the
    // price at 81; an icon sits at -111.6 and moves the caption 19.2 to the right, to -31.8.
    float captionX = -size.x * 0.17f;
    if (!icon.empty()) {
        auto* mark = Decoration("Icon", tr, {-size.x * 0.5f + size.y * 0.4f, 0},
                                {size.y * 0.4f, size.y * 0.4f}, Color::white());
        UiFactory::Icon(mark, icon);
        captionX += size.y * 0.2f;
    }
    UiFactory::Fit(UiFactory::CreateLabel("Caption", tr, caption, {captionX, 0}, {size.x * 0.5f, size.y},
                                          size.y * 0.34f),
                   MIN_FONT);
    auto* price = CoinText("Price", tr, Anchor::Center, {size.x * 0.27f, 0}, size.y * 0.36f, sprites);
    auto* button = image->GetGameObject()->AddComponent<PriceButton>();
    // These are set after the component was added, so a refresh made before this point can't have
    // drawn them. The one in Init does.
    button->_resourceId = resourceId;
    button->_bgImage = image;
    button->_priceText = price;
    return button;
}

// Face 0 is the centre of the cross, with 1 above it, 2 to its left, 3 to its right, 4 below it
// and 5 at the foot.
DiceUIView* BuildDiceNet(const char* name, Transform* parent, Vector2 pos, float face) {
    // (column, row) of each face in the net, rows centred on the net's middle.
    return BuildDiceFaces(name, parent, pos, face,
                          {{0, 0.5f}, {0, 1.5f}, {-1, 0.5f}, {1, 0.5f}, {0, -0.5f}, {0, -1.5f}}, {3, 4});
}

DiceUIView* BuildDiceRow(const char* name, Transform* parent, Vector2 pos, float face) {
    std::vector<Vector2> cells;
    // Subtracting 2.5 centres the six tiles: they sit at -2.5, -1.5 and so on up to 2.5 steps.
    for (int i = 0; i < 6; ++i) cells.push_back({static_cast<float>(i) - 2.5f, 0});
    return BuildDiceFaces(name, parent, pos, face, cells, {6, 1});
}

std::vector<CardSelectionCellView::BgType> WeaponBackgrounds(Transform* parent, Vector2 size,
                                                             const ScreenSprites& sprites) {
    std::vector<CardSelectionCellView::BgType> bgs;
    for (const auto& look : WEAPON_BACKGROUNDS) {
        auto* bg =
            Decoration(look.Name, parent, {0, 0}, size, Color(1, 1, 1, CardSelectionCellView::BG_TINT));
        UiFactory::Panel(bg, sprites.Panel);
        // The backgrounds lie on top of one another at the same place and all start hidden, so the
        // card shows none until one is switched on for its weapon.
        bg->GetGameObject()->SetActive(false);
        bgs.push_back({look.Type, bg->GetGameObject()});
    }
    return bgs;
}

// Builds a card in two layers: a transparent rect that takes the press, and the visible face under
// it in the hierarchy, which holds the whole content. Moving the face therefore leaves the
// pressable area where it is. Texts and dice values are empty until the cell is given its card.
CardSelectionCellView* BuildCell(const std::string& name, Transform* parent, Vector2 size,
                                 const ScreenSprites& sprites) {
    // Narrow cards get smaller titles and the dice as a net. A row with faces of 34 takes 220.32
    // units across, the net with faces of 30 only 97.2.
    bool compact = size.x < 300;
    // The card's rect takes the press; what it shows is the face above it, which can slide in.
    auto* hit = UiFactory::CreateImage(name, parent, {0, 0}, size, Color(0, 0, 0, 0));
    auto* button = hit->GetGameObject()->AddComponent<engine::Button>();
    auto* face = Decoration("Face", hit->GetTransform(), {0, 0}, size, PANEL);
    UiFactory::Panel(face, sprites.Panel);
    // The button's own image is invisible, so its state has to be shown on the face.
    button->SetTargetGraphic(face);
    auto* tr = face->GetTransform();
    auto bgs = WeaponBackgrounds(tr, size, sprites);
    auto* cell = hit->GetGameObject()->AddComponent<CardSelectionCellView>();
    cell->_bgs = bgs;
    cell->_face = RectOf(face);
    float inner = size.x - 16;
    if (compact) {
        cell->_titleText = FitLabel("Title", tr, "", Anchor::Top, {0, -8}, {inner, 30}, 22);
        cell->_descriptionText =
            FitLabel("Description", tr, "", Anchor::Top, {0, -44}, {inner, 48}, 18, TEXT_DIM, true);
        cell->_diceUI = BuildDiceNet("Dice", tr, {0, -38}, 30);
    } else {
        cell->_titleText = FitLabel("Title", tr, "", Anchor::Top, {0, -6}, {inner, 36}, 28);
        cell->_descriptionText =
            FitLabel("Description", tr, "", Anchor::Top, {0, -44}, {inner, 48}, 20, TEXT_DIM, true);
        cell->_diceUI = BuildDiceRow("Dice", tr, {0, -28}, 34);
    }
    // Prepares one centred row for each possible number of changed faces, one to three. The row
    // for k icons is at index k - 1 of _iconsParents, so the order of this loop matters. The rows
    // share the same place on the card.
    for (int k = 1; k <= 3; ++k) {
        auto* group = UiFactory::CreateRect("Icons" + std::to_string(k), tr, {0, compact ? -30.0f : -28.0f},
                                            {inner, 56});
        auto* layout = group->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        layout->Spacing = 8;
        layout->ChildAlignment = engine::TextAnchor::MiddleCenter;
        for (int i = 0; i < k; ++i) BuildCardIcon(group);
        // Run once the row has all its icons, as the positions depend on how many there are.
        layout->Layout();
        cell->_iconsParents.emplace_back(group->GetGameObject());
    }
    cell->_weaponTag =
        IconText("Weapon", tr, Anchor::Bottom, {0, compact ? 4.0f : 6.0f}, 20, "", TEXT_DIM, 1.1f);
    return cell;
}

}  // namespace Morvane::UI::Widgets

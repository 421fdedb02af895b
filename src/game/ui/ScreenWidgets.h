#pragma once

#include <string>
#include <vector>

#include "engine/core/anim/Animator.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "game/ui/CardSelectionCellView.h"
#include "game/ui/DiceScreens.h"
#include "game/view/UiFactory.h"

namespace tamsel {
class TextWithIcon;
}

namespace Morvane::UI {

class DiceUIView;
class PriceButton;

/// The pieces the screens of every game type are built from, and their colours.
namespace Widgets {

using Anchor = View::UiFactory::Anchor;

inline constexpr engine::Color DIM{0.04f, 0.05f, 0.08f, 0.72f};
inline constexpr engine::Color PANEL{0.14f, 0.16f, 0.22f, 0.96f};
inline constexpr engine::Color PRIMARY{0.95f, 0.55f, 0.15f, 1};
inline constexpr engine::Color SECONDARY{0.25f, 0.45f, 0.85f, 1};
inline constexpr engine::Color NEUTRAL{0.32f, 0.34f, 0.42f, 1};
inline constexpr engine::Color GOLD{1.0f, 0.82f, 0.25f, 1};
inline constexpr engine::Color TEXT_DIM{0.80f, 0.82f, 0.88f, 1};
/// Behind the in-level screen's counters, so they read over the wall and the sky.
inline constexpr engine::Color HUD_BACKING{0.05f, 0.06f, 0.10f, 0.55f};

/// Space between an element and the edge of the safe area it hangs from.
inline constexpr float MARGIN = 20;
inline constexpr float BUTTON_HEIGHT = 96;
/// The smallest size a label shrinks to so that it fits; legible on the smallest screens.
inline constexpr float MIN_FONT = 16;
/// Seconds of a screen's show and hide animations.
inline constexpr float SHOW_SECONDS = 0.25f;
inline constexpr float HIDE_SECONDS = 0.2f;

/// A screen's root (see ScreenParts). `showSeconds` and `showClip` lengthen the show animation and
/// add to it, for a screen whose parts arrive one after another.
ScreenParts ScreenRoot(const char* name, engine::Transform* parent, bool dim,
                       float showSeconds = SHOW_SECONDS, engine::Animator::ClipFunction showClip = nullptr);

/// A label that shrinks (and, with `wrap`, breaks its lines) to fit its rect.
engine::Text* FitLabel(const char* name, engine::Transform* parent, const std::string& text, Anchor at,
                       engine::Vector2 offset, engine::Vector2 size, float fontSize,
                       engine::Color color = engine::Color::white(), bool wrap = false);
/// A button drawn on the panel picture, with its caption.
engine::Button* PanelButton(const char* name, engine::Transform* parent, const std::string& caption,
                            Anchor at, engine::Vector2 offset, engine::Vector2 size, engine::Color color,
                            const ScreenSprites& sprites);
/// An icon and a text kept centred together, both in `color`; the group hangs from `at`.
tamsel::TextWithIcon* IconText(const char* name, engine::Transform* parent, Anchor at, engine::Vector2 offset,
                               float fontSize, const std::string& sprite, engine::Color color,
                               float iconScale = 0.8f);
/// A coin icon and an amount.
tamsel::TextWithIcon* CoinText(const char* name, engine::Transform* parent, Anchor at, engine::Vector2 offset,
                               float fontSize, const ScreenSprites& sprites);
/// A coin line that follows one resource.
tamsel::TextWithIcon* ResourceCounter(const char* name, engine::Transform* parent,
                                      const std::string& resourceId, Anchor at, engine::Vector2 offset,
                                      float fontSize, const ScreenSprites& sprites);
/// A caption and a price in `resourceId`, with `icon` before the caption when given.
PriceButton* BuildPriceButton(const char* name, engine::Transform* parent, const std::string& caption,
                              Anchor at, engine::Vector2 offset, engine::Vector2 size,
                              const std::string& resourceId, const ScreenSprites& sprites,
                              const std::string& icon = {});
/// The six faces of a dice laid out as a cross-shaped net, `face` units per tile.
DiceUIView* BuildDiceNet(const char* name, engine::Transform* parent, engine::Vector2 pos, float face);
/// The six faces of a dice in one row.
DiceUIView* BuildDiceRow(const char* name, engine::Transform* parent, engine::Vector2 pos, float face);
/// A background for every weapon kind stacked over a card or panel, on the panel picture; the one of the
/// shown dice's kind shows, in its palette colour.
std::vector<CardSelectionCellView::BgType> WeaponBackgrounds(engine::Transform* parent, engine::Vector2 size,
                                                             const ScreenSprites& sprites);
/// A card face of `size`; the whole card is its button, and its visible part ("Face") can slide.
CardSelectionCellView* BuildCell(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                 const ScreenSprites& sprites);

}  // namespace Widgets

}  // namespace Morvane::UI

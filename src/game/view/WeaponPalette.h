#pragma once

#include "engine/core/math/Color.h"
#include "game/configs/WeaponType.h"

namespace Morvane::Configs {
class WeaponConfig;
}

namespace Morvane::View {

/// The weapon kinds' colours as the loaded content gives them (each weapon's `Color`): one palette for
/// the grid's cells, the dice and the screens.
class WeaponPalette {
  public:
    /// Drawn for a kind the content gives no colour (the content check reports it).
    static constexpr engine::Color FALLBACK{0.62f, 0.64f, 0.68f, 1};

    /// `weapon`'s colour; FALLBACK for none or one without a colour.
    static engine::Color Of(const Configs::WeaponConfig* weapon);
    /// The colour of `type` in the running game's weapons, else in the first game configuration the game
    /// service loaded that has the kind (both game types share the weapons); FALLBACK without either.
    static engine::Color Of(WeaponType type);
    /// The ink that reads on `body`: dark on a light colour, light on a dark one.
    static engine::Color InkOn(engine::Color body);
};

}  // namespace Morvane::View

/*
 * Looks up a weapon's colour in the loaded content and picks a readable ink for a given
 * background.
 */
#include "game/view/WeaponPalette.h"

#include "framework/injector/InjectService.h"
#include "game/configs/GameConfig.h"
#include "game/logic/GameService.h"
#include "game/logic/MorvaneGame.h"

namespace Morvane::View {

engine::Color WeaponPalette::Of(const Configs::WeaponConfig* weapon) {
    return weapon && weapon->Color ? *weapon->Color : FALLBACK;
}

engine::Color WeaponPalette::InkOn(engine::Color body) {
    constexpr engine::Color DARK{0.1f, 0.1f, 0.12f, 1};
    constexpr engine::Color LIGHT{0.98f, 0.98f, 0.96f, 1};
    const float luminance = 0.2126f * body.r + 0.7152f * body.g + 0.0722f * body.b;
    // Pure green weighs 0.7152 and takes dark ink, pure red 0.2126 and takes light; alpha plays no
    // part.
    return luminance > 0.5f ? DARK : LIGHT;
}

engine::Color WeaponPalette::Of(WeaponType type) {
    auto* service = tamsel::InjectService::Get<Logic::GameService>();
    if (!service) return FALLBACK;
    // The running game's weapon settles it: if that one has no colour, the result is FALLBACK and
    // the loaded configurations are not searched.
    if (auto* game = service->Game())
        if (const auto& config = game->Config())
            if (auto weapon = config->GetWeapon(type)) return Of(weapon.get());
    for (const auto& [gameType, config] : service->configs)
        if (config)
            if (auto weapon = config->GetWeapon(type)) return Of(weapon.get());
    return FALLBACK;
}

}  // namespace Morvane::View

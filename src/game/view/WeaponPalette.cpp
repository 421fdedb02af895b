#include "game/view/WeaponPalette.h"

#include "framework/injector/InjectService.h"
#include "game/configs/GameConfig.h"
#include "game/logic/GameService.h"
#include "game/logic/MorvaneGame.h"

namespace Morvane::View {

engine::Color WeaponPalette::Of(const Configs::WeaponConfig* weapon) {
    return weapon && weapon->Color ? *weapon->Color : FALLBACK;
}

engine::Color WeaponPalette::Of(WeaponType type) {
    auto* service = tamsel::InjectService::Get<Logic::GameService>();
    if (!service) return FALLBACK;
    if (auto* game = service->Game())
        if (const auto& config = game->Config())
            if (auto weapon = config->GetWeapon(type)) return Of(weapon.get());
    for (const auto& [gameType, config] : service->configs)
        if (config)
            if (auto weapon = config->GetWeapon(type)) return Of(weapon.get());
    return FALLBACK;
}

}  // namespace Morvane::View

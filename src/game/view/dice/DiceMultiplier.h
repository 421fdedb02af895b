#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/configs/WeaponType.h"

namespace Morvane::View {

/// The doubled-roll effect of one weapon kind.
struct DiceMultiplier {
    Morvane::WeaponType WeaponType = Morvane::WeaponType::Unknown;
    engine::Ref<engine::ParticleSystem> Effect;
};

}  // namespace Morvane::View

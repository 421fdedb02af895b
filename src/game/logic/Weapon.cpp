/*
 * Turns a dice value into a volley. SetDiceNumber picks the parameter row that Damage and the
 * projectile count read, and Shoot runs a coroutine that picks a target and awaits the caller's
 * shoot method for each projectile.
 */
#include "game/logic/Weapon.h"

#include <vector>

#include "engine/core/Random.h"
#include "game/configs/WeaponConfig.h"
#include "game/configs/WeaponParams.h"
#include "game/logic/IWeaponView.h"
#include "game/logic/Voxel.h"
#include "game/logic/Wall.h"

namespace Morvane {

Weapon::Weapon(std::shared_ptr<Configs::WeaponConfig> config) : _config(std::move(config)) {
    SetDiceNumber(1);
}

float Weapon::Damage() const {
    float damage = _config ? _config->BaseDamage : 0.0f;
    if (_weaponParams) damage += _weaponParams->AddedDamage;
    return damage;
}

engine::Vector3 Weapon::BulletSpawnPosition() const {
    return _view ? _view->BulletSpawnPosition() : engine::Vector3::zero();
}

void Weapon::SetDiceNumber(int diceNumber) {
    if (_config) _weaponParams = _config->GetParams(diceNumber);
}

engine::Routine<> Weapon::Shoot(engine::Vector3 position, std::shared_ptr<Logic::Wall> wall,
                                ShootMethod shootMethod) {
    // The static routine takes the weapon, wall and callback by value, so its coroutine frame owns
    // them while suspended.
    return ShootRoutine(shared_from_this(), position, std::move(wall), std::move(shootMethod));
}

engine::Routine<> Weapon::ShootRoutine(std::shared_ptr<Weapon> self, engine::Vector3 position,
                                       std::shared_ptr<Logic::Wall> wall, ShootMethod shootMethod) {
    // Read once per shot: a dice value set during the volley changes Damage() but not the number
    // of projectiles left.
    int count = self->_weaponParams ? self->_weaponParams->CountBullets : 1;
    for (int i = 0; i < count; ++i) {
        // Picked inside the loop, so a voxel killed by an earlier projectile is not chosen; a null
        // target is still passed on.
        auto target = PickTarget(wall.get());
        if (shootMethod) co_await shootMethod(self, position, std::move(target));
    }
}

std::shared_ptr<Logic::Voxel> Weapon::PickTarget(const Logic::Wall* wall) {
    if (!wall) return nullptr;
    std::vector<std::shared_ptr<Logic::Voxel>> candidates;
    auto size = wall->GridSize();
    for (int x = 0; x < size.x; ++x)
        for (int y = 1; y < size.y; ++y)
            if (auto voxel = wall->GetVoxel(x, y); voxel && voxel->IsAlive()) candidates.push_back(voxel);
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace Morvane

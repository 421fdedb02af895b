/*
 * Tracks a voxel's health and its timed collapse, which ends in the same SetDamage path as a hit.
 */
#include "game/logic/Voxel.h"

#include "game/configs/VoxelConfig.h"
#include "game/logic/IVoxelView.h"
#include "game/logic/Wall.h"

namespace Morvane::Logic {

// A null config gives zero health, so SetDamage returns before it reads _config.
Voxel::Voxel(std::shared_ptr<Configs::VoxelConfig> config)
    : _config(std::move(config)), _health(_config ? static_cast<float>(_config->Health) : 0.0f) {}

engine::Vector3 Voxel::Position() const {
    return _view ? _view->GetPosition() : engine::Vector3::zero();
}

void Voxel::SetDamage(float damage, WeaponType fromWeapon) {
    if (_health <= 0) return;
    _health -= damage;
    if (_health <= 0) {
        // The pending collapse is cleared before OnDead is raised, so its listeners see a voxel
        // that is dead and no longer counting.
        _needDestroy = false;
        StopCountingDown();
        OnDead.Raise(shared_from_this(), fromWeapon);
    } else {
        OnDamaged.Raise(fromWeapon, _health / static_cast<float>(_config->Health));
    }
}

float Voxel::DestroyDelay() const {
    if (_needDestroy && !_countingDown && _wall) return _wall->WaitingDelay(_cell);
    return _destroyDelay;
}

void Voxel::Update(float deltaTime) {
    if (!_countingDown) return;
    _destroyDelay -= deltaTime;
    // Dealing exactly the remaining health brings it to zero whatever the amount, and SetDamage
    // then stops the count.
    if (_destroyDelay <= 0) SetDamage(_health, WeaponType::Unknown);
}

void Voxel::CatchUp(float deltaTime) {
    if (_countingDown) _destroyDelay -= deltaTime;
}

void Voxel::DestroyWithDelay(float delay) {
    _needDestroy = true;
    _destroyDelay = delay;
    _countingDown = true;
    OnCountingDown.Raise(true);
}

void Voxel::StopCountingDown() {
    if (!_countingDown) return;
    _countingDown = false;
    OnCountingDown.Raise(false);
}

}  // namespace Morvane::Logic

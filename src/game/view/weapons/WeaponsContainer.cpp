/*
 * Serves the player's shots from a pool of weapon views kept by type. Init installs a shoot
 * function on the player and fills the pool; each shot then goes through ShootLogic to
 * ShootRoutine, which gets a view from GetWeapon, binds the weapon with the view's Init and awaits
 * its Shoot. The pool grows when no view of a type is free, and InitWeapons empties and refills
 * it.
 */
#include "game/view/weapons/WeaponsContainer.h"

#include "engine/core/scene/GameObject.h"
#include "game/configs/WeaponConfig.h"
#include "game/logic/Voxel.h"
#include "game/logic/Weapon.h"
#include "game/logic/dice/DicePlayer.h"

namespace Morvane::View {

namespace {

engine::Routine<> OneFrame() {
    co_await engine::NextFrame{};
}

}  // namespace

void WeaponsContainer::Init(Logic::DicePlayer* player) {
    if (player) {
        // Held as a Ref because the player may still call this after the container is destroyed;
        // such a shot just takes one frame.
        engine::Ref<WeaponsContainer> self(this);
        player->SetShootLogic([self](std::shared_ptr<Weapon> weapon, engine::Vector3 from,
                                     std::shared_ptr<Logic::Voxel> voxel) -> engine::Routine<> {
            if (!self) return OneFrame();
            return self->ShootLogic(std::move(weapon), from, std::move(voxel));
        });
    }
    InitWeapons(1);
}

void WeaponsContainer::InitWeapons(int count) {
    for (auto& [type, views] : _weapons)
        for (auto& view : views)
            if (view) Destroy(view->GetGameObject());
    _weapons.clear();
    // Templates are learnt again by Add, so a count of 0 leaves none and GetWeapon returns null
    // for every type.
    _templateOf.clear();
    for (int i = 0; i < count; ++i)
        for (const auto& prefab : _weaponsPrefabs) Add(prefab);
}

WeaponView* WeaponsContainer::Add(const engine::Prefab<WeaponView>& prefab) {
    WeaponView* view = engine::Instantiate(prefab, GetTransform());
    if (!view) return nullptr;
    _weapons[view->Type()].push_back(view);
    // Keeps the first template when two share a type; later views of that type are copied from it.
    _templateOf.try_emplace(view->Type(), prefab);
    return view;
}

WeaponView* WeaponsContainer::GetWeapon(WeaponType type) {
    auto it = _weapons.find(type);
    // A destroyed view leaves an empty Ref in the list, so each is checked before use.
    if (it != _weapons.end())
        for (const auto& view : it->second)
            if (view && view->IsFree()) return view.Get();
    auto first = _templateOf.find(type);
    if (first != _templateOf.end()) return Add(first->second);
    return nullptr;
}

size_t WeaponsContainer::CountOf(WeaponType type) const {
    auto it = _weapons.find(type);
    if (it == _weapons.end()) return 0;
    size_t n = 0;
    for (const auto& view : it->second)
        if (view) ++n;
    return n;
}

engine::Routine<> WeaponsContainer::ShootLogic(std::shared_ptr<Weapon> weapon, engine::Vector3 from,
                                               std::shared_ptr<Logic::Voxel> voxel) {
    return ShootRoutine(engine::Ref<WeaponsContainer>(this), std::move(weapon), from, std::move(voxel));
}

engine::Routine<> WeaponsContainer::ShootRoutine(engine::Ref<WeaponsContainer> self,
                                                 std::shared_ptr<Weapon> weapon, engine::Vector3 from,
                                                 std::shared_ptr<Logic::Voxel> voxel) {
    WeaponView* view = self && weapon && weapon->Config() ? self->GetWeapon(weapon->Config()->Type) : nullptr;
    if (!view) {
        co_await engine::NextFrame{};
        co_return;
    }
    // Init also frees the view; Shoot decides afterwards whether it counts as busy.
    view->Init(weapon);
    co_await view->Shoot(weapon, from, std::move(voxel));
}

}  // namespace Morvane::View

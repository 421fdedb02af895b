#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Link.h"
#include "engine/core/Ref.h"
#include "engine/core/tween/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "framework/pooling/PoolableObject.h"
#include "game/configs/WeaponType.h"
#include "game/logic/IVoxelView.h"

namespace Morvane::Logic {
class Voxel;
}

namespace Morvane::View {

class DebrisContainer;
class WallView;

/// A voxel in the scene: a pooled cube that flashes, wobbles, cracks and throws debris and sparks
/// when hit, and bursts into debris and dust when its voxel dies (a collapse raises a cloud at its
/// foot). Crack and blink go to each mesh's own
/// material copy, never to the shared one. It takes part in the frame's updates only while its voxel
/// counts a collapse down.
class VoxelView : public PoolingSystem::PoolableObject, public Logic::IVoxelView {
  public:
    /// Seconds a hit's flash takes to fade from full.
    static constexpr float FLASH_SECONDS = 0.15f;
    static constexpr float PUNCH = 0.2f;
    static constexpr float PUNCH_DURATION = 0.2f;
    static constexpr float LASER_SHRINK_DURATION = 0.3f;
    static constexpr float RETURN_DELAY = 1;  // seconds from a death to the pool, the laser's aside
    static constexpr int HIT_PARTS = 2;       // debris per edge on a hit
    static constexpr float MESH_TILT = 2;     // degrees, at most, on each axis
    static constexpr float MESH_SHIFT = 0.05f;

    /// The voxel of the view whose collider (or its body) this is; null when it shows none.
    static VoxelView* FromCollider(const engine::Collider* collider);

    /// Shows `voxel`: intact, unblinking, in one of its type's materials picked at random.
    void Init(std::shared_ptr<Logic::Voxel> voxel);
    const std::shared_ptr<Logic::Voxel>& Voxel() const { return _voxel; }
    void SetDamage(float damage, WeaponType weaponType);
    /// The crack stage for remaining health ÷ starting health: index (1 − value) × count, clamped to
    /// the list, so 1 shows the first (intact) texture and 0 the last.
    void SetIntegrality(float value);
    /// Index of the crack texture shown; -1 when there are none.
    int CrackIndex() const { return _crackIndex; }
    /// Lets the voxel go: no subscriptions, no back-link, no running effects.
    void Clear();

    engine::Vector3 GetPosition() const override;
    engine::Transform* GetTransform() const override { return Component::GetTransform(); }

    void OnSpawn() override;
    void OnDespawn() override;

    // Set by the template and by the wall that shows the voxel.
    std::vector<engine::MeshRenderer*> _meshes;
    std::vector<engine::Collider*> _colliders;
    engine::ParticleSystem* _dustParticle = nullptr;
    /// Crack stages, intact first.
    std::vector<std::shared_ptr<engine::Texture2D>> _destroyTextures;
    engine::Ref<DebrisContainer> _partsPool;
    engine::Ref<WallView> _wallView;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ResetLook();
    void ApplyMaterial(size_t meshIndex, const std::shared_ptr<engine::Material>& source);
    void SetBlink(float value);
    /// `sound` false for a death, whose break sound stands for the hit.
    void HitReaction(float integrality, WeaponType weaponType, bool sound);
    void OnDamaged(WeaponType weaponType, float integrality);
    void OnDead(WeaponType weaponType);
    void OnCountingDown(bool counting);
    void DropMiniCubes(int grid);
    engine::Routine<> ReturnAfter(float seconds);

    std::shared_ptr<Logic::Voxel> _voxel;
    engine::ScopedLink<Logic::IVoxelView> _viewLink{this};
    engine::ScopedSubscription _damagedSubscription;
    engine::ScopedSubscription _deadSubscription;
    engine::ScopedSubscription _countingSubscription;
    engine::Tween _blinkTweener;
    std::vector<std::shared_ptr<engine::Material>> _templateMaterials;  // per mesh, as built
    int _crackIndex = -1;
    uint64_t _joinedFrame = UINT64_MAX;  // enabled then in the middle of the Update loop
};

}  // namespace Morvane::View

/*
 * Keeps one pooled cube in step with the logic voxel it is bound to. Init subscribes to the
 * voxel's events, and from then on SetDamage forwards damage to the voxel, whose events come back
 * as a hit reaction or a death. A death ends in ReturnToPool after a delay or a shrink, and the
 * next spawn undoes what it did to meshes, colliders, scale and dust. Crack and blink are written
 * into per-mesh materials, so Init has to assign those before it sets either value.
 */
#include "game/view/VoxelView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/audio/Sound.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Tweens.h"
#include "engine/physics/Rigidbody.h"
#include "game/configs/VoxelConfig.h"
#include "game/logic/Voxel.h"
#include "game/view/DebrisContainer.h"
#include "game/view/RenderMaterials.h"
#include "game/view/WallView.h"
#include "game/view/WorldTemplates.h"
#include "game/view/weapons/WeaponLooks.h"

namespace Morvane::View {

// The attached body is tried before the collider itself, and the search then climbs the parents,
// so a collider on a child object still finds its view. A view without a voxel counts as no hit.
VoxelView* VoxelView::FromCollider(const engine::Collider* collider) {
    if (!collider) return nullptr;
    const engine::Component* holder = collider->AttachedRigidbody();
    if (!holder) holder = collider;
    auto* view = holder->GetComponentInParent<VoxelView>();
    return view && view->_voxel ? view : nullptr;
}

void VoxelView::Awake() {
    using engine::Random;
    if (_dustParticle) _dustParticle->GetGameObject()->SetActive(false);
    _templateMaterials.clear();
    for (auto* mesh : _meshes) {
        // A null mesh still gets an entry: ApplyMaterial looks the fallback up by mesh index, so
        // both lists must keep the same length and order.
        _templateMaterials.push_back(mesh ? mesh->SharedMaterial() : nullptr);
        if (!mesh) continue;
        auto* t = mesh->GetTransform();
        t->SetLocalRotation(t->LocalRotation() *
                            engine::Quaternion::Euler(Random::Range(-MESH_TILT, MESH_TILT),
                                                      Random::Range(-MESH_TILT, MESH_TILT),
                                                      Random::Range(-MESH_TILT, MESH_TILT)));
        t->SetPosition(t->Position() + engine::Vector3{0, 0, Random::Range(-MESH_SHIFT, MESH_SHIFT)});
    }
}

void VoxelView::Init(std::shared_ptr<Logic::Voxel> voxel) {
    Clear();
    ResetLook();
    _voxel = std::move(voxel);
    if (!_voxel) return;
    _damagedSubscription = _voxel->OnDamaged.Subscribe(
        this, [this](WeaponType weaponType, float integrality) { OnDamaged(weaponType, integrality); });
    _deadSubscription = _voxel->OnDead.Subscribe(
        this, [this](const std::shared_ptr<Logic::Voxel>&, WeaponType weaponType) { OnDead(weaponType); });
    _countingSubscription =
        _voxel->OnCountingDown.Subscribe(this, [this](bool counting) { OnCountingDown(counting); });
    SetEnabled(_voxel->IsCountingDown());
    _viewLink.Bind(_voxel->ViewLink());
    std::shared_ptr<engine::Material> picked;
    if (_voxel->Config()) picked = RenderMaterials::For(_voxel->Config()->VoxelMaterial(), "Voxel");
    for (size_t i = 0; i < _meshes.size(); ++i) ApplyMaterial(i, picked);
    // Both calls must follow ApplyMaterial, which can overwrite the mesh's own material with the
    // source, and with it any crack texture or blink value set earlier.
    SetIntegrality(1);
    SetBlink(0);
}

void VoxelView::Clear() {
    _damagedSubscription = {};
    _deadSubscription = {};
    _countingSubscription = {};
    _blinkTweener.Kill();
    _viewLink.Reset();
    _voxel.reset();
}

// Tweens are killed before the scale is set, since a running punch or shrink would overwrite it. A
// pending ReturnAfter is stopped too, or it would send the view back to the pool while it shows
// its next voxel.
void VoxelView::ResetLook() {
    engine::Tweens::Kill(GetTransform());
    GetTransform()->SetLocalScale(engine::Vector3::one());
    for (auto* mesh : _meshes)
        if (mesh) mesh->GetGameObject()->SetActive(true);
    for (auto* collider : _colliders)
        if (collider) collider->SetEnabled(true);
    if (_dustParticle) {
        _dustParticle->Stop(true);
        _dustParticle->GetGameObject()->SetActive(false);
    }
    StopAllCoroutines();
}

void VoxelView::ApplyMaterial(size_t meshIndex, const std::shared_ptr<engine::Material>& picked) {
    auto* mesh = _meshes[meshIndex];
    if (!mesh) return;
    // A view without a content material falls back to its template's, so it never keeps the look
    // of the voxel it showed before.
    const auto& source = picked ? picked : _templateMaterials[meshIndex];
    if (!source) return;
    // An own material is refilled in place; a new copy is made when the mesh has none of its own
    // or when that one is the source itself. Either way, later crack and blink writes stay off the
    // source.
    if (mesh->HasOwnMaterial() && mesh->GetMaterial() && mesh->GetMaterial() != source)
        *mesh->GetMaterial() = *source;
    else
        mesh->SetMaterial(engine::Material::Copy(*source));
}

engine::Vector3 VoxelView::GetPosition() const {
    return Component::GetTransform()->Position();
}

void VoxelView::SetDamage(float damage, WeaponType weaponType) {
    if (_voxel) _voxel->SetDamage(damage, weaponType);
}

void VoxelView::SetIntegrality(float value) {
    if (_destroyTextures.empty()) return;
    int count = static_cast<int>(_destroyTextures.size());
    // With 4 textures, 1 gives index 0, 0.5 gives floor(2) = 2, and 0 gives 4, which the clamp
    // brings down to 3. A value above 1 turns negative and is clamped to 0.
    int index = static_cast<int>(std::floor((1 - value) * static_cast<float>(count)));
    _crackIndex = std::clamp(index, 0, count - 1);
    for (auto* mesh : _meshes)
        if (mesh)
            if (const auto& material = mesh->GetMaterial())
                material->SetTexture(engine::Material::DESTROY_TEX, _destroyTextures[size_t(_crackIndex)]);
}

void VoxelView::SetBlink(float value) {
    for (auto* mesh : _meshes)
        if (mesh)
            if (const auto& material = mesh->GetMaterial())
                material->SetFloat(engine::Material::BLINK, value);
}

void VoxelView::HitReaction(float integrality, WeaponType weaponType, bool sound) {
    // Full at once, then fading: the hit reads on the frame it lands.
    _blinkTweener.Kill();
    SetBlink(1);
    _blinkTweener = engine::Tweens::Float(1.0f, 0.0f, FLASH_SECONDS, [this](float v) { SetBlink(v); })
                        .SetEase(engine::Ease::OutQuad)
                        .SetTarget(this);
    auto* t = GetTransform();
    // A second hit can land in mid-punch. Without the kill and the reset, the new punch would
    // start from whatever scale the old one had reached.
    engine::Tweens::Kill(t);
    t->SetLocalScale(engine::Vector3::one());
    engine::Tweens::PunchScale(t, {PUNCH, PUNCH, PUNCH}, PUNCH_DURATION, 2, 1);
    SetIntegrality(integrality);
    DropMiniCubes(HIT_PARTS);
    auto* debris = _partsPool.Get();
    if (debris && weaponType != WeaponType::Unknown) {
        // The face the shots strike is the one towards the player.
        static const WorldTuning looks;
        float half = GetTransform()->LossyScale().z * 0.5f;
        debris->Sparks(GetPosition() + engine::Vector3{0, 0, -half},
                       WeaponLooks::FlashColor(weaponType, looks));
    }
    if (!sound) return;
    if (auto* wall = _wallView.Get())
        wall->PlayHitSound();
    else
        engine::Sound::Play(engine::Sound::HIT);
}

void VoxelView::OnDamaged(WeaponType weaponType, float integrality) {
    HitReaction(integrality, weaponType, true);
}

void VoxelView::OnDead(WeaponType weaponType) {
    HitReaction(0, weaponType, false);
    // Brought down by the voxel under it: dust where it lands.
    if (auto* debris = _partsPool.Get(); debris && weaponType == WeaponType::Unknown) {
        float size = GetTransform()->LossyScale().x;
        debris->Dust(GetPosition() - engine::Vector3{0, size * 0.5f, 0}, size);
    }
    for (auto* mesh : _meshes)
        if (mesh) mesh->GetGameObject()->SetActive(false);
    // Projectiles and beams pass through what is left of a dead voxel.
    for (auto* collider : _colliders)
        if (collider) collider->SetEnabled(false);
    if (_dustParticle) {
        _dustParticle->GetGameObject()->SetActive(true);
        _dustParticle->Play();
    }
    engine::Sound::Play(engine::Sound::BREAK);
    if (weaponType == WeaponType::Laser) {
        // HitReaction has just started a punch on this transform, and it would fight the shrink
        // over the scale. The callback holds a Ref instead of a bare this, because the view may be
        // gone by the time the tween ends.
        engine::Tweens::Kill(GetTransform());
        engine::Ref<VoxelView> self(this);
        engine::Tweens::Scale(GetTransform(), 0.0f, LASER_SHRINK_DURATION).OnComplete([self] {
            if (self) self->ReturnToPool();
        });
    } else {
        DropMiniCubes(_voxel && _voxel->Config() ? _voxel->Config()->GridSizeParts : 0);
        StartCoroutine(ReturnAfter(RETURN_DELAY));
    }
}

void VoxelView::DropMiniCubes(int grid) {
    auto* debris = _partsPool.Get();
    if (!debris || grid <= 0 || !_voxel) return;
    const auto* config = _voxel->Config().get();
    engine::Vector3 center = GetPosition();
    float s = GetTransform()->LossyScale().x;
    float scale = (config ? config->ScaleParts : 0.5f) * s;
    float g = static_cast<float>(grid);
    for (int i = 0; i < grid; ++i)
        for (int j = 0; j < grid; ++j)
            for (int k = 0; k < grid; ++k) {
                VoxelPartView* piece = debris->Take();
                if (!piece) return;
                // Cell centres spread evenly about the cube's centre: with grid 2 and size 1 the
                // cells are -0.5 and 0.5, so the offsets are -0.25 and 0.25 on each axis, and 2 x
                // 2 x 2 = 8 pieces are thrown.
                engine::Vector3 cell{static_cast<float>(i) - g * 0.5f + 0.5f,
                                     static_cast<float>(j) - g * 0.5f + 0.5f,
                                     static_cast<float>(k) - g * 0.5f + 0.5f};
                piece->GetTransform()->SetPosition(center + cell * (s / g));
                piece->GetTransform()->SetLocalScale({scale, scale, scale});
                // Show comes last: it jitters the position set above, and Init zeroes the body's
                // velocities, so the other order would wipe out the throw.
                piece->Init(config);
                piece->Show(1);
            }
}

engine::Routine<> VoxelView::ReturnAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    ReturnToPool();
}

void VoxelView::OnCountingDown(bool counting) {
    uint64_t frame = engine::Time::FrameCount();
    if (counting != Enabled()) {
        SetEnabled(counting);
        // A view whose turn in this frame's updates is already past is not marked, so it gets no
        // catch-up. The mark outlives the call: another start in the same frame finds the view
        // already enabled and still matches it.
        if (counting && engine::Engine::UpdatesLaterThisFrame(this)) _joinedFrame = frame;
    }
    // Enabled in the middle of the Update loop, the view waits for the next frame: the count it would
    // have had later in this one is taken now, for the delay it has now.
    if (counting && _voxel && _joinedFrame == frame && engine::Engine::UpdatesLaterThisFrame(this))
        _voxel->CatchUp(engine::Time::DeltaTime());
}

void VoxelView::Update() {
    if (_voxel) _voxel->Update(engine::Time::DeltaTime());
}

void VoxelView::OnSpawn() {
    PoolableObject::OnSpawn();
    Clear();
    ResetLook();
}

void VoxelView::OnDespawn() {
    // The voxel is let go before the base class takes over, so its later events cannot reach a
    // view that is back in the pool.
    Clear();
    engine::Tweens::Kill(GetTransform());
    PoolableObject::OnDespawn();
}

void VoxelView::OnDestroy() {
    Clear();
}

}  // namespace Morvane::View

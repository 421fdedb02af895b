/*
 * Hands out pooled debris pieces and throws two kinds of particle burst. Init comes first: it
 * builds the pool and both emitters, and before it Take returns null and the bursts do nothing. A
 * burst moves its shared emitter to the wanted spot and emits there by hand.
 */
#include "game/view/DebrisContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene/GameObject.h"

namespace Morvane::View {

namespace {

// The preset goes on first so that the settings after it, here and in Init, override its values.
engine::ParticleSystem* Burst(const char* name, engine::Transform* parent, const char* preset) {
    auto* effect = engine::GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
    effect->ApplyPreset(preset);
    effect->PlayOnAwake = false;
    effect->Looping = false;
    effect->EmissionRate = 0;
    effect->SetSeed(0xD057u);
    return effect;
}

// World units between the puffs of a collapse's cloud.
constexpr float DUST_STEP = 0.6f;

}  // namespace

void DebrisContainer::Init(engine::Prefab<VoxelPartView> prefab, int poolSize, float lifetimeCap) {
    _lifetimeCap = lifetimeCap;
    _pool = std::make_unique<PoolingSystem::Pool<VoxelPartView>>(std::move(prefab), poolSize);
    _pool->Init(GetTransform());
    // A repeated Init replaces the pool but keeps the emitters it already has.
    if (!_sparks) {
        _sparks = Burst("HitSparks", GetTransform(), "sparks");
        _sparks->Spread = 55;
        _sparks->Burst = 6;
        _sparks->StartSize = 0.07f;
        _sparks->GetTransform()->SetRotation(engine::Quaternion::LookRotation(engine::Vector3::back()));
    }
    if (!_dust) {
        _dust = Burst("CollapseDust", GetTransform(), "dust");
        _dust->Spread = 70;
        _dust->Burst = 5;
        _dust->StartSize = 0.55f;
        _dust->EndSizeFactor = 2.6f;
        _dust->StartLifetimeMin = 0.8f;
        _dust->StartLifetimeMax = 1.6f;
        _dust->StartColor = {0.72f, 0.66f, 0.58f, 0.7f};
        _dust->EndColor = {0.72f, 0.66f, 0.58f, 0};
        // The emitter looks straight up, so forward serves as the up hint; a hint parallel to the
        // view direction would leave the roll undefined.
        _dust->GetTransform()->SetRotation(
            engine::Quaternion::LookRotation(engine::Vector3::up(), engine::Vector3::forward()));
    }
}

VoxelPartView* DebrisContainer::Take() {
    if (!_pool) return nullptr;
    VoxelPartView* piece = _pool->GetItem();
    if (piece) piece->SetLifetimeCap(_lifetimeCap);
    return piece;
}

void DebrisContainer::Sparks(engine::Vector3 at, engine::Color color) {
    if (!_sparks) return;
    // Sparks start 40% of the way to white and fade out in the plain hit colour.
    _sparks->StartColor = engine::Color::Lerp(color, engine::Color::white(), 0.4f);
    _sparks->EndColor = engine::Color{color.r, color.g, color.b, 0};
    _sparks->GetTransform()->SetPosition(at);
    _sparks->Emit(_sparks->Burst);
}

void DebrisContainer::Dust(engine::Vector3 at, float width) {
    if (!_dust) return;
    // A width of 2 gives 2 / 0.6 = 3.33, rounded to 3 puffs; a very narrow collapse still gets
    // one.
    int puffs = std::max(1, static_cast<int>(std::lround(width / DUST_STEP)));
    for (int i = 0; i < puffs; ++i) {
        // Centres the row on `at`: three puffs stand at -0.6, 0 and 0.6.
        float x = (static_cast<float>(i) - static_cast<float>(puffs - 1) * 0.5f) * DUST_STEP;
        _dust->GetTransform()->SetPosition(at + engine::Vector3{x, 0, 0});
        _dust->Emit(_dust->Burst);
    }
}

int DebrisContainer::EffectParticles() const {
    return (_sparks ? _sparks->ParticleCount() : 0) + (_dust ? _dust->ParticleCount() : 0);
}

}  // namespace Morvane::View

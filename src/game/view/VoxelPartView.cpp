#include "game/view/VoxelPartView.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tween/Tweens.h"
#include "game/configs/VoxelConfig.h"
#include "game/view/RenderMaterials.h"

namespace Morvane::View {

namespace {

// A throw turns its piece by whole degrees on each axis. Each turn is worked out once, by the same
// AngleAxis that Quaternion::Euler calls, and the three are combined in Euler's order, so the
// rotation comes out exactly as Euler would give it, without three sines and cosines per piece.
struct WholeDegreeTurns {
    std::array<engine::Quaternion, 360> up, right, forward;
    WholeDegreeTurns() {
        for (int d = 0; d < 360; ++d) {
            up[size_t(d)] = engine::Quaternion::AngleAxis(static_cast<float>(d), engine::Vector3::up());
            right[size_t(d)] = engine::Quaternion::AngleAxis(static_cast<float>(d), engine::Vector3::right());
            forward[size_t(d)] =
                engine::Quaternion::AngleAxis(static_cast<float>(d), engine::Vector3::forward());
        }
    }
    /// Quaternion::Euler(x, y, z) for degrees in [0, 360).
    engine::Quaternion Euler(int x, int y, int z) const {
        return up[size_t(y)] * right[size_t(x)] * forward[size_t(z)];
    }
};

const WholeDegreeTurns& Turns() {
    static const WholeDegreeTurns turns;
    return turns;
}

}  // namespace

void VoxelPartView::Init(const Configs::VoxelConfig* voxelConfig) {
    _leftCountContacts = 1;
    _age = 0;
    _landedAt = -1;
    _shrinking = false;
    _shrink.Kill();
    if (_meshRenderer && voxelConfig)
        if (auto part = voxelConfig->PartMaterial()) {
            static const std::string shader = "Standard";
            if (auto material = RenderMaterials::For(part, shader))
                _meshRenderer->SetSharedMaterial(std::move(material));
        }
    if (_rigidbody) {
        _rigidbody->SetVelocity(engine::Vector3::zero());
        _rigidbody->SetAngularVelocity(engine::Vector3::zero());
    }
}

void VoxelPartView::Show(float powerZ) {
    using engine::Random;
    auto* t = GetTransform();
    engine::Vector3 jitter{Random::Range(-JITTER, JITTER), Random::Range(-JITTER, JITTER),
                           Random::Range(-JITTER, JITTER)};
    const int x = Random::Range(0, 360);
    const int y = Random::Range(0, 360);
    const int z = Random::Range(0, 360);
    t->SetPosition(t->Position() + jitter);
    t->SetRotation(Turns().Euler(x, y, z));
    // The body takes its pose from the transform.
    if (_rigidbody) {
        _rigidbody->SetAngularVelocity({Random::Range(-1.0f, 1.0f) * 10, Random::Range(-1.0f, 1.0f) * 10,
                                        Random::Range(-1.0f, 1.0f) * 10});
        _rigidbody->SetVelocity({0, Random::Range(0.7f, 1.5f), -Random::Range(0.1f, 0.8f) * powerZ});
    }
    _shown = true;
}

void VoxelPartView::OnSpawn() {
    PoolableObject::OnSpawn();
    _shown = false;
    _shrinking = false;
    _shrink.Kill();
    GetTransform()->SetLocalScale(engine::Vector3::one());
}

void VoxelPartView::OnDespawn() {
    _shown = false;
    _shrink.Kill();
    PoolableObject::OnDespawn();
    // At rest for its next throw; stopped once parked, the Bullet body itself is left alone (it
    // takes its velocities from these when it comes back).
    if (_rigidbody) {
        _rigidbody->SetVelocity(engine::Vector3::zero());
        _rigidbody->SetAngularVelocity(engine::Vector3::zero());
    }
}

void VoxelPartView::Update() {
    if (!_shown || _shrinking) return;
    _age += engine::Time::DeltaTime();
    bool settled = _landedAt >= 0 && _age - _landedAt >= SHRINK_DELAY;
    if (settled || _age >= std::max(0.0f, _lifetimeCap - SHRINK_DURATION)) Shrink();
}

void VoxelPartView::OnCollisionEnter(const engine::Collision&) {
    if (!_shown || _leftCountContacts <= 0) return;
    if (--_leftCountContacts == 0) _landedAt = _age;
}

void VoxelPartView::Shrink() {
    _shrinking = true;
    engine::Ref<VoxelPartView> self(this);
    _shrink = engine::Tweens::Scale(GetTransform(), 0.0f, SHRINK_DURATION).OnComplete([self] {
        if (self) self->Finish();
    });
}

void VoxelPartView::Finish() {
    if (!_shown) return;
    _shown = false;
    ReturnToPool();
}

}  // namespace Morvane::View

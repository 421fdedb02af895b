/*
 * Emits, moves and expires particles on the CPU. Enabling only marks a start as pending; the next
 * Update runs PlaySelf, which resets the clock and emits the burst, then Simulate emits at the
 * steady rate and ages what is there. Emission depends on the playing flag, but ageing does not,
 * so particles outlive a Stop that does not clear them. All random choices come from the system's
 * own generator through Uniform.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Transform.h"

namespace engine {

bool ParticleSystem::ApplyPreset(std::string_view name) {
    if (name == "dust") {
        StartSpeedMin = 0.3f;
        StartSpeedMax = 1.0f;
        StartLifetimeMin = 0.6f;
        StartLifetimeMax = 1.2f;
        StartSize = 0.35f;
        EndSizeFactor = 2.0f;
        StartColor = {0.75f, 0.72f, 0.68f, 0.8f};
        EndColor = {0.75f, 0.72f, 0.68f, 0};
        Gravity = -0.2f;  // drifts slightly upwards
        Spread = 180;
        EmissionRate = 0;
        // With no steady rate the burst is the whole effect; Duration only sets how long it counts
        // as playing.
        Burst = 16;
        Duration = 0.1f;
        Looping = false;
        return true;
    }
    if (name == "sparks") {
        StartSpeedMin = 3;
        StartSpeedMax = 7;
        StartLifetimeMin = 0.2f;
        StartLifetimeMax = 0.5f;
        StartSize = 0.06f;
        EndSizeFactor = 0.5f;
        StartColor = {1, 0.9f, 0.5f, 1};
        EndColor = {1, 0.4f, 0.1f, 0};
        Gravity = 9.81f;
        Spread = 60;
        EmissionRate = 0;
        Burst = 24;
        Duration = 0.1f;
        Looping = false;
        return true;
    }
    return false;
}

void ParticleSystem::Play(bool withChildren) {
    PlaySelf();
    if (!withChildren) return;
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>())
        if (child != this) child->PlaySelf();
}

void ParticleSystem::PlaySelf() {
    // Cleared before the early return, so a Play made before the first Update is not followed by a
    // second start.
    _playPending = false;
    if (_playing) return;
    _playing = true;
    _playTime = 0;
    _emitCarry = 0;
    Emit(Burst);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    _playPending = false;
    if (clear) _particles.clear();
}

float ParticleSystem::Uniform(float a, float b) {
    if (b < a) std::swap(a, b);
    return a + (b - a) * std::uniform_real_distribution<float>(0, 1)(_rng);
}

void ParticleSystem::Emit(int count) {
    Transform* t = GetTransform();
    Vector3 origin = t->Position();
    Quaternion rotation = t->Rotation();
    // A Spread of 60 gives 0.5, so z below lies between 0.5 and 1; 180 gives -1 and covers the
    // whole sphere.
    float cosSpread = std::cos(std::clamp(Spread, 0.0f, 180.0f) * Mathf::Deg2Rad);
    for (int i = 0; i < count && int(_particles.size()) < MaxParticles; ++i) {
        // Uniform over the spherical cap around +Z.
        float z = Uniform(cosSpread, 1), phi = Uniform(0, 2 * Mathf::PI);
        float r = std::sqrt(std::max(0.0f, 1 - z * z));
        Vector3 dir = rotation * Vector3{r * std::cos(phi), r * std::sin(phi), z};
        Particle p;
        p.position = origin;
        p.velocity = dir * Uniform(StartSpeedMin, StartSpeedMax);
        p.lifetime = Uniform(StartLifetimeMin, StartLifetimeMax);
        p.size = StartSize;
        _particles.push_back(p);
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return Color::Lerp(StartColor, EndColor, p.Progress());
}

float ParticleSystem::SizeOf(const Particle& p) const {
    // Size 0.35 with factor 2 is 0.525 halfway through life.
    return p.size * (1 + (EndSizeFactor - 1) * std::clamp(p.Progress(), 0.0f, 1.0f));
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (_playing) {
        _playTime += dt;
        float emitting = dt;
        // Counts only the part of the step inside Duration: a first step of 0.25 with Duration 0.1
        // emits for 0.1 seconds.
        if (!Looping && _playTime > Duration) emitting = std::max(0.0f, dt - (_playTime - Duration));
        _emitCarry += EmissionRate * emitting;
        // The fraction is carried over: 2.5 due emits 2 now and leaves 0.5 for the next step.
        int n = int(_emitCarry);
        _emitCarry -= float(n);
        if (n > 0) Emit(n);
        if (!Looping && _playTime >= Duration) _playing = false;
    }
    // Particles emitted above are aged by the full step as well. Velocity changes before position,
    // so gravity already acts in the same step.
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity.y -= Gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::OnEnable() {
    RenderRegistry<ParticleSystem>::Add(this, _registrySlot);
    // Played on the next frame, so settings made right after adding the component apply.
    _playPending = PlayOnAwake;
}

void ParticleSystem::OnDisable() {
    RenderRegistry<ParticleSystem>::Remove(_registrySlot);
    // A switched-off effect starts afresh when switched on again.
    Stop(true);
}

void ParticleSystem::OnDestroy() {
    RenderRegistry<ParticleSystem>::Remove(_registrySlot);
}

void ParticleSystem::Update() {
    if (_playPending) PlaySelf();
    Simulate(Time::DeltaTime());
}

}  // namespace engine

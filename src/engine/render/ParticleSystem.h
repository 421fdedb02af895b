#pragma once

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/core/scene/Component.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

/// CPU particles drawn as camera-facing soft spots. Particles live in world space: they start at
/// the transform's position, fly in a cone around its +Z (Spread is the cone's half angle in
/// degrees; 180 is every direction), fall with Gravity (world units per second squared, along -Y),
/// fade from StartColor to EndColor and shrink from StartSize to StartSize * EndSizeFactor over
/// their lifetime. Simulated each frame in Update with the scaled frame time, so a paused game
/// freezes them.
class ParticleSystem : public Component {
  public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        /// 0 at birth, 1 at death.
        float Progress() const { return lifetime > 0 ? age / lifetime : 1; }
    };

    static const std::vector<ParticleSystem*>& All() { return RenderRegistry<ParticleSystem>::All(); }

    // Settings; edit freely before or while playing.
    float StartSpeedMin = 1, StartSpeedMax = 2;
    float StartLifetimeMin = 0.5f, StartLifetimeMax = 1;
    float StartSize = 0.1f;
    float EndSizeFactor = 1;
    Color StartColor = Color::white();
    Color EndColor{1, 1, 1, 0};
    float Gravity = 0;
    float Spread = 30;
    /// Particles a second while playing.
    float EmissionRate = 0;
    /// Emitted at once by Play.
    int Burst = 10;
    /// Seconds of emission for a system that does not loop.
    float Duration = 1;
    bool Looping = false;
    /// Play on the first frame after the component is enabled.
    bool PlayOnAwake = true;
    int MaxParticles = 1000;

    /// Settings of a named look: "dust" (slow grey puffs that drift and grow) or "sparks" (fast
    /// bright short-lived specks that fall). Returns false and changes nothing for other names.
    bool ApplyPreset(std::string_view name);

    /// Starts emitting: the burst at once, then EmissionRate for Duration (forever when looping).
    /// Does nothing while already playing. `withChildren` also plays the systems on active child
    /// objects, so an effect made of several systems starts as one.
    void Play(bool withChildren = true);
    /// Stops emitting; living particles finish unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    /// Adds `count` particles at once (up to MaxParticles), playing or not.
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    /// Playing or still showing particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return int(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    /// Advances the particles by `dt` seconds; Update calls it with the frame time.
    void Simulate(float dt);
    /// Seeds this system's own random source (separate from the game's, so effects never change
    /// the game's random sequence).
    void SetSeed(uint32_t seed) { _rng.seed(seed); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

  private:
    friend class RenderRegistry<ParticleSystem>;
    float Uniform(float a, float b);
    void PlaySelf();

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _playPending = false;
    float _playTime = 0;
    float _emitCarry = 0;
    std::minstd_rand _rng{12345u};
    size_t _registrySlot = RenderRegistry<ParticleSystem>::NONE;
};

}  // namespace engine

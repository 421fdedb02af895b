#pragma once

#include "engine/core/Event.h"
#include "engine/core/math/Vector.h"

namespace Morvane::View {

/// A short shake of the camera on a rocket's blast and on a wall's collapse, which CameraFraming adds
/// on top of its framed pose. It only slides the camera across its view, at most MAX_OFFSET units and
/// for at most DURATION seconds: a tap, resolved by a ray from the camera, lands at most about twice
/// MAX_OFFSET from where it would without the shake, well inside the tapped cell. It follows scaled
/// time and draws nothing from the game's random source. A stored setting turns it off.
///
/// Each camera keeps its own CameraShake; the static Blast and WallFall ask every one of them.
class CameraShake {
  public:
    /// Largest offset, in world units, of a shake at full strength.
    static constexpr float MAX_OFFSET = 0.06f;
    /// Seconds (scaled time) a shake lasts.
    static constexpr float DURATION = 0.25f;
    /// A blast of this radius (world units) or more shakes at full strength, smaller ones in proportion,
    /// but at least at MIN_BLAST.
    static constexpr float FULL_BLAST_RADIUS = 2;
    static constexpr float MIN_BLAST = 0.3f;
    /// Strength of a wall's collapse.
    static constexpr float WALL_FALL = 0.8f;
    /// Settings key of the player's choice: 1 (any non-zero) off, 0 or missing on.
    static constexpr const char* OFF_KEY = "CameraShakeOff";

    /// Strength (0 to 1) of a blast of `radius` world units.
    static float BlastStrength(float radius);
    /// Shake every camera: a blast of `radius` world units; a wall's collapse. Nothing while turned off.
    static void Blast(float radius);
    static void WallFall();
    /// Raised with the strength of each shake asked while shaking is on.
    static inline engine::Event<float> OnShake;

    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// Applies the stored choice (at start).
    static void LoadEnabled();
    /// Applies and stores the choice; false when the store could not write it (it still applies).
    static bool SaveEnabled(bool enabled);

    /// Starts a shake of `strength` (clamped to 0 to 1), unless the one running is stronger now.
    void Add(float strength);
    /// Advances the shake by `seconds`.
    void Step(float seconds);
    void Stop();
    bool IsShaking() const { return _strength > 0; }
    /// The strength left now: the start strength easing out to 0 over DURATION.
    float Strength() const;
    /// Where the camera stands off its framed pose now, along its own right (x) and up (y) axes, in world
    /// units; zero when not shaking.
    engine::Vector2 Offset() const;

  private:
    float _strength = 0;
    float _time = 0;
};

}  // namespace Morvane::View

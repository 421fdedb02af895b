/*
 * Turns blasts and wall collapses into a fading camera offset. The static calls check one shared
 * switch and raise OnShake; a subscriber passes the strength to its own instance through Add, then
 * calls Step as time passes and reads Offset. A `_strength` of zero is what marks an instance as
 * idle.
 */
#include "game/view/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/storage/SettingsStore.h"

namespace Morvane::View {

namespace {

bool& Enabled() {
    static bool enabled = true;
    return enabled;
}

// Two unrelated rates (cycles a second) for the two axes, so the camera wanders instead of swinging
// along one line.
constexpr float RATE_X = 23;
constexpr float RATE_Y = 17;

}  // namespace

float CameraShake::BlastStrength(float radius) {
    // A radius of 1 gives 1 / 2 = 0.5, while 0.4 gives 0.2 and is raised to 0.3.
    return std::clamp(radius / FULL_BLAST_RADIUS, MIN_BLAST, 1.0f);
}

void CameraShake::Blast(float radius) {
    if (IsEnabled()) OnShake.Raise(BlastStrength(radius));
}

void CameraShake::WallFall() {
    if (IsEnabled()) OnShake.Raise(WALL_FALL);
}

void CameraShake::SetEnabled(bool enabled) {
    Enabled() = enabled;
}

bool CameraShake::IsEnabled() {
    return Enabled();
}

void CameraShake::LoadEnabled() {
    SetEnabled(engine::SettingsStore::GetInt(OFF_KEY, 0) == 0);
}

bool CameraShake::SaveEnabled(bool enabled) {
    SetEnabled(enabled);
    return engine::SettingsStore::SetInt(OFF_KEY, enabled ? 0 : 1);
}

void CameraShake::Add(float strength) {
    strength = std::clamp(strength, 0.0f, 1.0f);
    // Compares with the faded strength: halfway through a full shake 0.25 is left, so a request of
    // 0.3 restarts it and 0.2 is dropped.
    if (strength <= 0 || strength < Strength()) return;
    _strength = strength;
    _time = 0;
}

void CameraShake::Step(float seconds) {
    if (!IsShaking()) return;
    _time += std::max(seconds, 0.0f);
    if (_time >= DURATION) Stop();
}

void CameraShake::Stop() {
    _strength = 0;
    _time = 0;
}

float CameraShake::Strength() const {
    if (!IsShaking()) return 0;
    const float left = 1 - std::clamp(_time / DURATION, 0.0f, 1.0f);
    return _strength * left * left;
}

engine::Vector2 CameraShake::Offset() const {
    if (!IsShaking()) return engine::Vector2::zero();
    // Each axis swings within ±1/√2, so the offset never leaves the circle of its strength.
    constexpr float AXIS = 0.70710678f;
    // At time 0 the sine is 0 and the cosine 1, so a full-strength shake opens about 0.042 units
    // up.
    const float turn = 2 * engine::Mathf::PI * _time;
    const float size = MAX_OFFSET * Strength() * AXIS;
    return {size * std::sin(RATE_X * turn), size * std::cos(RATE_Y * turn)};
}

}  // namespace Morvane::View

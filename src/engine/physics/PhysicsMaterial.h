#pragma once

namespace engine {

/// How a collider's surface meets another. Two surfaces in contact combine by multiplying their
/// values (Bullet's rule), so a surface without restitution takes the bounce out of any contact.
struct PhysicsMaterial {
    /// Coulomb friction, at least 0; 0 slides freely.
    float friction = 0.5f;
    /// Share of the approach speed kept after a bounce, 0 to 1.
    float restitution = 0;

    bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace engine

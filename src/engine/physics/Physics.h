#pragma once

#include <limits>
#include <vector>

#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

/// The physics world's settings and queries. The world steps at Time::FixedDeltaTime() from the
/// scaled frame time, at most MAX_STEPS_PER_FRAME steps a frame (a longer frame loses the rest).
/// Ray casts hit triggers too, and see every transform change made before the call.
class Physics {
  public:
    static constexpr int MAX_STEPS_PER_FRAME = 8;
    /// Every layer but "Ignore Raycast".
    static constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << 2);
    static constexpr int ALL_LAYERS = -1;
    /// Longer rays are cut to this length, which keeps the hit tests precise.
    static constexpr float MAX_RAY_DISTANCE = 10000;
    static constexpr float INFINITY_DISTANCE = std::numeric_limits<float>::infinity();

    /// Read at each step. Engine::Reset restores (0, -9.81, 0).
    static inline Vector3 Gravity{0, -9.81f, 0};

    /// The nearest hit along the ray within `maxDistance`, on a collider whose object's layer is
    /// in `layerMask`. A zero direction hits nothing.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = INFINITY_DISTANCE, int layerMask = DEFAULT_RAYCAST_LAYERS);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITY_DISTANCE,
                        int layerMask = DEFAULT_RAYCAST_LAYERS);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = INFINITY_DISTANCE,
                        int layerMask = DEFAULT_RAYCAST_LAYERS);
    /// Every collider on the ray, once each at its nearest hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = INFINITY_DISTANCE,
                                              int layerMask = DEFAULT_RAYCAST_LAYERS);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITY_DISTANCE,
                                              int layerMask = DEFAULT_RAYCAST_LAYERS);

    /// Every collider whose shape overlaps or touches the sphere, once each, triggers included, on
    /// an object whose layer is in `layerMask`. Sees transform changes made before the call.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = ALL_LAYERS);

    /// Objects on layers a and b neither collide nor trigger each other (rays are not affected).
    /// Engine::Reset makes every pair collide again.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    /// Brings the world up to date with every transform change now (steps and queries do it).
    static void SyncTransforms();
};

}  // namespace engine

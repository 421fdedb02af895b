/*
 * Turns the public ray, overlap and layer calls into calls on PhysicsWorld. The Ray overloads
 * unpack into the origin and direction ones, and the yes-or-no ray runs the same cast with a
 * throwaway hit. Layer pairs are stored the other way round, as pairs that do collide, so both
 * ignore methods invert the bit.
 */
#include "engine/physics/Physics.h"

#include <cassert>

#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    auto hits = PhysicsWorld::Cast(origin, direction, maxDistance, layerMask, true);
    // A miss returns before `hit` is written, so the caller's value stays as it was.
    if (hits.empty()) return false;
    hit = hits[0];
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask) {
    return PhysicsWorld::Cast(origin, direction, maxDistance, layerMask, false);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
    return PhysicsWorld::Overlap(center, radius, layerMask);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    assert(a >= 0 && a < Layers::COUNT && b >= 0 && b < Layers::COUNT);
    // The assert is gone under NDEBUG, so the range is tested again: a bad index must not reach
    // the matrix or the shift.
    if (a < 0 || a >= Layers::COUNT || b < 0 || b >= Layers::COUNT) return;
    PhysicsWorld::SetLayerCollision(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (a < 0 || a >= Layers::COUNT || b < 0 || b >= Layers::COUNT) return false;
    // With layers 2 and 5 ignored, bit 5 of layer 2's mask is 0, so this gives true.
    return !((static_cast<unsigned>(PhysicsWorld::CollisionMask(a)) >> b) & 1u);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Flush();
}

}  // namespace engine

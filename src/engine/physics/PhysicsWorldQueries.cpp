// Queries: rays and sphere overlaps against the world as it stands after a flush, their hits
// named by collider, filtered by layer mask and (for rays) sorted by distance.

#include <cmath>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldState.h"

namespace engine {

using namespace bullet;

namespace {

struct AllHits : btCollisionWorld::RayResultCallback {
    struct Raw {
        const btCollisionObject* object;
        int child;
        float fraction;
        btVector3 normal;
    };
    std::vector<Raw> hits;
    // Rays ignore the collision matrix, so a layer that touches nothing is still hit; the layer mask
    // is applied to the results. Only a parked body hidden in the world has no group.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_collisionFilterGroup != 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        hits.push_back({r.m_collisionObject, child, static_cast<float>(r.m_hitFraction), normal});
        return m_closestHitFraction;
    }
};

}  // namespace

std::vector<RaycastHit> PhysicsWorld::Cast(Vector3 origin, Vector3 direction, float maxDistance,
                                           int layerMask, bool nearestOnly) {
    std::vector<RaycastHit> out;
    float length = direction.magnitude();
    if (!(length > 1e-12f) || !(maxDistance > 0)) return out;
    Flush();
    auto& s = S();
    if (!s.w) return out;
    Vector3 dir = direction / length;
    float reach = std::min(maxDistance, Physics::MAX_RAY_DISTANCE);
    btVector3 from = Bt(origin), to = Bt(origin + dir * reach);
    AllHits cb;
    cb.m_collisionFilterGroup = -1;
    cb.m_collisionFilterMask = -1;
    s.w->world.rayTest(from, to, cb);
    LayerMask mask(layerMask);
    for (auto& h : cb.hits) {
        Collider* c = ColliderOf(h.object, h.child);
        if (!c || !mask.Contains(c->GetGameObject()->Layer())) continue;
        float distance = h.fraction * reach;
        auto same =
            std::find_if(out.begin(), out.end(), [c](const RaycastHit& o) { return o.collider == c; });
        if (same != out.end() && same->distance <= distance) continue;
        RaycastHit hit;
        hit.point = origin + dir * distance;
        hit.normal = V(h.normal.normalized());
        hit.distance = distance;
        hit.collider = c;
        hit.rigidbody = c->AttachedRigidbody();
        hit.transform = hit.rigidbody ? hit.rigidbody->GetTransform() : c->GetTransform();
        if (same != out.end())
            *same = hit;
        else
            out.push_back(hit);
    }
    std::sort(out.begin(), out.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    if (nearestOnly && out.size() > 1) out.resize(1);
    return out;
}

namespace {

// Colliders of every object touching the query object, found through the child index for compounds.
struct OverlapHits : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* query;
    std::vector<std::pair<const btCollisionObject*, int>> hits;
    explicit OverlapHits(const btCollisionObject* q) : query(q) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = -1;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;
        if (w0->getCollisionObject() == query)
            hits.emplace_back(w1->getCollisionObject(), index1);
        else
            hits.emplace_back(w0->getCollisionObject(), index0);
        return 0;
    }
};

}  // namespace

std::vector<Collider*> PhysicsWorld::Overlap(Vector3 center, float radius, int layerMask) {
    std::vector<Collider*> out;
    if (!(radius >= 0) || !std::isfinite(radius)) return out;
    Flush();
    auto& s = S();
    if (!s.w) return out;
    btSphereShape shape(radius);
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));
    OverlapHits cb(&query);
    s.w->world.contactTest(&query, cb);
    LayerMask mask(layerMask);
    for (auto& [object, child] : cb.hits) {
        // A body with one solid shape is not a compound: its child index means nothing.
        int index = object->getCollisionShape()->isCompound() ? child : -1;
        Collider* c = ColliderOf(object, index);
        if (!c || !mask.Contains(c->GetGameObject()->Layer())) continue;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

}  // namespace engine

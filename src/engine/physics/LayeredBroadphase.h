#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace engine {

/// Bullet's tree broadphase, except for moving bodies whose layer ignores itself (debris, dice):
/// such a "loose" body never enters a tree. Loose bodies wait in a flat list and look for pairs
/// only in the trees (walls, ground, kinematic and other bodies), at the next pair update after
/// they moved out of their bounds' margin, so a pile of them never walks pairs among themselves;
/// objects in the trees that may touch a loose layer test the list when they arrive or move.
/// Adding or removing a loose body takes constant time apart from its own pairs. Rays and bounds
/// queries see loose bodies as soon as they are added.
class LayeredBroadphase : public btDbvtBroadphase {
  public:
    LayeredBroadphase();
    ~LayeredBroadphase() override;
    LayeredBroadphase(const LayeredBroadphase&) = delete;
    LayeredBroadphase& operator=(const LayeredBroadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int group, int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin = btVector3(0, 0, 0),
                 const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    /// Bullet's reset renumbers proxies once its trees are empty: not while loose bodies remain.
    void resetPool(btDispatcher* dispatcher) override;

    /// A tree proxy kept, hidden, while its object is parked: its pairs go now (its filter must already let
    /// none come back). `Rejoin` takes it back at new bounds and looks for its pairs at once, as a
    /// new proxy would, even where it has not moved.
    void Hide(btBroadphaseProxy* proxy, btDispatcher* dispatcher);
    void Rejoin(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                btDispatcher* dispatcher);

    /// Loose bodies in the broadphase now.
    size_t LooseCount() const { return _loose.size(); }
    /// Whether `proxy` is one of the loose bodies.
    static bool IsLoose(const btBroadphaseProxy* proxy);

  private:
    struct Loose;
    class PairCache;

    explicit LayeredBroadphase(PairCache* pairs);

    void Queue(Loose* loose);
    void Unqueue(Loose* loose);
    /// Pairs for `proxy`, a tree object that arrived or moved, with the loose bodies it may touch.
    void TouchLoose(btDbvtProxy* proxy);
    void QueryTrees(Loose* loose);

    std::unique_ptr<PairCache> _pairs;
    std::vector<Loose*> _loose;   // in the broadphase, each at its `index`
    std::vector<Loose*> _queued;  // to look for pairs at the next update; holes where one left
    size_t _queuedHoles = 0;
    bool _queuedSinceUpdate = false;  // some body queued since the last pair update, even if it left
    std::vector<Loose*> _spare;       // removed, kept for reuse
    int _looseGroups = 0;             // every group a loose body ever had
    int _looseMasks = 0;              // every mask a loose body ever had
    btNodeStack _stack;
};

}  // namespace engine

#include "engine/physics/LayeredBroadphase.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Marks a loose proxy; Bullet's own stages are 0 .. STAGECOUNT.
constexpr int LOOSE_STAGE = btDbvtBroadphase::STAGECOUNT + 1;
// World units each side of a loose body's bounds: it looks for pairs again once it leaves them.
constexpr btScalar LOOSE_MARGIN = 0.05f;

btDbvtVolume Fattened(const btVector3& aabbMin, const btVector3& aabbMax) {
    const btVector3 margin(LOOSE_MARGIN, LOOSE_MARGIN, LOOSE_MARGIN);
    return btDbvtVolume::FromMM(aabbMin - margin, aabbMax + margin);
}

// Pairs `self` with every tree leaf a query reaches, other than its own.
struct PairsWith : btDbvt::ICollide {
    using btDbvt::ICollide::Process;
    btOverlappingPairCache* pairs;
    btBroadphaseProxy* self;
    PairsWith(btOverlappingPairCache* p, btBroadphaseProxy* s) : pairs(p), self(s) {}
    void Process(const btDbvtNode* leaf) override {
        auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
        if (other != self) pairs->addOverlappingPair(self, other);
    }
};

}  // namespace

// A loose body's proxy. Its leaf stands alone, in no tree: Bullet's pair cleanup reads the leaf's
// volume (the fattened bounds) as it does for any proxy of this broadphase.
struct LayeredBroadphase::Loose : btDbvtProxy {
    Loose() : btDbvtProxy(btVector3(0, 0, 0), btVector3(0, 0, 0), nullptr, 0, 0) {}
    btDbvtNode node{};
    std::vector<btBroadphaseProxy*> partners;  // every proxy it has a pair with
    size_t index = 0;                          // place in `_loose`
    size_t queueIndex = 0;                     // place in `_queued` while `queued`
    bool queued = false;
};

// The hashed pair cache, keeping each loose body's partners so that its pairs go without a walk
// over every pair in the world.
class LayeredBroadphase::PairCache : public btHashedOverlappingPairCache {
  public:
    /// Hooks the tracker in; called once the cache is built (the hook is private to Bullet's class, and
    /// a virtual call from a constructor is best avoided).
    void Track() { static_cast<btOverlappingPairCache*>(this)->setInternalGhostPairCallback(&_tracker); }

    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
        if (!IsLoose(proxy)) {
            btHashedOverlappingPairCache::removeOverlappingPairsContainingProxy(proxy, dispatcher);
            return;
        }
        auto* loose = static_cast<Loose*>(proxy);
        // Each removal reports back to the tracker, which must not edit the list being walked.
        std::vector<btBroadphaseProxy*> partners;
        partners.swap(loose->partners);
        for (auto* other : partners) removeOverlappingPair(loose, other, dispatcher);
        partners.clear();
        loose->partners.swap(partners);
    }

    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
        if (!IsLoose(proxy)) {
            btHashedOverlappingPairCache::cleanProxyFromPairs(proxy, dispatcher);
            return;
        }
        for (auto* other : static_cast<Loose*>(proxy)->partners)
            if (btBroadphasePair* pair = findPair(proxy, other)) cleanOverlappingPair(*pair, dispatcher);
    }

  private:
    // Told of every pair made and every pair removed.
    struct Tracker : btOverlappingPairCallback {
        btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override {
            if (IsLoose(a)) static_cast<Loose*>(a)->partners.push_back(b);
            if (IsLoose(b)) static_cast<Loose*>(b)->partners.push_back(a);
            return nullptr;
        }
        void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher*) override {
            if (IsLoose(a)) Forget(static_cast<Loose*>(a), b);
            if (IsLoose(b)) Forget(static_cast<Loose*>(b), a);
            return nullptr;
        }
        void removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) override {}

        static void Forget(Loose* loose, btBroadphaseProxy* other) {
            auto& list = loose->partners;
            if (auto it = std::find(list.begin(), list.end(), other); it != list.end()) {
                *it = list.back();
                list.pop_back();
            }
        }
    };
    Tracker _tracker;
};

LayeredBroadphase::LayeredBroadphase() : LayeredBroadphase(new PairCache()) {}

LayeredBroadphase::LayeredBroadphase(PairCache* pairs) : btDbvtBroadphase(pairs), _pairs(pairs) {
    _pairs->Track();
}

LayeredBroadphase::~LayeredBroadphase() {
    for (Loose* loose : _loose) delete loose;
    for (Loose* loose : _spare) delete loose;
}

bool LayeredBroadphase::IsLoose(const btBroadphaseProxy* proxy) {
    return static_cast<const btDbvtProxy*>(proxy)->stage == LOOSE_STAGE;
}

btBroadphaseProxy* LayeredBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                  int shapeType, void* userPtr, int group, int mask,
                                                  btDispatcher* dispatcher) {
    auto* object = static_cast<const btCollisionObject*>(userPtr);
    if ((group & mask) != 0 || !object || object->isStaticOrKinematicObject()) {
        auto* proxy = static_cast<btDbvtProxy*>(
            btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, group, mask, dispatcher));
        TouchLoose(proxy);
        return proxy;
    }
    Loose* loose;
    if (_spare.empty()) {
        loose = new Loose();
    } else {
        loose = _spare.back();
        _spare.pop_back();
    }
    loose->m_clientObject = userPtr;
    loose->m_collisionFilterGroup = group;
    loose->m_collisionFilterMask = mask;
    loose->m_aabbMin = aabbMin;
    loose->m_aabbMax = aabbMax;
    loose->m_uniqueId = ++m_gid;
    loose->links[0] = loose->links[1] = nullptr;
    loose->stage = LOOSE_STAGE;
    loose->node.volume = Fattened(aabbMin, aabbMax);
    loose->node.parent = nullptr;
    loose->node.childs[1] = nullptr;
    loose->node.data = loose;
    loose->leaf = &loose->node;
    loose->index = _loose.size();
    _loose.push_back(loose);
    _looseGroups |= group;
    _looseMasks |= mask;
    Queue(loose);
    return loose;
}

void LayeredBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (!IsLoose(proxy)) {
        btDbvtBroadphase::destroyProxy(proxy, dispatcher);
        return;
    }
    auto* loose = static_cast<Loose*>(proxy);
    m_paircache->removeOverlappingPairsContainingProxy(loose, dispatcher);
    Unqueue(loose);
    size_t i = loose->index;
    if (i != _loose.size() - 1) {
        _loose[i] = _loose.back();
        _loose[i]->index = i;
    }
    _loose.pop_back();
    loose->stage = 0;
    _spare.push_back(loose);
}

void LayeredBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                btDispatcher* dispatcher) {
    if (!IsLoose(proxy)) {
        auto* tree = static_cast<btDbvtProxy*>(proxy);
        // The tree looks for new pairs only when the object leaves its leaf; so do the loose bodies.
        const bool moves =
            tree->stage == STAGECOUNT || !tree->leaf->volume.Contain(btDbvtVolume::FromMM(aabbMin, aabbMax));
        btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        if (moves) TouchLoose(tree);
        return;
    }
    auto* loose = static_cast<Loose*>(proxy);
    loose->m_aabbMin = aabbMin;
    loose->m_aabbMax = aabbMax;
    if (!loose->node.volume.Contain(btDbvtVolume::FromMM(aabbMin, aabbMax))) {
        loose->node.volume = Fattened(aabbMin, aabbMax);
        Queue(loose);
    }
}

void LayeredBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                                btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                                const btVector3& aabbMax) {
    btDbvtBroadphase::rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
    for (Loose* loose : _loose) {
        const btVector3 bounds[2] = {loose->m_aabbMin - aabbMax, loose->m_aabbMax - aabbMin};
        btScalar along;
        if (btRayAabb2(rayFrom, rayCallback.m_rayDirectionInverse, rayCallback.m_signs, bounds, along, 0,
                       rayCallback.m_lambda_max))
            rayCallback.process(loose);
    }
}

void LayeredBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                 btBroadphaseAabbCallback& callback) {
    btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
    for (Loose* loose : _loose)
        if (TestAabbAgainstAabb2(aabbMin, aabbMax, loose->m_aabbMin, loose->m_aabbMax))
            callback.process(loose);
}

void LayeredBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    if (_queuedSinceUpdate) {
        // Taken out first: nothing queues during the queries, but a hole may be anywhere.
        for (size_t i = 0; i < _queued.size(); ++i)
            if (Loose* loose = _queued[i]) {
                loose->queued = false;
                QueryTrees(loose);
            }
        _queued.clear();
        _queuedHoles = 0;
        _queuedSinceUpdate = false;
        // Pairs of bodies that moved apart go in Bullet's cleanup pass.
        m_needcleanup = true;
    }
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void LayeredBroadphase::Hide(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    m_paircache->removeOverlappingPairsContainingProxy(proxy, dispatcher);
}

void LayeredBroadphase::Rejoin(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                               btDispatcher* dispatcher) {
    auto* tree = static_cast<btDbvtProxy*>(proxy);
    // A move out of its leaf looks for pairs already (see setAabb).
    const bool moves =
        tree->stage == STAGECOUNT || !tree->leaf->volume.Contain(btDbvtVolume::FromMM(aabbMin, aabbMax));
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    if (moves) {
        TouchLoose(tree);
        return;
    }
    PairsWith collect(m_paircache, tree);
    for (btDbvt& set : m_sets) set.collideTVNoStackAlloc(set.m_root, tree->leaf->volume, _stack, collect);
    TouchLoose(tree);
}

void LayeredBroadphase::resetPool(btDispatcher* dispatcher) {
    if (_loose.empty()) btDbvtBroadphase::resetPool(dispatcher);
}

void LayeredBroadphase::Queue(Loose* loose) {
    if (loose->queued) return;
    loose->queued = true;
    loose->queueIndex = _queued.size();
    _queued.push_back(loose);
    _queuedSinceUpdate = true;
}

void LayeredBroadphase::Unqueue(Loose* loose) {
    if (!loose->queued) return;
    loose->queued = false;
    _queued[loose->queueIndex] = nullptr;
    // Nothing but holes: bodies that come and go between pair updates leave the queue no longer.
    if (++_queuedHoles == _queued.size()) {
        _queued.clear();
        _queuedHoles = 0;
    }
}

void LayeredBroadphase::TouchLoose(btDbvtProxy* proxy) {
    if (!(proxy->m_collisionFilterGroup & _looseMasks) || !(proxy->m_collisionFilterMask & _looseGroups))
        return;
    for (Loose* loose : _loose)
        if (Intersect(proxy->leaf->volume, loose->node.volume)) m_paircache->addOverlappingPair(proxy, loose);
}

void LayeredBroadphase::QueryTrees(Loose* loose) {
    PairsWith collect(m_paircache, loose);
    for (btDbvt& tree : m_sets) tree.collideTVNoStackAlloc(tree.m_root, loose->node.volume, _stack, collect);
    // Loose layers that touch each other still meet, through the list.
    if (loose->m_collisionFilterMask & _looseGroups)
        for (Loose* other : _loose)
            if (other != loose && Intersect(loose->node.volume, other->node.volume))
                m_paircache->addOverlappingPair(loose, other);
}

}  // namespace engine

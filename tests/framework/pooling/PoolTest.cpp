/*
 * Checks two kinds of object pool: the typed pools that a manager prepares through a controller,
 * and the stand-alone ObjectsPool. Build wires a controller with a Bullet and a Voxel pool into a
 * manager, and the tests take items, return them and look at their parent, position, active state
 * and identity. The controller pools hand out the last returned item first, while ObjectsPool
 * hands out the oldest. Items keep a link to their pool, so the tests also cover what happens once
 * a pool is cleared or destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "framework/pooling/PoolManager.h"
#include "framework/utils/ObjectsPool.h"
#include "support/EngineFixture.h"

using namespace PoolingSystem;
using engine::GameObject;
using engine::Prefab;
using engine::Transform;

namespace {

struct Bullet : PoolableObject {};
struct FastBullet : Bullet {};
struct Voxel : PoolableObject {};

// The factory captures the name as a raw pointer, so the text must outlive the prefab; string
// literals do.
template <class T>
Prefab<T> Make(const char* name) {
    return Prefab<T>(
        name, [name](Transform* parent) { return GameObject::Create(name, parent)->AddComponent<T>(); });
}

class PoolTest : public testsupport::EngineFixture {
  protected:
    std::shared_ptr<PoolController> controller = std::make_shared<PoolController>();
    PoolManager* manager = nullptr;
    void Build(int bulletCount, int voxelCount) {
        controller->name = "Pools";
        controller->pools.emplace_back(Make<Bullet>("Bullet"), bulletCount);
        controller->pools.emplace_back(Make<Voxel>("Voxel"), voxelCount);
        // The scope stays open until Build returns, so the manager gets its controller and parent
        // while still inside it. The tests find the pools ready right after Build.
        engine::Engine::ConstructionScope scope;
        manager = GameObject::Create("manager")->AddComponent<PoolManager>();
        manager->controllers.push_back(controller);
        manager->parent = manager->GetTransform();
    }
};

TEST_F(PoolTest, PreparesNamedHiddenCopiesAndReusesThem) {
    Build(2, 0);
    // The path is built from the controller's name, "Pools", and the prefab's name, "Bullet".
    Transform* container = manager->GetTransform()->Find("Pools_Container/Bullet_Pool");
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->ChildCount(), 2);
    EXPECT_EQ(container->GetChild(1)->GetGameObject()->Name(), "Bullet 1");
    EXPECT_FALSE(container->GetChild(0)->GetGameObject()->ActiveSelf());

    // Counted before the first take, so the final check shows that two takes and a return created
    // no object.
    size_t objects = engine::Engine::ObjectCount();
    Bullet* b = controller->GetFromPool<Bullet>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->GetGameObject()->ActiveSelf());
    // The item is moved away from its container and from the origin, so the return has both to
    // undo.
    b->GetTransform()->SetParent(nullptr);
    b->GetTransform()->SetLocalPosition({5, 5, 5});
    b->ReturnToPool();
    EXPECT_EQ(b->GetTransform()->Parent(), container);
    EXPECT_EQ(b->GetTransform()->LocalPosition(), engine::Vector3::zero());
    EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
    EXPECT_EQ(controller->GetFromPool<Bullet>(), b);  // last in, first out
    EXPECT_EQ(engine::Engine::ObjectCount(), objects);
}

TEST_F(PoolTest, ExactClassMatchEmptyPoolGrowsAndClearStopsHandingOut) {
    Build(1, 0);
    // The match fails in both directions: the pool of Bullet serves neither the derived FastBullet
    // nor the base PoolableObject.
    EXPECT_EQ(controller->GetFromPool<FastBullet>(), nullptr);
    EXPECT_EQ(controller->GetFromPool<PoolableObject>(), nullptr);
    Voxel* v = controller->GetFromPool<Voxel>();  // size 0: made on demand
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetGameObject()->Name(), "Voxel 0");

    engine::Object::DestroyImmediate(manager->GetGameObject());  // clears every pool
    Build(1, 0);
    // A cleared pool is not the same as an empty one: an empty pool makes a new item, a cleared
    // one gives null.
    controller->pools[0].Clear();
    EXPECT_EQ(controller->GetFromPool<Bullet>(), nullptr);
}

TEST_F(PoolTest, AFreeItemDestroyedBehindThePoolsBackIsPassedOver) {
    Build(2, 0);
    Transform* container = manager->GetTransform()->Find("Pools_Container/Bullet_Pool");
    ASSERT_NE(container, nullptr);
    GameObject* first = container->GetChild(0)->GetGameObject();
    // Child 1 would be handed out first, so the take has to skip the dead entry and go on to child
    // 0.
    engine::Object::DestroyImmediate(container->GetChild(1)->GetGameObject());  // next in line
    Bullet* b = controller->GetFromPool<Bullet>();
    ASSERT_NE(b, nullptr) << "the next live item, not nothing";
    EXPECT_EQ(b->GetGameObject(), first);
    EXPECT_NE(controller->GetFromPool<Bullet>(), nullptr) << "and a new one once none is left";
}

TEST_F(PoolTest, ClearedPoolReturnOnlyReparentsAndHides) {
    Build(1, 0);
    Bullet* b = controller->GetFromPool<Bullet>();
    // The item is out while the pool is cleared, so its later return hides it but must not put it
    // back on the free list.
    controller->Clear();
    controller->ReturnToPool(b);
    EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
    EXPECT_EQ(controller->pools[0].FreeCount(), 0u);
}

// Items capture their pool's address.
static_assert(!std::is_move_constructible_v<Pool<Bullet>> && !std::is_move_assignable_v<Pool<Bullet>>);

TEST_F(PoolTest, ATemplateThatBuildsNothingGivesNoItem) {
    // Both prepared copies come out null and must not be counted as free. Asking twice shows that
    // a failed build leaves no null entry behind either.
    Pool<Bullet> pool(Prefab<Bullet>("Nothing", [](Transform*) -> Bullet* { return nullptr; }), 2);
    pool.Init(nullptr);
    EXPECT_EQ(pool.FreeCount(), 0u);
    EXPECT_EQ(pool.GetItem(), nullptr);
    EXPECT_EQ(pool.GetItem(), nullptr);
}

TEST_F(PoolTest, ObjectsPoolIsFirstInFirstOut) {
    auto pool = tamsel::ObjectsPool<Voxel>::NewInstance(2, Make<Voxel>("V"), nullptr, true);
    Voxel* a = pool->Pop();
    Voxel* b = pool->Pop();
    // Both prepared items are out, so the third Pop has to make a new one.
    Voxel* fresh = pool->Pop();
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    // b goes in before a, so b must come out first; a last-in, first-out pool would give a.
    pool->Push(b);
    pool->Push(a);
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pool->Pop(), b);
    EXPECT_TRUE(b->GetGameObject()->ActiveSelf());
}

// An item goes back to the pool that made it before its listeners hear of it; once that pool is gone
// nothing takes it back (nor touches the freed pool).
TEST_F(PoolTest, ReturnGoesToThePoolThenTheListenersAndStopsWhenThePoolGoes) {
    auto pool = std::make_unique<Pool<Bullet>>(Make<Bullet>("Bullet"), 1);
    pool->Init(nullptr);
    Bullet* b = pool->GetItem();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->IsPooled());
    std::vector<size_t> freeWhenHeard;
    // The listener notes the free count at the moment it is called: 1 means that the item was
    // already back in the pool.
    auto sub =
        b->OnReturnToPool.Subscribe([&](PoolableObject*) { freeWhenHeard.push_back(pool->FreeCount()); });
    b->ReturnToPool();
    EXPECT_EQ(freeWhenHeard, std::vector<size_t>{1});

    // The item is taken out again so that it outlives the pool destroyed next.
    EXPECT_EQ(pool->GetItem(), b);
    pool.reset();
    // The listener reads through the pool pointer, which is now null, so it must be gone before
    // the next return.
    sub.Unsubscribe();
    EXPECT_FALSE(b->IsPooled());
    // With no pool to take it, the item is not hidden and stays active.
    b->ReturnToPool();
    EXPECT_TRUE(b->GetGameObject()->ActiveSelf());
}

}  // namespace

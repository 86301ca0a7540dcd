// The hub's pools and their clones: filling, spawning, returning after the lifetime, growing.
#include "level/PoolHub.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "TestResources.h"
#include "engine/assets/Instantiate.h"
#include "level/Pool.h"
#include "level/PoolMember.h"
#include "support/ExpectVector.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// The fixture writes its templates and the Sparks type into `files` before each test body runs.
// Members are built in declaration order and torn down in reverse, so `files` exists before
// `world` and outlives it.
class PoolHubTest : public ::testing::Test {
 protected:
  PoolHubTest() {
    files.Write("templates/Spark.json", R"({"entity": {"name": "Spark", "components": [{"type": "PoolMember"}]}})");
    files.Write("templates/Plain.json", R"({"entity": {"name": "Plain"}})");
    files.Write("settings/Sparks.json",
                R"({"$type": "Qorra.PoolType", "poolName": "Sparks", "template": "Spark", "size": 2, "lifetime": 1})");
  }

  // Builds a type in memory, without a settings file. Its name comes from the size alone, so
  // Type(1, 2) is called Pool1 and two types of equal size share a name. PoolOf is then asked with
  // `type.get()`, so a test keeps the shared pointer for as long as it uses the pool.
  static std::shared_ptr<const PoolType> Type(int size, int lifetime, const char* prefab = "Spark") {
    auto type = std::make_shared<PoolType>();
    type->poolName = "Pool" + std::to_string(size);
    type->prefab = engine::TemplateRef(prefab);
    type->size = size;
    type->lifetime = lifetime;
    return type;
  }

  // The hub stands away from the origin on purpose: a pool that merely sat at its parent's place
  // would be found at (5, 1, 2).
  PoolHub& MakeHub() {
    Entity& e = world.Create("Hub");
    e.GetTransform().SetPosition({5, 1, 2});
    return e.AddComponent<PoolHub>();
  }

  TestResources files;
  TestWorld world;
};

TEST_F(PoolHubTest, APoolIsMadeOnTheFirstSpawnUnderTheHubAtTheOriginAndStartsFull) {
  PoolHub& hub = MakeHub();
  Entity* spark = hub.Spawn(engine::AssetRef<PoolType>("Sparks"), {1, 2, 3});
  ASSERT_NE(spark, nullptr);
  Pool* pool = hub.PoolOf(engine::AssetRef<PoolType>("Sparks"));
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->GetEntity().GetName(), "Sparks");
  EXPECT_EQ(pool->GetTransform().GetParent(), &hub.GetTransform());
  ExpectNear(pool->GetTransform().GetPosition(), {0, 0, 0});
  // Two clones made up front, one of them now out, shown where it was asked for, under the pool.
  EXPECT_EQ(pool->ClonesMade(), 2u);
  // The type's size is 2 and one clone is out, which leaves 2 - 1 = 1 in the queue.
  EXPECT_EQ(pool->QueuedCount(), 1u);
  EXPECT_TRUE(spark->IsActiveSelf());
  EXPECT_EQ(spark->GetTransform().GetParent(), &pool->GetTransform());
  ExpectNear(spark->GetTransform().GetPosition(), {1, 2, 3});
  EXPECT_EQ(hub.PoolTypes().size(), 1u);
  // The same name reaches the same pool.
  hub.Spawn(engine::AssetRef<PoolType>("Sparks"), {0, 0, 0});
  EXPECT_EQ(hub.PoolOf(engine::AssetRef<PoolType>("Sparks")), pool);
  EXPECT_EQ(hub.PoolTypes().size(), 1u);
}

TEST_F(PoolHubTest, ASpawnedCloneComesBackAfterItsLifetimeInScaledTime) {
  PoolHub& hub = MakeHub();
  auto type = Type(1, 2);
  // At half speed a lifetime of 2 scaled seconds takes 4 seconds of run time, so the two runs
  // below stop just before and just after it.
  world.GetEngine().GetTime().SetTimeScale(0.5f);
  Entity* spark = hub.Spawn(type, {0, 1, 0});
  Pool* pool = hub.PoolOf(type.get());
  world.RunFor(3.9);  // 1.95 s of scaled time
  EXPECT_TRUE(spark->IsActiveSelf());
  EXPECT_EQ(pool->QueuedCount(), 0u);
  // 4.1 s have run by now, which is 2.05 s of scaled time and past the lifetime of 2.
  world.RunFor(0.2);
  EXPECT_FALSE(spark->IsActiveSelf());
  EXPECT_EQ(pool->QueuedCount(), 1u);
  // It is reused, not cloned again.
  EXPECT_EQ(hub.Spawn(type, {0, 0, 0}), spark);
  EXPECT_EQ(pool->ClonesMade(), 1u);
}

TEST_F(PoolHubTest, APoolGrowsByOneCloneWhenItRunsDryAndKeepsItForReuse) {
  struct Case {
    int size;
    int spawns;
    std::size_t made;
  };
  // Size 0 clones on the first spawn, size 2 has to add one for the third, and size 3 covers its
  // three spawns without growing.
  for (const Case c : {Case{0, 1, 1}, Case{2, 3, 3}, Case{3, 3, 3}}) {
    SCOPED_TRACE(c.size);
    PoolHub& hub = MakeHub();
    auto type = Type(c.size, 1);
    // A set drops duplicates, so a clone handed out twice while still out would make it smaller
    // than the number of spawns.
    std::set<Entity*> out;
    for (int i = 0; i < c.spawns; ++i) out.insert(hub.Spawn(type, {0, 0, 0}));
    Pool* pool = hub.PoolOf(type.get());
    EXPECT_EQ(pool->ClonesMade(), c.made);
    EXPECT_EQ(out.size(), static_cast<std::size_t>(c.spawns)) << "every clone out at once is a different one";
    // The lifetime is 1, so every clone is back by now, including those added by growing. The
    // second round of spawns must then get by without new ones.
    world.RunFor(1.1);
    EXPECT_EQ(pool->QueuedCount(), c.made);
    for (int i = 0; i < c.spawns; ++i) hub.Spawn(type, {0, 0, 0});
    EXPECT_EQ(pool->ClonesMade(), c.made);
    // Each round makes its own hub, so the old one goes before the next case starts.
    world.GetEngine().DestroyNow(hub.GetEntity());
  }
}

TEST_F(PoolHubTest, ACloneHandedBackEarlyIsQueuedOnceAndNeverHandedOutWhileItIsOut) {
  PoolHub& hub = MakeHub();
  auto type = Type(1, 1);
  Entity* first = hub.Spawn(type, {0, 0, 0});
  Pool* pool = hub.PoolOf(type.get());
  auto* member = first->GetComponent<PoolMember>();
  // Handed back by hand before its lifetime is over, and a second time for good measure.
  pool->HideEffect(*member);
  // A second entry in the queue would let two later spawns receive the same entity, so a repeated
  // return must leave the count at 1.
  pool->HideEffect(*member);
  EXPECT_EQ(pool->QueuedCount(), 1u);
  EXPECT_FALSE(member->IsHiding());
  Entity* again = hub.Spawn(type, {0, 0, 0});
  EXPECT_EQ(again, first);
  // The first lifetime's return no longer runs: the clone stays out for a whole new lifetime.
  world.RunFor(0.5);
  // The pool's single clone has been out for only 0.5 of its lifetime of 1, so the queue is empty
  // and this spawn has to grow the pool.
  Entity* other = hub.Spawn(type, {0, 0, 0});
  EXPECT_NE(other, first);
  EXPECT_TRUE(first->IsActiveSelf());
  EXPECT_EQ(pool->ClonesMade(), 2u);
  // `first` has now been out for 1.1 and is back, while `other` has had only 0.6. The next 0.6
  // brings `other` to 1.2 and both into the queue.
  world.RunFor(0.6);
  EXPECT_FALSE(first->IsActiveSelf());
  world.RunFor(0.6);
  EXPECT_EQ(pool->QueuedCount(), 2u);
}

TEST_F(PoolHubTest, ACloneSwitchedOffWhileOutStaysOutAndADestroyedOneIsDropped) {
  PoolHub& hub = MakeHub();
  auto type = Type(2, 1);
  Entity* a = hub.Spawn(type, {0, 0, 0});
  Pool* pool = hub.PoolOf(type.get());
  // The pending return ends with the clone's activity, so the pool does not get it back. After 1.5
  // s the queue still holds just the second of the two clones.
  a->SetActive(false);
  world.RunFor(1.5);
  EXPECT_EQ(pool->QueuedCount(), 1u) << "its return ended when it was switched off";
  // The queued one is destroyed: the next spawn makes a new clone instead of handing out a dead one.
  world.GetEngine().DestroyNow(pool->GetTransform().GetChild(1).GetEntity());
  // The queue's only entry is dead and `a` is still out, so the pool has to clone again.
  // ClonesMade counts clones ever made, the destroyed one included: 2 + 1 = 3.
  Entity* b = hub.Spawn(type, {0, 0, 0});
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, a);
  EXPECT_EQ(pool->ClonesMade(), 3u);
}

TEST_F(PoolHubTest, HandPlacedPoolsAreFilledAndRegisteredOneATypeAndTheirTypeIsReused) {
  Entity& hubEntity = world.Create("Hub");
  // The hub stays off until its list of manual pools is complete, because it takes them in when it
  // wakes.
  hubEntity.SetActive(false);
  auto& hub = hubEntity.AddComponent<PoolHub>();
  for (const char* name : {"First", "Second"}) {
    Entity& e = world.Create(name, hubEntity);
    auto& pool = e.AddComponent<Pool>();
    pool._poolType = engine::AssetRef<PoolType>("Sparks");
    hub._manualSetupPools.emplace_back(&pool);
  }
  hubEntity.SetActive(true);
  Pool* first = hub._manualSetupPools[0].Get();
  Pool* second = hub._manualSetupPools[1].Get();
  // The first pool of a type is registered and filled to the size of 2. The second one of that
  // type is reported and stays empty, so spawns have one clear place to go.
  EXPECT_EQ(first->QueuedCount(), 2u);
  EXPECT_EQ(second->QueuedCount(), 0u);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "The hub Hub has two pools of the type Sparks; Second is left out"));
  Entity* spark = hub.Spawn(engine::AssetRef<PoolType>("Sparks"), {0, 0, 0});
  EXPECT_EQ(spark->GetTransform().GetParent(), &first->GetTransform());
  EXPECT_TRUE(hub.PoolTypes().empty()) << "the hub made no pool of its own";
}

TEST_F(PoolHubTest, WhatCannotBePooledIsRefusedWithAnError) {
  PoolHub& hub = MakeHub();
  EXPECT_EQ(hub.Spawn(engine::AssetRef<PoolType>("Nothing"), {0, 0, 0}), nullptr);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "The hub Hub cannot spawn the pool type 'Nothing': it does not exist"));
  // The type itself is valid here, but clones need a PoolMember on their root to be taken back, so
  // a template without one gives null and an error.
  EXPECT_EQ(hub.Spawn(Type(1, 1, "Plain"), {0, 0, 0}), nullptr);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "The template Plain of the pool Pool1 has no PoolMember on its root"));
  // A clone of another pool is not taken in.
  auto sparks = Type(1, 1);
  auto others = Type(2, 1);
  Entity* spark = hub.Spawn(sparks, {0, 0, 0});
  Pool* otherPool = hub.PoolOf(others.get());
  // Asking for a pool does not make one: the answer is null until the first spawn of that type.
  ASSERT_EQ(otherPool, nullptr);
  hub.Spawn(others, {0, 0, 0});
  otherPool = hub.PoolOf(others.get());
  otherPool->HideEffect(*spark->GetComponent<PoolMember>());
  EXPECT_TRUE(spark->IsActiveSelf());
  // One of the two clones is out. A count of 2 would mean the foreign spark had been queued here.
  EXPECT_EQ(otherPool->QueuedCount(), 1u);
}

}  // namespace
}  // namespace pelorin::testing

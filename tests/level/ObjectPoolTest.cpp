/*
 * Checks a pool that clones a template a set number of times under its own entity and hands the
 * clones out in a ring. Init builds the ring and has to come before Spawn, which activates the
 * next clone and stills its body. A further Init replaces the clones. Asking too early or without
 * a template throws, while a ring that is empty gives null.
 */
#include "level/ObjectPool.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestResources.h"
#include "engine/core/Failure.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/ExpectVector.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class ObjectPoolTest : public ::testing::Test {
 protected:
  ObjectPoolTest() {
    files.Write("templates/Ball.json", R"({"entity": {"name": "Ball", "pose": {"position": [0, 4, 1]},
      "components": [{"type": "Pelorin.Rigidbody", "fields": {"_useGravity": false}}]}})");
    Physics::SetGravity({0, 0, 0});
  }

  // The pool stands away from the origin on purpose: a clone placed relative to it would be at
  // (10, 4, 1) instead of the template's (0, 4, 1).
  ObjectPool& MakePool() {
    Entity& e = world.Create("Balls");
    e.GetTransform().SetPosition({10, 0, 0});
    return e.AddComponent<ObjectPool>();
  }

  // Declared before the world, so the files are destroyed after it.
  TestResources files;
  TestWorld world;
};

TEST_F(ObjectPoolTest, ClonesAreHandedOutStrictlyInTurnStilledAndNotMoved) {
  ObjectPool& pool = MakePool();
  pool.Init(engine::TemplateRef("Ball"), 3);
  ASSERT_EQ(pool.Size(), 3u);
  std::vector<Entity*> clones;
  for (const Transform* child : pool.GetTransform().Children()) {
    EXPECT_FALSE(child->GetEntity().IsActiveSelf());
    // The template's own world placement, under the pool.
    ExpectNear(child->GetPosition(), {0, 4, 1});
    clones.push_back(&child->GetEntity());
  }
  // Clones are never given back here, so the fourth spawn returns the first clone although it is
  // still active.
  const int order[] = {0, 1, 2, 0, 1};
  for (int expected : order) {
    Entity* spawned = pool.Spawn();
    EXPECT_EQ(spawned, clones[static_cast<std::size_t>(expected)]);
    EXPECT_TRUE(spawned->IsActiveSelf());
    ExpectNear(spawned->GetTransform().GetPosition(), {0, 4, 1});
    // Each clone is set moving after it is handed out, and no frame runs in between, so only Spawn
    // can have stilled it when its turn comes again.
    spawned->GetComponent<Rigidbody>()->SetVelocity({0, 5, 0});
    spawned->GetComponent<Rigidbody>()->SetAngularVelocity({1, 0, 0});
  }
  // The first clone again: its body comes out still, whatever it did before.
  Entity* third = pool.Spawn();
  // The sixth spawn of a ring of three: index 5 mod 3 is 2, the clone set moving on the third
  // turn.
  EXPECT_EQ(third, clones[2]);
  ExpectNear(third->GetComponent<Rigidbody>()->GetVelocity(), {0, 0, 0});
  ExpectNear(third->GetComponent<Rigidbody>()->GetAngularVelocity(), {0, 0, 0});
}

TEST_F(ObjectPoolTest, SpawningBeforeInitOrWithoutATemplateFails) {
  ObjectPool& pool = MakePool();
  // Setting the template by hand doesn't replace Init; Spawn still refuses.
  pool._prefab = engine::TemplateRef("Ball");
  EXPECT_THROW(
      {
        try {
          pool.Spawn();
        } catch (const Failure& f) {
          // The message is checked inside, then the failure is thrown on so that EXPECT_THROW sees
          // it too.
          EXPECT_STREQ(f.what(), "Object pool isn't initialized!");
          throw;
        }
      },
      Failure);
  pool.Init(engine::TemplateRef(), 2);
  EXPECT_THROW(pool.Spawn(), Failure);
}

TEST_F(ObjectPoolTest, ASecondInitReplacesTheClonesAndEmptyOrDestroyedRingsGiveNothing) {
  ObjectPool& pool = MakePool();
  pool.Init(engine::TemplateRef("Ball"), 2);
  const Ref<Entity> old(&pool.GetTransform().GetChild(0).GetEntity());
  pool.Init(engine::TemplateRef("Ball"), 1);
  // The old clones are checked only after a frame has run, and the single child left shows that
  // both are gone.
  world.Frame();
  EXPECT_FALSE(old);
  EXPECT_EQ(pool.GetTransform().ChildCount(), 1u);
  // The one clone destroyed by something else leaves the ring.
  world.GetEngine().DestroyNow(pool.GetTransform().GetChild(0).GetEntity());
  // Spawn drops the destroyed clone from the ring, finds nothing else and returns null; the size
  // then reads 0.
  EXPECT_EQ(pool.Spawn(), nullptr);
  EXPECT_EQ(pool.Size(), 0u);
  pool.Init(engine::TemplateRef("Ball"), 0);
  EXPECT_EQ(pool.Spawn(), nullptr);
}

}  // namespace
}  // namespace pelorin::testing

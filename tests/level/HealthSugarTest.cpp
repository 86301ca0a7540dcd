#include "level/HealthSugar.h"

#include <gtest/gtest.h>

#include "level/Health.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

class HealthSugarTest : public ::testing::Test {
 protected:
  Health& AddHealth(Entity& e, float maxPoints) {
    Health& h = e.AddComponent<Health>();
    h.SetMaxPoints(maxPoints, true);
    h.Died.Add([this] { ++deaths; });
    return h;
  }

  pelorin::testing::TestWorld world;
  int deaths = 0;
};

// Game time runs at half speed: a plain destruction counts game time, a kill through a health counts
// real time, so after one real second only the latter has happened.
TEST_F(HealthSugarTest, APlainDestructionCountsGameTimeAKillThroughAHealthRealTime) {
  world.GetEngine().GetTime().SetTimeScale(0.5f);
  Entity& crate = world.Create("Crate");
  Entity& unit = world.Create("Unit");
  AddHealth(unit, 10);
  Ref<Entity> crateRef(&crate), unitRef(&unit);
  HealthSugar::KillSelf(&crate, 1.0f);
  HealthSugar::KillSelf(&unit, 1.0f);

  world.RunFor(0.9);
  EXPECT_TRUE(crateRef);
  EXPECT_TRUE(unitRef);
  EXPECT_EQ(deaths, 0);
  world.RunFor(0.2);
  EXPECT_FALSE(unitRef) << "killed through its health after one real second";
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(crateRef) << "only half a second of game time has passed";
  world.RunFor(1.0);
  EXPECT_FALSE(crateRef);
}

TEST_F(HealthSugarTest, KillDealsExactlyTheMaximumFromTheKiller) {
  Entity& unit = world.Create("Unit");
  Health& h = AddHealth(unit, 10);
  h.SetMaxPoints(4, false);  // 10 points left, maximum 4
  Entity& killer = world.Create("Killer");
  HealthSugar::Kill(&unit, &killer);
  world.Frames(2);
  EXPECT_FLOAT_EQ(h.CurrentPoints(), 6);
  EXPECT_EQ(h.LastAttacker(), &killer);
  EXPECT_EQ(deaths, 0) << "a health above its maximum survives a kill";
}

TEST_F(HealthSugarTest, TheHierarchySearchFindsAHealthBelowThenAbove) {
  struct Case {
    const char* name;
    bool healthOnChild;
    bool healthOnParent;
    bool checkHierarchy;
    bool killedThroughHealth;
  };
  const Case cases[] = {
      {"child health, searched", true, false, true, true},
      {"parent health, searched", false, true, true, true},
      {"child health, not searched", true, false, false, false},
      {"no health anywhere", false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    deaths = 0;
    Entity& parent = world.Create("Parent");
    Entity& target = world.Create("Target", parent);
    Entity& child = world.Create("Child", target);
    if (c.healthOnChild) AddHealth(child, 3);
    if (c.healthOnParent) AddHealth(parent, 3);
    Ref<Entity> targetRef(&target), parentRef(&parent);
    HealthSugar::Kill(&target, nullptr, 0.0f, c.checkHierarchy);
    world.Frames(3);
    EXPECT_EQ(deaths, c.killedThroughHealth ? 1 : 0);
    // Without a health found the target itself is destroyed; a found health destroys its own entity
    // (the parent takes the target with it, the child leaves it standing).
    const bool targetGone = !c.killedThroughHealth || c.healthOnParent;
    EXPECT_EQ(!targetRef, targetGone);
    if (parentRef) world.GetEngine().DestroyNow(*parentRef);
  }
}

TEST_F(HealthSugarTest, AHealthDestroyedBeforeTheDelayIsLeftAlone) {
  Entity& unit = world.Create("Unit");
  AddHealth(unit, 5);
  HealthSugar::KillSelf(&unit, 0.5f);
  world.GetEngine().DestroyNow(unit);
  world.RunFor(1.0);
  EXPECT_EQ(deaths, 0);
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, "failed"));
}

}  // namespace

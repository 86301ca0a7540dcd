// The spawners: a random template, a random child, one on a timer, and the trigger that asks once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TestResources.h"
#include "engine/core/Failure.h"
#include "level/CloneSpawner.h"
#include "level/PrefabSpawner.h"
#include "level/TimeSpawnTrigger.h"
#include "level/TimeSpawner.h"
#include "support/ExpectVector.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// The fixture provides two templates. Red has a position of its own, (0, 9, 0), so a spawner that
// failed to place its clones would leave Red visibly in the wrong spot.
class SpawnerTest : public ::testing::Test {
 protected:
  SpawnerTest() {
    files.Write("templates/Red.json", R"({"entity": {"name": "Red", "pose": {"position": [0, 9, 0]}}})");
    files.Write("templates/Blue.json", R"({"entity": {"name": "Blue"}})");
  }

  // An inactive entity turned by 90 degrees about y. The turn lets a test tell whether clones take
  // over the spawner's rotation, and being inactive leaves time to set fields.
  Entity& At(const std::string& name, const Vector3& position) {
    Entity& e = world.Create(name);
    e.SetActive(false);
    e.GetTransform().SetPosition(position);
    e.GetTransform().SetEulerAngles({0, 90, 0});
    return e;
  }

  // Looks at the scene's roots only. A clone that was given a parent is not counted, so the count
  // also shows that clones stand on their own.
  std::size_t RootsNamed(const std::string& name) {
    std::size_t n = 0;
    for (Entity* root : world.ActiveScene().Roots())
      if (root->GetName() == name) ++n;
    return n;
  }

  TestResources files;
  TestWorld world;
};

TEST_F(SpawnerTest, APrefabSpawnerClonesEveryTemplateOfItsListAtItsPlaceUnturnedAsItsChild) {
  Entity& e = At("Spawner", {1, 2, 3});
  auto& spawner = e.AddComponent<PrefabSpawner>();
  spawner._prefabs = {engine::TemplateRef("Red"), engine::TemplateRef("Blue")};
  e.SetActive(true);
  std::map<std::string, int> seen;
  for (int i = 0; i < 40; ++i) {
    Entity* clone = spawner.Spawn();
    ++seen[clone->GetName()];
    EXPECT_EQ(clone->GetTransform().GetParent(), &e.GetTransform());
    ExpectNear(clone->GetTransform().GetPosition(), {1, 2, 3});
    // The dot product of two unit rotations is 1 when they are equal. A clone that took over the
    // spawner's 90 degrees would give cos 45, about 0.71.
    EXPECT_NEAR(glm::dot(clone->GetTransform().GetRotation(), IdentityRotation()), 1.0f, 1e-5f);
  }
  EXPECT_GT(seen["Red"], 0);
  EXPECT_GT(seen["Blue"], 0);
  spawner._prefabs.clear();
  // With nothing to draw from, Spawn throws and does not return null.
  EXPECT_THROW(spawner.Spawn(), Failure);
}

TEST_F(SpawnerTest, ACloneSpawnerDrawsOnlyTheChildrenItHadAtStart) {
  Entity& e = At("Spawner", {0, 0, 5});
  auto& spawner = e.AddComponent<CloneSpawner>();
  world.Create("Left", e);
  world.Create("Right", e).GetTransform().SetLocalPosition({0, 3, 0});
  e.SetActive(true);
  // The spawner collects its children at start, so they have to be in place before this frame.
  world.Frame();
  ASSERT_EQ(spawner.Prefabs().size(), 2u);
  for (int i = 0; i < 20; ++i) {
    Entity* clone = spawner.Spawn();
    EXPECT_TRUE(clone->GetName() == "Left" || clone->GetName() == "Right") << clone->GetName();
    // The clone of Right does not keep the local offset of (0, 3, 0) and lands on the spawner
    // itself.
    ExpectNear(clone->GetTransform().GetPosition(), {0, 0, 5});
  }
  EXPECT_EQ(spawner.Prefabs().size(), 2u);
  // The 2 templates and 20 clones are all children of the spawner. The list above still has 2
  // entries, so clones are not cloned in turn.
  EXPECT_EQ(e.GetTransform().ChildCount(), 22u);
  // A template destroyed since start is not drawn any more.
  world.GetEngine().DestroyNow(e.GetTransform().GetChild(0).GetEntity());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(spawner.Spawn()->GetName(), "Right");
}

TEST_F(SpawnerTest, ACloneSpawnerWithoutChildrenFailsAtStart) {
  Entity& e = At("Spawner", {0, 0, 0});
  auto& spawner = e.AddComponent<CloneSpawner>();
  e.SetActive(true);
  world.Frame();
  // The failure at start ends up in the log and does not leave Frame. The list stays empty, and so
  // each later Spawn throws.
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "No children in spawner!"));
  EXPECT_TRUE(spawner.Prefabs().empty());
  EXPECT_THROW(spawner.Spawn(), Failure);
}

TEST_F(SpawnerTest, ATimeSpawnerClonesAtStartThenAfterEachDelayWithoutAParent) {
  Entity& e = At("Spawner", {4, 0, 0});
  auto& spawner = e.AddComponent<TimeSpawner>();
  spawner.prefab = engine::TemplateRef("Blue");
  // Both ends are equal, which makes the random delay exactly 2 seconds and the counts below
  // predictable.
  spawner._delayBetweenSpawns = {2.0f, 2.0f};
  e.SetActive(true);
  world.Frame();
  EXPECT_EQ(RootsNamed("Blue"), 1u);
  Entity* first = world.ActiveScene().FindRoot("Blue");
  ExpectNear(first->GetTransform().GetPosition(), {4, 0, 0});
  // Unlike the prefab spawner, this one passes its own turn on to the clone.
  ExpectNear(first->GetTransform().GetEulerAngles(), {0, 90, 0}, 1e-3f);
  world.RunFor(1.95);
  EXPECT_EQ(RootsNamed("Blue"), 1u);
  world.RunFor(0.1);
  EXPECT_EQ(RootsNamed("Blue"), 2u);
  world.RunFor(2.0);
  EXPECT_EQ(RootsNamed("Blue"), 3u);
  // Switched off, it makes no more.
  spawner.SetEnabled(false);
  // Long enough for two more clones at 2 seconds each, had the timer kept running.
  world.RunFor(4.0);
  EXPECT_EQ(RootsNamed("Blue"), 3u);
}

/// Counts the spawns asked of it.
class CountingSpawner : public SmartScript, public ISpawner {
 public:
  // Returns its own entity, so the caller gets a valid pointer without anything being cloned.
  Entity* Spawn() override {
    ++spawns;
    return &GetEntity();
  }
  int spawns = 0;
};

TEST_F(SpawnerTest, ATimeSpawnTriggerAsksItsOwnSpawnerExactlyOnceAfterItsDelay) {
  Entity& e = At("Spawner", {0, 0, 0});
  auto& spawner = e.AddComponent<CountingSpawner>();
  auto& trigger = e.AddComponent<TimeSpawnTrigger>();
  trigger._delayBetweenSpawns = 1.0f;
  e.SetActive(true);
  world.RunFor(0.9);
  EXPECT_EQ(spawner.spawns, 0);
  world.RunFor(0.2);
  EXPECT_EQ(spawner.spawns, 1);
  // Three more delays pass without another request, so the trigger does not repeat.
  world.RunFor(3.0);
  EXPECT_EQ(spawner.spawns, 1);

  // Without a spawner beside it, the trigger says so instead of failing.
  Entity& lone = At("Lone", {0, 0, 0});
  lone.AddComponent<TimeSpawnTrigger>()._delayBetweenSpawns = 0.5f;
  lone.SetActive(true);
  world.RunFor(0.6);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "The spawn trigger on Lone has no spawner on its entity"));
}

}  // namespace
}  // namespace pelorin::testing

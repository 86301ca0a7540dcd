// The state hash tells runs apart by the part of the state that differs, and tells nothing apart that is
// the same: two engines in the same state hash alike, whatever the program made before them.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/replay/StateHash.h"
#include "engine/store/Stores.h"
#include "support/TestWorld.h"

namespace pelorin::testing {
namespace {

/// A small scene with something of every part: a ball, a plain entity, a value saved.
struct Scene {
  Scene() {
    world.engine.AddModule<PhysicsWorld>(PhysicsLayers());
    Stores::Of(world.engine).GetPreferences().SetInt("Money", 10);
    Entity& ball = world.Create("ball");
    ball.GetTransform().SetPosition(Vector3(0, 3, 0));
    ball.AddComponent<SphereCollider>().SetRadius(0.5f);
    ball.AddComponent<Rigidbody>();
    world.Create("marker").GetTransform().SetPosition(Vector3(1, 2, 3));
    world.Frames(5);
  }
  std::set<std::string> DifferingParts(Scene& other) {
    const StateHash hash;
    const auto mine = hash.Compute(world.engine);
    const auto theirs = hash.Compute(other.world.engine);
    std::set<std::string> parts;
    for (std::size_t i = 0; i < mine.size(); ++i)
      if (mine[i] != theirs[i]) parts.insert(hash.Names()[i]);
    return parts;
  }
  TestWorld world;
};

TEST(StateHashTest, TheSameStateHashesAlikeWhateverWasMadeBefore) {
  Scene first;
  {
    // Objects made between the two scenes move every instance id of the second.
    TestWorld between;
    for (int i = 0; i < 17; ++i) between.Create("filler");
  }
  Scene second;
  EXPECT_EQ(first.DifferingParts(second), std::set<std::string>{});
}

TEST(StateHashTest, ADifferenceShowsInItsOwnPart) {
  struct Case {
    const char* name;
    std::function<void(TestWorld&)> change;
    std::set<std::string> parts;
  };
  const Case cases[] = {
      {"money", [](TestWorld& w) { Stores::Of(w.engine).GetPreferences().SetInt("Money", 11); }, {"stores"}},
      {"progress", [](TestWorld& w) { Stores::Of(w.engine).GetSaveFile().SaveInt("PassedLevels", 1); }, {"stores"}},
      {"a number drawn", [](TestWorld& w) { w.engine.GetRandom().Value(); }, {"random"}},
      {"another seed", [](TestWorld& w) { w.engine.GetRandom().Seed(1); }, {"random"}},
      {"an entity moved",
       [](TestWorld& w) { w.ActiveScene().FindRoot("marker")->GetTransform().SetPosition(Vector3(1, 2, 3.001f)); },
       {"entities"}},
      {"an entity switched off",
       [](TestWorld& w) { w.ActiveScene().FindRoot("marker")->SetActive(false); },
       {"entities"}},
      {"a body pushed",
       [](TestWorld& w) {
         w.ActiveScene().FindRoot("ball")->GetComponent<Rigidbody>()->SetVelocity(Vector3(0, 0, 1e-3f));
       },
       {"bodies"}},
      {"a key held",
       [](TestWorld& w) { w.engine.GetInput().QueueKey(Key::Space, true), w.engine.GetInput().BeginFrame(); },
       {"input"}},
      {"the time scale", [](TestWorld& w) { w.engine.GetTime().SetTimeScale(0.5f); }, {"time"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene same, changed;
    c.change(changed.world);
    EXPECT_EQ(same.DifferingParts(changed), c.parts);
  }
}

}  // namespace
}  // namespace pelorin::testing

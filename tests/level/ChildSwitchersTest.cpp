// The components that choose which children of an entity are shown.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "KitScene.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/EnumerableSugar.h"
#include "level/FactorEntitySwitcher.h"
#include "level/NumericSiblingActivator.h"
#include "level/RandomChildrenSwitcher.h"
#include "support/ComponentFileTest.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

/// A parent and its children named "1".."n"; the component of class T goes on the parent before it wakes.
template <class T, class F>
T& WithChildren(TestWorld& world, int n, F&& setup) {
  // The parent is switched off before the component is added, so `setup` can write its fields
  // before it wakes. Switching it on comes last, once the children exist too. With n = 0 the loop
  // adds none and the component wakes on an empty row.
  Entity& parent = world.Create("Row");
  parent.SetActive(false);
  for (int i = 1; i <= n; ++i) world.Create(std::to_string(i), parent);
  T& component = parent.AddComponent<T>();
  setup(component);
  parent.SetActive(true);
  return component;
}

/// The names of the active direct children, in order, joined ("1,2").
std::string Shown(const Component& c) {
  std::string shown;
  // IsActiveSelf reads the child's own flag, so the result doesn't depend on whether the parent is
  // active.
  for (const Transform* child : c.GetTransform().Children())
    if (child->GetEntity().IsActiveSelf()) shown += (shown.empty() ? "" : ",") + child->GetEntity().GetName();
  return shown;
}

TEST(NumericSiblingActivatorTest, ShowsThatManyChildrenFromTheTopOrTheBottom) {
  // Counts outside 0 to 5 are held to that range: 7 shows all five and -3 shows none. Counting
  // from the bottom picks the last children but leaves their order alone, so 2 gives "4,5" and not
  // "5,4".
  struct Case {
    int count;
    bool fromTop;
    const char* shown;
  } const cases[] = {
      {2, true, "1,2"}, {2, false, "4,5"}, {7, true, "1,2,3,4,5"},  {7, false, "1,2,3,4,5"},
      {0, true, ""},    {-3, false, ""},   {5, false, "1,2,3,4,5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + (c.fromTop ? " from the top" : " from the bottom"));
    TestWorld world;
    auto& activator =
        WithChildren<NumericSiblingActivator>(world, 5, [&](auto& a) { a._isFromTopToBottom = c.fromTop; });
    // No frame is run before the check: the call itself must switch the children.
    activator.ActiveChildrenCount(c.count);
    EXPECT_EQ(Shown(activator), c.shown);
  }
}

// Each call sets the whole row anew. Going from 4 to 1 must switch off "2", "3" and "4", not just
// switch on "1".
TEST(NumericSiblingActivatorTest, ALowerCountHidesTheChildrenShownBefore) {
  TestWorld world;
  auto& activator = WithChildren<NumericSiblingActivator>(world, 4, [](auto& a) { a._isFromTopToBottom = true; });
  activator.ActiveChildrenCount(4);
  activator.ActiveChildrenCount(1);
  EXPECT_EQ(Shown(activator), "1");
}

TEST(FactorEntitySwitcherTest, KeepsTheChildTheFactorPointsAtActive) {
  // The expected child is the whole part of factor times 5, held to places 0 to 4. So 0.19 gives
  // 0.95 and place 0, which is "1", while 0.2 reaches place 1. A factor of 1.0 would give place 5,
  // one past the end, and stays on "5"; 1e30 is far beyond what an int can hold and must end there
  // as well.
  struct Case {
    float factor;
    const char* shown;
  } const cases[] = {{0.0f, "1"},  {0.19f, "1"}, {0.2f, "2"},  {0.5f, "3"},
                     {0.99f, "5"}, {1.0f, "5"},  {-0.4f, "1"}, {1e30f, "5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    TestWorld world;
    auto& switcher = WithChildren<FactorEntitySwitcher>(world, 5, [&](auto& s) { s.factor = c.factor; });
    world.Frame();
    EXPECT_EQ(Shown(switcher), c.shown);
  }
}

TEST(FactorEntitySwitcherTest, FollowsTheFactorAndPassesOverADestroyedChild) {
  TestWorld world;
  auto& switcher = WithChildren<FactorEntitySwitcher>(world, 3, [](auto& s) { s.factor = 0.0f; });
  world.Frame();
  // 0.7 of three children is 2.1, so place 2, named "3".
  switcher.factor = 0.7f;
  world.Frame();
  EXPECT_EQ(Shown(switcher), "3");
  world.engine.DestroyNow(switcher.GetTransform().GetChild(0).GetEntity());
  // 0.4 of the three original places is 1.2, so place 1, which is still "2".
  switcher.factor = 0.4f;
  world.Frame();
  EXPECT_EQ(Shown(switcher), "2") << "the children keep their places in the list";
  // Had the list closed up after the removal, its first place would now be "2" and something would
  // be shown. The empty result therefore also proves that the destroyed child's place is kept.
  switcher.factor = std::numeric_limits<float>::quiet_NaN();
  world.Frame();
  EXPECT_EQ(Shown(switcher), "") << "a factor that is no number points at the first child, which is gone";
}

TEST(FactorEntitySwitcherTest, WithoutChildrenDoesNothing) {
  TestWorld world;
  WithChildren<FactorEntitySwitcher>(world, 0, [](auto& s) { s.factor = 0.5f; });
  world.Frames(3);
  // Not even a warning may be logged, on any of the three frames.
  EXPECT_EQ(world.log.Lines().size(), 0u);
}

TEST(RandomChildrenSwitcherTest, ShowsOneDrawnChildAndTheSameForTheSameSeed) {
  // The name is kept as a copy because the first run's world, and the entity with it, is gone by
  // the second run.
  std::string firstPick;
  for (int run = 0; run < 2; ++run) {
    Random::Global().Seed(5);
    TestWorld world;
    auto& switcher = WithChildren<RandomChildrenSwitcher>(world, 4, [](auto&) {});
    world.Frame();
    // The lines below dereference the pick, so a null one has to end the test here.
    ASSERT_NE(switcher.ActiveEntity(), nullptr);
    EXPECT_EQ(Shown(switcher), switcher.ActiveEntity()->GetName()) << "only the drawn child is shown";
    if (run == 0) firstPick = switcher.ActiveEntity()->GetName();
    else EXPECT_EQ(switcher.ActiveEntity()->GetName(), firstPick);
  }
}

TEST(RandomChildrenSwitcherTest, EveryChildCanBeDrawn) {
  // Slot i counts the draws of the child named i + 1. The seeds are fixed at 1 to 60, so the
  // outcome is the same on every run.
  std::vector<int> picks(3, 0);
  for (int i = 0; i < 60; ++i) {
    TestWorld world;
    // Each engine starts its generator from the same seed: a draw per seed.
    world.engine.GetRandom().Seed(static_cast<std::uint32_t>(i + 1));
    auto& switcher = WithChildren<RandomChildrenSwitcher>(world, 3, [](auto&) {});
    world.Frame();
    ++picks[static_cast<std::size_t>(std::stoi(switcher.ActiveEntity()->GetName()) - 1)];
  }
  for (const int count : picks) EXPECT_GT(count, 0);
}

TEST(RandomChildrenSwitcherTest, WithoutChildrenTheDrawFailsAndNothingIsShown) {
  TestWorld world;
  auto& switcher = WithChildren<RandomChildrenSwitcher>(world, 0, [](auto&) {});
  // The failed draw must surface as a logged error and not as an exception that leaves the frame.
  world.Frame();
  EXPECT_EQ(switcher.ActiveEntity(), nullptr);
  bool reported = false;
  for (const LogLine& line : world.log.Lines())
    reported |=
        line.level == LogLevel::Error && line.text.find(EnumerableSugar::kEmptyListMessage) != std::string::npos;
  EXPECT_TRUE(reported);
}

using ChildSwitchersFileTest = ComponentFileTest;

// The wiring is resolved from the names in the file: entity, component, method and argument. Lamps
// shows its first two of three, and Dial's 0.6 of two children is 1.2, so place 1, "High".
TEST_F(ChildSwitchersFileTest, AButtonWiredToTheActivatorShowsThatManyChildren) {
  Load(R"({"entities": [
    {"id": 1, "name": "Lamps", "components": [{"type": "NumericSiblingActivator", "fields": {"_isFromTopToBottom": true}}],
     "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]},
    {"name": "Dial", "components": [{"type": "Qorra.FactorEntitySwitcher", "fields": {"factor": 0.6}}],
     "children": [{"name": "Low"}, {"name": "High"}]},
    {"name": "Trigger", "components": [{"type": "Qorra.Common.DoActionOnStart", "fields": {
       "action": [{"target": {"entity": "Lamps", "component": "NumericSiblingActivator"},
                   "method": "ActiveChildrenCount", "argument": 2}]}}]}]})");
  world->Frame();
  EXPECT_EQ(Shown(Get<NumericSiblingActivator>("Lamps")), "A,B");
  EXPECT_EQ(Shown(Get<FactorEntitySwitcher>("Dial")), "High");
}

}  // namespace
}  // namespace pelorin::testing

// The components that raise a designer-wired event: at start, on a tap, on a key.
#include <gtest/gtest.h>

#include "KitScene.h"
#include "level/DoActionOnKeyDown.h"
#include "level/DoActionOnStart.h"
#include "level/DoActionOnTap.h"
#include "support/ComponentFileTest.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// The delay is drawn from a range, so the bounds sit just outside it: for 0.5 to 1.5 nothing may
// run by 0.45 and it must have run by 1.55, whatever was drawn. A zero delay has no earlier moment
// to check, so its first check is skipped.
TEST(DoActionOnStartTest, RaisesOnceAfterTheDrawnDelay) {
  struct Case {
    FloatRange delay;
    double before, after;  // seconds at which it has not yet and has run
  } const cases[] = {{{0.0f, 0.0f}, 0.0, 0.0}, {{1.0f, 1.0f}, 0.95, 1.05}, {{0.5f, 1.5f}, 0.45, 1.55}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay.max);
    TestWorld world;
    int runs = 0;
    AddAwake<DoActionOnStart>(world, "Timer", [&](DoActionOnStart& d) {
      d.delay = c.delay;
      d.action.AddListener([&] { ++runs; });
    });
    if (c.before > 0.0) {
      world.RunFor(c.before);
      EXPECT_EQ(runs, 0);
    }
    // Runs the remainder, so the total comes to c.after: 0.95 and then 0.1 make 1.05. The extra
    // frame gives the zero delay a chance to run, as its remainder is 0.
    world.RunFor(c.after - c.before);
    world.Frame();
    EXPECT_EQ(runs, 1);
    world.RunFor(2.0);
    EXPECT_EQ(runs, 1) << "once";
  }
}

TEST(DoActionOnStartTest, DeactivatedBeforeTheDelayEndsItNeverRaises) {
  TestWorld world;
  int runs = 0;
  auto& trigger = AddAwake<DoActionOnStart>(world, "Timer", [&](DoActionOnStart& d) {
    d.delay = {0.5f, 0.5f};
    d.action.AddListener([&] { ++runs; });
  });
  world.RunFor(0.2);
  // Switched off at 0.2 of a 0.5 second delay; the following second runs well past the moment it
  // would have raised.
  trigger.GetEntity().SetActive(false);
  world.RunFor(1.0);
  EXPECT_EQ(runs, 0);
}

TEST(DoActionOnTapTest, RaisesOnceForEveryFingerThatLands) {
  TestWorld world;
  int taps = 0;
  AddAwake<DoActionOnTap>(world, "Tap", [&](DoActionOnTap& d) { d.action.AddListener([&] { ++taps; }); });
  Input& input = world.engine.GetInput();
  // The pointer and touch 1 are both queued before the frame, so one update has to report two
  // landings rather than a single "something is down".
  world.PointerDown({100, 100});
  input.QueueTouch(1, true, {300, 300});
  world.Frame();
  EXPECT_EQ(taps, 2) << "two fingers in one frame";
  world.Frames(5);
  EXPECT_EQ(taps, 2) << "held fingers are not new taps";
  // Both fingers must lift before the next landing can count as new. One pointer then lands alone,
  // which takes the total from 2 to 3.
  input.QueueTouch(1, false, {300, 300});
  world.PointerUp({100, 100});
  world.Frames(2);
  world.PointerDown({100, 100});
  world.Frame();
  EXPECT_EQ(taps, 3);
}

TEST(DoActionOnKeyDownTest, RaisesOncePerPressOfItsKeyOnly) {
  TestWorld world;
  int presses = 0;
  AddAwake<DoActionOnKeyDown>(world, "Keys", [&](DoActionOnKeyDown& d) {
    d.keyCode = Key::E;
    d.action.AddListener([&] { ++presses; });
  });
  world.KeyDown(Key::E);
  world.Frames(10);
  EXPECT_EQ(presses, 1) << "holding the key is one press";
  world.KeyUp(Key::E);
  world.PressKey(Key::Q);
  world.Frames(3);
  EXPECT_EQ(presses, 1) << "another key";
  world.PressKey(Key::E);
  world.Frames(3);
  EXPECT_EQ(presses, 2);
}

// Relies on the key values running from 0 to Count - 1 without gaps. The loop proves that each
// key's name maps back to its value, and the equal sizes then prove that the table holds no
// further names, such as aliases.
TEST(DoActionOnKeyDownTest, EveryKeyNameReadsBackAsItsKey) {
  const EnumTable* table = EnumNames<Key>::Table();
  ASSERT_NE(table, nullptr);
  for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
    const auto key = static_cast<Key>(i);
    const std::int64_t* value = table->Find(KeyName(key));
    ASSERT_NE(value, nullptr) << KeyName(key);
    EXPECT_EQ(*value, i) << KeyName(key);
  }
  EXPECT_EQ(table->Entries().size(), static_cast<std::size_t>(Key::Count));
}

using ActionTriggersFileTest = ComponentFileTest;

// Two triggers on one entity each carry their own wired call. Targets 1 and 2 are the ids of Lamp
// and Door, and the argument false is handed to SetActive. Checking Door before the tap shows that
// the key press ran its own action and not its neighbour's.
TEST_F(ActionTriggersFileTest, WiredCallsRunFromTheFiles) {
  Load(R"({"entities": [
    {"id": 1, "name": "Lamp"},
    {"id": 2, "name": "Door"},
    {"name": "Switch", "components": [
      {"type": "Qorra.Common.DoActionOnKeyDown", "fields": {"keyCode": "Space",
         "action": [{"target": 1, "method": "SetActive", "argument": false}]}},
      {"type": "Qorra.Common.DoActionOnTap", "fields": {
         "action": [{"target": 2, "method": "SetActive", "argument": false}]}}]}]})");
  EXPECT_EQ(Get<DoActionOnKeyDown>("Switch").keyCode, Key::Space);
  world->Frame();
  world->PressKey(Key::Space);
  world->Frame();
  EXPECT_FALSE(Find("Lamp").IsActiveSelf());
  EXPECT_TRUE(Find("Door").IsActiveSelf());
  world->PointerDown({10, 10});
  world->Frame();
  EXPECT_FALSE(Find("Door").IsActiveSelf());
}

}  // namespace
}  // namespace pelorin::testing

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameStateMachine.h"
#include "core/RunningState.h"
#include "core/WinState.h"
#include "support/TestWorld.h"
#include "support/Testing.h"
#include "ui/Tutorial.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

/// A level waiting for its first touch: the machine has no state yet, the tutorial overlay is up.
class TutorialTest : public ::testing::Test {
 protected:
  TutorialTest()
      : machine(world.Create("GameStateMachine").AddComponent<GameStateMachine>()),
        overlay(world.Create("Tutorial")),
        shown(&overlay),
        tutorial(overlay.AddComponent<Tutorial>()) {}

  TestWorld world;
  GameStateMachine& machine;
  Entity& overlay;
  Ref<Entity> shown;
  Tutorial& tutorial;
};

TEST_F(TutorialTest, WaitsWithoutInput) {
  world.PointerMove({300, 400});  // moving is not touching
  world.Frames(30);
  EXPECT_TRUE(machine.IsEmpty());
  EXPECT_TRUE(shown);
}

TEST_F(TutorialTest, TheFirstFrameWithATouchOrAHeldKeyStartsPlayAndClosesTheOverlay) {
  struct Case {
    std::string name;
    std::function<void(TestWorld&)> touch;
  };
  const Case cases[] = {
      {"finger",
       [](TestWorld& w) {
         w.PointerDown({540, 960});
       }},
      {"key", [](TestWorld& w) { w.KeyDown(Key::A); }},
      {"return", [](TestWorld& w) { w.KeyDown(Key::Return); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld level;
    auto& m = level.Create("GameStateMachine").AddComponent<GameStateMachine>();
    Entity& e = level.Create("Tutorial");
    e.AddComponent<Tutorial>();
    const Ref<Entity> up(&e);
    level.Frames(3);
    ASSERT_TRUE(m.IsEmpty());
    c.touch(level);
    level.Frame();
    ASSERT_EQ(m.States().size(), 1u) << "one RunningState, however long the touch lasts";
    EXPECT_TRUE(m.Last()->Is<RunningState>());
    EXPECT_FALSE(up) << "the overlay is gone by the end of that frame";
    level.Frames(5);
    EXPECT_EQ(m.States().size(), 1u);
  }
}

TEST_F(TutorialTest, ConfirmCalledByAButtonDoesTheSame) {
  tutorial.Confirm();
  ASSERT_FALSE(machine.IsEmpty());
  EXPECT_TRUE(machine.Last()->Is<RunningState>());
  world.Frame();
  EXPECT_FALSE(shown);
}

// The debug win key is a key like any other: when the level is won in the frame before the tutorial
// hears it, the overlay closes and the finished level stays finished.
TEST_F(TutorialTest, AConfirmAfterTheLevelEndedDoesNotStartPlayAgain) {
  machine.Push<WinState>();
  tutorial.Confirm();
  ASSERT_EQ(machine.States().size(), 1u);
  EXPECT_TRUE(machine.Last()->Is<WinState>());
  world.Frame();
  EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace pelorin::testing

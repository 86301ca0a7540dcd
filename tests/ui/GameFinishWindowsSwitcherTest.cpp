#include <gtest/gtest.h>

#include "core/GameStateMachine.h"
#include "core/LoseState.h"
#include "core/RunningState.h"
#include "core/UISettings.h"
#include "core/WinState.h"
#include "support/TestWorld.h"
#include "support/Testing.h"
#include "ui/GameFinishWindowsSwitcher.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

/// A running level with a win and a lose window, both left shown in the scene, and the switcher that
/// owns them. The shipped UISettings give both windows 1 s.
struct Level {
  Level()
      : machine(world.Create("GameStateMachine").AddComponent<GameStateMachine>()),
        win(world.Create("WinWindow")),
        lose(world.Create("LoseWindow")) {
    Entity& e = world.Create("Windows");
    e.SetActive(false);  // fields first, as a scene file applies them
    switcher = &e.AddComponent<GameFinishWindowsSwitcher>();
    switcher->_winWindow = Ref<Entity>(&win);
    switcher->_loseWindow = Ref<Entity>(&lose);
    e.SetActive(true);
    machine.Push<RunningState>();
    world.Frame();
  }

  TestWorld world;
  GameStateMachine& machine;
  Entity& win;
  Entity& lose;
  GameFinishWindowsSwitcher* switcher = nullptr;
};

class GameFinishWindowsSwitcherTest : public ::testing::Test {
 protected:
  GameFinishWindowsSwitcherTest() { SingletonData<UISettings>::Forget(); }
  ~GameFinishWindowsSwitcherTest() override { SingletonData<UISettings>::Forget(); }
};

TEST_F(GameFinishWindowsSwitcherTest, BothWindowsAreHiddenAtTheStartAndStaySoWhilePlaying) {
  Level level;
  EXPECT_FALSE(level.win.IsActiveSelf());
  EXPECT_FALSE(level.lose.IsActiveSelf());
  level.world.RunFor(3.0);
  EXPECT_FALSE(level.win.IsActiveSelf());
  EXPECT_FALSE(level.lose.IsActiveSelf());
}

TEST_F(GameFinishWindowsSwitcherTest, TheWinWindowOpensAfterOneSecondOfRealTimeWhateverTheTimeScale) {
  // The finish slows the game down as it wins; the window still counts real seconds.
  for (const float timeScale : {1.0f, 0.2f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    Level level;
    level.machine.Push<WinState>();
    level.world.GetEngine().GetTime().SetTimeScale(timeScale);
    level.world.RunFor(0.95);
    EXPECT_FALSE(level.win.IsActiveSelf());
    level.world.RunFor(0.1);
    EXPECT_TRUE(level.win.IsActiveSelf());
    EXPECT_FALSE(level.lose.IsActiveSelf());
  }
}

TEST_F(GameFinishWindowsSwitcherTest, NoLoseWindowAfterAWin) {
  Level level;
  level.machine.Push<WinState>();
  level.machine.Push<LoseState>();  // refused: the level is won
  level.world.RunFor(2.0);
  EXPECT_TRUE(level.win.IsActiveSelf());
  EXPECT_FALSE(level.lose.IsActiveSelf());
}

TEST_F(GameFinishWindowsSwitcherTest, ADefeatOpensTheLoseWindowAfterItsDelay) {
  Level level;
  level.machine.Push<LoseState>();
  level.world.RunFor(0.95);
  EXPECT_FALSE(level.lose.IsActiveSelf());
  level.world.RunFor(0.1);
  EXPECT_TRUE(level.lose.IsActiveSelf());
  EXPECT_FALSE(level.win.IsActiveSelf());
}

TEST_F(GameFinishWindowsSwitcherTest, AnAbsentWindowIsSkipped) {
  Level level;
  level.switcher->_winWindow = {};
  level.world.engine.DestroyNow(level.lose);
  level.machine.Push<WinState>();
  level.world.RunFor(1.5);
  EXPECT_FALSE(level.world.log.Contains(LogLevel::Error, ""));
}

}  // namespace
}  // namespace pelorin::testing

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/GameProgressionDatabase.h"
#include "core/GameStateMachine.h"
#include "core/LoseState.h"
#include "core/RunningState.h"
#include "core/WinState.h"
#include "engine/store/EventLog.h"
#include "engine/store/Stores.h"
#include "publisher/VantoroAnalytics.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using Event = std::tuple<std::string, std::string, std::string>;

/// A level as the shipped ones carry it: its machine, its progress database and its analytics. Loading
/// the scene again is the restart of the level.
class VantoroAnalyticsTest : public ::testing::Test {
 protected:
  VantoroAnalyticsTest() {
    world.engine.Scenes().Register("Level_1", [](Scene& scene) {
      scene.CreateEntity("Machine").AddComponent<GameStateMachine>();
      scene.CreateEntity("Progress").AddComponent<GameProgressionDatabase>();
      scene.CreateEntity("Level").AddComponent<VantoroAnalytics>();
    });
  }

  /// Loads (or reloads) the level and runs its first frame, so its behaviours have started.
  GameStateMachine& Play() {
    world.engine.Scenes().LoadScene("Level_1");
    world.Frame();
    world.Frame();
    auto* machine = world.engine.Find<GameStateMachine>();
    EXPECT_NE(machine, nullptr);
    machine->Push<RunningState>();
    return *machine;
  }

  std::vector<Event> Events() {
    std::vector<Event> events;
    for (const auto& e : EventLog(Stores::Current().Database()).All()) events.emplace_back(e.sort, e.type, e.position);
    return events;
  }

  TestWorld world;
};

TEST_F(VantoroAnalyticsTest, AWinAfterTwoPassedLevelsIsStageThreeFromEnterToSuccess) {
  Stores::Of(world.engine).GetSaveFile().SaveInt("PassedLevels", 2);
  GameStateMachine& machine = Play();
  EXPECT_EQ(Events(), (std::vector<Event>{{"Stage", "Enter", "3"}}));
  machine.Push<WinState>();
  // The win raised the passed levels, but the number was fixed when the level started.
  ASSERT_EQ(Stores::Of(world.engine).GetSaveFile().LoadInt("PassedLevels"), 3);
  machine.Push<LoseState>();  // refused after a win: no Fail
  world.Frame();
  EXPECT_EQ(Events(),
            (std::vector<Event>{{"Stage", "Enter", "3"}, {"Stage", "Finish", "3"}, {"Stage", "Success", "3"}}));
  EXPECT_EQ(world.engine.Find<VantoroAnalytics>()->_levelNumber, "3");

  Play();  // the next level counts the win
  EXPECT_EQ(Events().back(), (Event{"Stage", "Enter", "4"}));
  EXPECT_EQ(Events().size(), 4u);
}

TEST_F(VantoroAnalyticsTest, ALossThenARestartEntersTheSameLevelNumberAgain) {
  Play().Push<LoseState>();
  Play().Push<WinState>();
  EXPECT_EQ(Events(), (std::vector<Event>{{"Stage", "Enter", "1"},
                                          {"Stage", "Fail", "1"},
                                          {"Stage", "Enter", "1"},
                                          {"Stage", "Finish", "1"},
                                          {"Stage", "Success", "1"}}));
}

// A level without a database of its own still counts from the stored progress, and a number written in
// its file is replaced at the start.
TEST_F(VantoroAnalyticsTest, TheNumberComesFromTheStoreWithoutADatabaseInTheScene) {
  Stores::Of(world.engine).GetSaveFile().SaveInt("PassedLevels", 9);
  world.engine.Scenes().Register(
      "Level_2", [](Scene& scene) { scene.CreateEntity("Level").AddComponent<VantoroAnalytics>()._levelNumber = "2"; });
  world.engine.Scenes().LoadScene("Level_2");
  world.Frames(2);
  EXPECT_EQ(Events(), (std::vector<Event>{{"Stage", "Enter", "10"}}));
}

}  // namespace
}  // namespace pelorin::testing

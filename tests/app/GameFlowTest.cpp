#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Game.h"
#include "core/GameProgressionDatabase.h"
#include "core/GameStateMachine.h"
#include "core/WinState.h"
#include "engine/store/EventLog.h"
#include "engine/store/Stores.h"
#include "engine/ui/RectTransform.h"
#include "framework/CommonLazyFacade.h"
#include "support/TestWorld.h"
#include "support/Testing.h"
#include "ui/LoadLevelOnClick.h"
#include "ui/WonLevelButtons.h"

using namespace pelorin::testing;

namespace pelorin::app {
namespace {

/// The shipped build: the start screen, whose play button loads the level played last; a win moves on
/// to the next level, and the progress is there again after a restart of the program.
class GameFlowTest : public ::testing::Test {
 protected:
  std::filesystem::path data = std::filesystem::temp_directory_path() / ("pelorin-flow-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::remove_all(data); }
  void TearDown() override { std::filesystem::remove_all(data); }

  /// Taps the start screen's play button where it is drawn.
  static void TapPlay(pelorin::testing::TestWorld& world) {
    Transform* play = world.engine.ActiveScene().FindRoot("StartInterface")->GetTransform().FindChild("Play");
    ASSERT_NE(play, nullptr);
    const Vector2 at = play->GetEntity().GetComponent<RectTransform>()->GetScreenRect().Center();
    world.PointerDown(at);
    world.Frame();
    world.PointerUp(at);
    world.Frame();
  }

  GameOptions Options() const {
    GameOptions options;
    options.dataDirectory = data.string();
    return options;
  }
};

TEST_F(GameFlowTest, StartLoadsTheLastLevelAndAWinLeadsToTheNextOneAcrossRestarts) {
  {
    pelorin::testing::TestWorld world;
    SetUpGame(world.engine, Options());
    EXPECT_EQ(world.ActiveScene().GetName(), "Start");
    world.RunFor(1.0);
    EXPECT_EQ(world.ActiveScene().GetName(), "Start") << "the start screen waits for the play button";
    TapPlay(world);
    world.RunFor(0.2);
    ASSERT_EQ(world.ActiveScene().GetName(), "Level_1");
    world.PressKey(Key::Space);
    EXPECT_TRUE(world.engine.Find<GameStateMachine>()->WasWin());
    world.RunFor(1.5);
    EXPECT_EQ(world.ActiveScene().GetName(), "Level_1") << "the win window waits for the player";
    // A tap anywhere on the open window goes on.
    world.PointerDown({20, 20});
    world.Frame();
    world.PointerUp({20, 20});
    world.Frames(2);
    EXPECT_EQ(world.ActiveScene().GetName(), "Level_2");
    world.Frame();
    world.engine.Quit();
  }
  {
    pelorin::testing::TestWorld world;
    SetUpGame(world.engine, Options());
    world.Frame();
    const auto* won = world.engine.Find<WonLevelButtons>();
    ASSERT_NE(won, nullptr);
    ASSERT_EQ(won->Buttons().size(), 1u) << "a button for the one level won";
    EXPECT_EQ(won->Buttons()[0]->levelNumber, 1);
    TapPlay(world);
    world.RunFor(0.2);
    EXPECT_EQ(world.ActiveScene().GetName(), "Level_2");
    auto* db = CommonLazyFacade::_db();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->PassedLevels.Value(), 1);
    EXPECT_EQ(db->LastSceneNumber.Value(), 2);
    // Two start events per program start, and the stage events of each level entered and won, in order.
    std::vector<std::string> heard;
    for (const auto& e : EventLog(Stores::Current().Database()).All())
      heard.push_back(e.sort + ":" + e.type + ":" + e.position);
    EXPECT_EQ(heard, (std::vector<std::string>{"Basic:Pre_Start:Pre_Start", "Basic:Click:Start", "Stage:Enter:1",
                                               "Stage:Finish:1", "Stage:Success:1", "Stage:Enter:2",
                                               "Basic:Pre_Start:Pre_Start", "Basic:Click:Start", "Stage:Enter:2"}));
  }
}

TEST_F(GameFlowTest, AMissingSceneFailsWithItsName) {
  pelorin::testing::TestWorld world;
  GameOptions options = Options();
  options.scene = "Nowhere";
  try {
    SetUpGame(world.engine, options);
    FAIL() << "expected a failure";
  } catch (const Failure& failure) {
    EXPECT_NE(std::string(failure.what()).find("Nowhere"), std::string::npos);
  }
}

}  // namespace
}  // namespace pelorin::app

/*
 * Drives a progress bar from the agent's place along z and checks how full its image gets. The
 * fixture builds agent, finish and bar in one world but leaves the bar inactive, so a test
 * arranges the level first and then activates the bar. After that the tests move the agent, run a
 * frame and read the fill.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "level/Finish.h"
#include "player/Player.h"
#include "support/TestWorld.h"
#include "support/Testing.h"
#include "ui/PlayerToFinishFillBar.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

/// A level along +z: the agent starts at z 4, the finish stands at z 24, the bar's image starts full.
class PlayerToFinishFillBarTest : public ::testing::Test {
 protected:
  PlayerToFinishFillBarTest()
      : agent(world.Create("Agent")), finish(world.Create("Finish")), barEntity(world.Create("Bar")) {
    agent.GetTransform().SetPosition({0, 2, 4});
    agent.AddComponent<Player>();
    finish.GetTransform().SetPosition({0, 1, 24});
    finish.AddComponent<Finish>();
    image = &barEntity.AddComponent<Image>();
    image->SetFillMethod(ImageFillMethod::Horizontal);
    // Inactive before the component is added, so a test can still move the agent or destroy an
    // entity before the bar first runs.
    barEntity.SetActive(false);
    bar = &barEntity.AddComponent<PlayerToFinishFillBar>();
    bar->_image = Ref<Image>(image);
  }
  // The height changes from the start's 2 to 5, so a fill that counted y would miss the expected
  // values.
  float FillAt(float z) {
    agent.GetTransform().SetPosition({0, 5, z});
    world.Frame();
    return image->GetFillAmount();
  }

  // Declared first because the constructor's initialiser list creates the three entities from it.
  TestWorld world;
  Entity& agent;
  Entity& finish;
  Entity& barEntity;
  Image* image = nullptr;
  PlayerToFinishFillBar* bar = nullptr;
};

TEST_F(PlayerToFinishFillBarTest, FillsWithTheShareOfTheWayCoveredSinceTheStart) {
  barEntity.SetActive(true);
  world.Frame();
  EXPECT_EQ(bar->_player.Get(), agent.GetComponent<Player>());
  EXPECT_EQ(bar->_finish.Get(), finish.GetComponent<Finish>());
  EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.0f) << "at the start";
  struct Case {
    float z, fill;
  };
  // The fill is (z - 4) / 20: z 9 gives 5 / 20 = 0.25. At z 30 the share would be 1.3 and is held
  // at 1, at z 1 it would be negative and is held at 0. Going from 30 back to 10 shows that the
  // bar also empties.
  const Case cases[] = {{9, 0.25f}, {14, 0.5f}, {24, 1.0f}, {30, 1.0f}, {10, 0.3f}, {1, 0.0f}};
  for (const Case& c : cases) EXPECT_NEAR(FillAt(c.z), c.fill, 1e-5f) << "z " << c.z;
}

// The way from start to finish is zero long here, so the share can't come from a division; the
// expected answer is a full bar.
TEST_F(PlayerToFinishFillBarTest, AStartAtTheFinishShowsTheBarFull) {
  agent.GetTransform().SetPosition({0, 2, 24});
  barEntity.SetActive(true);
  world.Frame();
  EXPECT_FLOAT_EQ(image->GetFillAmount(), 1.0f);
}

// With a player but no finish, z 20 must still give 0, where a complete level would give 16 / 20 =
// 0.8.
TEST_F(PlayerToFinishFillBarTest, ALevelWithoutAFinishIsReportedAndShowsNothing) {
  world.engine.DestroyNow(finish);
  barEntity.SetActive(true);
  world.Frame();
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, PlayerToFinishFillBar::kNoPlayerOrFinish));
  EXPECT_FLOAT_EQ(FillAt(20), 0.0f);
}

// The level interface tried on its own (or a menu wearing the bar) has neither: nothing to report.
TEST_F(PlayerToFinishFillBarTest, AScreenWithNeitherPlayerNorFinishShowsNothingQuietly) {
  world.engine.DestroyNow(finish);
  world.engine.DestroyNow(agent);
  barEntity.SetActive(true);
  world.Frames(3);
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, ""));
  EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.0f);
}

}  // namespace
}  // namespace pelorin::testing

// The autoplayer on the shipped levels: it wins every level of the build headless, through the pointer
// alone, within a frame budget, and claims the reward; a level it can't win fails naming the level, where
// the bot got stuck and a picture of the last frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bot/Bot.h"
#include "core/GameStateMachine.h"
#include "core/WinState.h"
#include "engine/assets/BuildFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/OffscreenRenderer.h"
#include "framework/CommonLazyFacade.h"
#include "level/KillTask.h"
#include "level/KillTaskDoor.h"
#include "support/HeadlessLevel.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

// A player wins a level in under a minute; the bot has that long, defeats and replays included.
constexpr int kFrameBudget = 60 * 60;
// After the win: the window's delay, the claim, the coins and the load of the next level.
constexpr int kClaimFrames = 60 * 10;

/// The levels of the build: every scene after the start scene.
std::vector<std::string> BuildLevels() {
  std::vector<std::string> scenes = BuildFile::Read();
  if (!scenes.empty()) scenes.erase(scenes.begin());
  return scenes;
}

class BotTest : public ::testing::TestWithParam<std::string> {
 protected:
  BotTest() { Random::Global().Seed(5489u); }

  bool LoadLevel(const std::string& scene) {
    SetUpLikeAHeadlessRun(world.GetEngine());
    return world.GetEngine().Scenes().LoadNow(scene);
  }

  /// A picture of where the bot got stuck, for the failure's message.
  std::string Picture(const std::string& level) {
    const auto path = std::filesystem::temp_directory_path() / ("pelorin-bot-" + level + ".png");
    auto pictures = OffscreenRenderer::Create(world.GetEngine(), 540, 960);
    if (!pictures) return "(no off-screen rendering here)";
    world.Frame();
    return pictures->SaveScreenshot(path.string()) ? path.string() : "(the picture could not be written)";
  }

  TestWorld world;
};

TEST_P(BotTest, WinsTheLevelThroughThePointerAndClaimsTheReward) {
  const std::string level = GetParam();
  Engine& engine = world.GetEngine();
  ASSERT_TRUE(LoadLevel(level));
  auto& bot = engine.AddModule<Bot>();
  bot.SetStory([&engine](const std::string& line) {
    std::printf("[ bot      ] frame %lld: %s\n", static_cast<long long>(engine.GetTime().FrameCount()), line.c_str());
  });
  // A finger lands on the glass only: every press of the run is inside the screen.
  int presses = 0, offScreen = 0;
  auto frameWatched = [&] {
    world.Frame();
    const Input& input = engine.GetInput();
    if (!input.GetMouseButtonDown(0)) return;
    ++presses;
    const Vector2 at = input.PointerPosition();
    if (at.x < 0.0f || at.y < 0.0f || at.x > 540.0f || at.y > 960.0f) ++offScreen;
  };
  int frame = 0;
  for (; frame < kFrameBudget && !bot.HasWon(level); ++frame) frameWatched();
  if (!bot.HasWon(level)) {
    const std::string where = bot.Describe(engine);
    FAIL() << level << ": the bot did not win in " << kFrameBudget << " frames; " << where << "; the last frame in "
           << Picture(level);
  }
  // Won by play: the kill task's enemies died and the door opened before the finish was reached.
  EXPECT_GT(presses, 0);
  EXPECT_EQ(offScreen, 0) << level << ": presses off the screen";
  if (auto* task = engine.Find<KillTask>()) {
    EXPECT_TRUE(task->IsCompleted()) << level;
  }
  if (auto* door = engine.Find<KillTaskDoor>()) {
    EXPECT_TRUE(door->IsOpened()) << level;
  }
  EXPECT_EQ(CommonLazyFacade::_stateMachine()->Count<WinState>(), 1) << level;

  const Bot::LevelRun& run = bot.Runs().back();
  std::printf("[ bot      ] %s won in %lld frames, %.2f s of game time, %d defeats\n", level.c_str(),
              static_cast<long long>(run.frames), run.gameSeconds, run.losses);
  RecordProperty("frames", static_cast<int>(run.frames));
  RecordProperty("defeats", run.losses);

  // The win window's claim button is tapped, the reward claimed, and the next level loads (after the last
  // one, a level of the loop range: maybe the same one again).
  const std::size_t played = bot.Runs().size();
  for (int more = 0; more < kClaimFrames && bot.Runs().size() == played; ++more) world.Frame();
  EXPECT_TRUE(bot.HasClaimed(level)) << level << ": " << bot.Describe(engine);
  EXPECT_EQ(bot.Runs().size(), played + 1) << "the claim goes on to the next level";
  EXPECT_TRUE(world.ActiveScene().GetName().starts_with("Level_"));
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, "")) << "the run logs no error";
}

INSTANTIATE_TEST_SUITE_P(Shipped, BotTest, ::testing::ValuesIn(BuildLevels()),
                         [](const ::testing::TestParamInfo<std::string>& level) { return level.param; });

}  // namespace

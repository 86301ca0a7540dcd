/*
 * Runs the engine headlessly frame by frame and checks the text lines that report what is on
 * screen. The reporting module and the fixture share one scratch file: the module writes to it
 * during a frame, and the test then collects what is new. Each collection moves a read offset on,
 * so an expectation sees only output since the previous one.
 */
#include "app/ScreenPositions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/assets/BuildFile.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::app {
namespace {

/// The shipped build at a phone's size, with the positions written to a scratch file.
class ScreenPositionsTest : public ::testing::Test {
 protected:
  ScreenPositionsTest() {
    Engine& engine = world.GetEngine();
    // The expected pixels follow from this size: the play button's are 540 / 2 = 270 and, counted
    // from the top, 960 - 960 / 5 = 768.
    engine.GetInput().SetScreenSize({540, 960});
    engine.AddModule<UiSystem>();
    PhysicsWorld::Of(engine);
    BuildFile::Install(engine);
    engine.AddModule<ScreenPositions>(out);
  }
  ~ScreenPositionsTest() override { std::fclose(out); }

  /// The lines written since the last call.
  std::vector<std::string> Lines() {
    std::fflush(out);
    std::vector<std::string> lines;
    char line[512];
    // Output and input share this stream, so it must be repositioned before reading. Reading on to
    // end of file leaves it ready for the next frame's writes.
    std::fseek(out, read, SEEK_SET);
    while (std::fgets(line, sizeof line, out)) lines.emplace_back(line, std::strlen(line) - 1);
    read = std::ftell(out);
    return lines;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  std::FILE* out = std::tmpfile();
  long read = 0;
  pelorin::testing::TestWorld world;
};

TEST_F(ScreenPositionsTest, ButtonsAreWhereTheyAreDrawnFromTheTopLeftAndGoneWhenHidden) {
  ASSERT_TRUE(world.engine.Scenes().LoadNow("Start"));
  world.Frame();
  const auto first = Lines();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front(), "screen scene Start");
  EXPECT_TRUE(Has(first, "screen time 0.017"));
  // The play button's centre: a fifth of the way up a 960-pixel-high screen, in the middle of its width.
  EXPECT_TRUE(Has(first, "screen at StartInterface/Play 270 768"));
  world.Frame();
  // Compares the whole list, so one extra line fails; 0.033 is two frames of 1/60 s, rounded.
  EXPECT_EQ(Lines(), std::vector<std::string>{"screen time 0.033"}) << "a still screen writes only the time";
  world.ActiveScene().FindRoot("StartInterface")->GetTransform().FindChild("Sound")->GetEntity().SetActive(false);
  world.Frame();
  EXPECT_TRUE(Has(Lines(), "screen gone StartInterface/Sound"));
}

TEST_F(ScreenPositionsTest, ALevelTellsItsHandsTargetsAndStatesAndAReloadIsANewScene) {
  ASSERT_TRUE(world.engine.Scenes().LoadNow("Level_1"));
  world.Frame();
  const auto lines = Lines();
  EXPECT_TRUE(Has(lines, "screen scene Level_1"));
  EXPECT_TRUE(Has(lines, "screen hook PlayerRig/Agent/LeftHand Idle -"));
  // The space after the path keeps Anchor_10 from matching; the coordinates are left open.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("screen at Anchors/Anchor_1 "); }));
  ASSERT_TRUE(world.engine.Scenes().LoadNow("Level_1"));
  world.Frame();
  // The first announcement was already consumed above, so this match can only come from the
  // reload.
  EXPECT_TRUE(Has(Lines(), "screen scene Level_1")) << "the same scene loaded again is announced again";
}

}  // namespace
}  // namespace pelorin::app

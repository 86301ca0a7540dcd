/*
 * Checks scripted input in two halves: Parse turns text into steps or throws a Failure naming file
 * and line, and the ScriptedInput module plays steps into the engine's Input as frames go by. The
 * parsing tests need no engine; the playback test adds steps by hand and watches Input after each
 * frame.
 */
#include "engine/platform/ScriptedInput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Failure.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

TEST(ScriptedInputTest, ReadsOneStepALine) {
  const auto steps = ScriptedInput::Parse("# a tap\n3 pointer down 10 20\n\n4 key Space up\n", "run.txt");
  // Four lines give two steps, since the comment and the blank line yield none.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].frame, 3);
  EXPECT_EQ(steps[0].kind, ScriptedInput::Step::PointerDown);
  EXPECT_EQ(steps[0].position, Vector2(10, 20));
  EXPECT_EQ(steps[1].kind, ScriptedInput::Step::KeyUp);
  EXPECT_EQ(steps[1].key, Key::Space);
}

TEST(ScriptedInputTest, ABadLineFailsNamingTheFileAndTheLine) {
  struct Case {
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {"1 key Space down\n99999999999999999999 key Space up", "run.txt:2: expected '<frame> key|pointer ...'"},
      {"1 pointer down 1e400 5", "run.txt:1: expected the pointer's x and y"},
      {"1 pointer down 4", "run.txt:1: expected the pointer's x and y"},
      {"\n\n1 key Nope down", "run.txt:3: unknown key 'Nope'"},
      {"1 key Space sideways", "run.txt:1: expected down or up after the key"},
      {std::string("1 \0\x01 down", 9), "run.txt:1: expected key or pointer"},
  };
  for (const Case& c : cases) {
    try {
      ScriptedInput::Parse(c.text, "run.txt");
      // Reached only when Parse accepts the bad text, since a throw skips it.
      ADD_FAILURE() << "parsed " << c.text;
    } catch (const Failure& failure) {
      EXPECT_NE(std::string(failure.what()).find(c.expected), std::string::npos) << failure.what();
    }
  }
}

// Steps play at their frame whatever order they were added in, those of one frame in the order added, and
// a step for a frame already past is dropped rather than played late.
TEST(ScriptedInputTest, StepsPlayAtTheirFramesInWhateverOrderTheyWereAdded) {
  TestWorld world;
  auto& script = world.GetEngine().AddModule<ScriptedInput>();
  script.Add({6, ScriptedInput::Step::PointerMove, Key::None, {3.0f, 4.0f}});
  // The key for frame 4 is added before the one for frame 2, so playing in the order of adding
  // would not give the expected gap.
  script.KeyPress(4, Key::A);
  script.KeyPress(2, Key::Space);
  script.Add({6, ScriptedInput::Step::PointerMove, Key::None, {7.0f, 8.0f}});
  std::vector<std::int64_t> spaceDown, aDown;
  std::optional<Vector2> pointer;
  for (int i = 0; i < 10; ++i) {
    world.Frame();
    const std::int64_t frame = world.GetEngine().GetTime().FrameCount();
    // By frame 3, frame 1 is past, so R must not show up in this frame or a later one.
    if (frame == 3) script.KeyPress(1, Key::R);
    const Input& input = world.GetEngine().GetInput();
    if (input.GetKeyDown(Key::Space)) spaceDown.push_back(frame);
    if (input.GetKeyDown(Key::A)) aDown.push_back(frame);
    EXPECT_FALSE(input.GetKeyDown(Key::R)) << "a step for a past frame played at frame " << frame;
    // Keeps only the first position away from zero. If the two moves of frame 6 were spread over
    // two frames or swapped, (3, 4) would be caught here or left as the final position.
    if (!pointer && input.PointerPosition() != Vector2(0.0f)) pointer = input.PointerPosition();
  }
  ASSERT_EQ(spaceDown.size(), 1u);
  ASSERT_EQ(aDown.size(), 1u);
  // Compares the distance between the presses, 4 - 2 = 2, and not the absolute frames.
  EXPECT_EQ(aDown[0] - spaceDown[0], 2);
  ASSERT_TRUE(pointer);
  EXPECT_EQ(*pointer, Vector2(7.0f, 8.0f)) << "the later move of a frame wins";
}

}  // namespace
}  // namespace pelorin::testing

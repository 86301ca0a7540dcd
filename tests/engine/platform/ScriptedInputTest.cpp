#include "engine/platform/ScriptedInput.h"

#include <gtest/gtest.h>

#include "engine/core/Failure.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

TEST(ScriptedInputTest, ReadsOneStepALine) {
  const auto steps = ScriptedInput::Parse("# a tap\n3 pointer down 10 20\n\n4 key Space up\n", "run.txt");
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
      ADD_FAILURE() << "parsed " << c.text;
    } catch (const Failure& failure) {
      EXPECT_NE(std::string(failure.what()).find(c.expected), std::string::npos) << failure.what();
    }
  }
}

}  // namespace
}  // namespace pelorin::testing

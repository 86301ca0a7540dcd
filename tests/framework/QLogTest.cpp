/*
 * Checks the colour markup that QLog puts around a message, reading it back from the test world's
 * log. A colour code gets a leading hash only if it contains none, and the lines are logged at
 * Info level.
 */
#include <gtest/gtest.h>

#include "framework/QLog.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::engine::LogLevel;
using pelorin::testing::TestWorld;

TEST(QLogTest, ColoursGetAHashOnlyWhenTheyHaveNone) {
  TestWorld world;
  struct Case {
    const char* color;
    const char* line;
  };
  const Case cases[] = {
      {"1982c4", "<color=#1982c4>hi</color>"},
      {"#ffca3a", "<color=#ffca3a>hi</color>"},
      {"red#", "<color=red#>hi</color>"},  // any "#" counts, wherever it stands
      {"", "<color=#>hi</color>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    // Emptying the log for each row lets the size check prove that one call writes exactly one
    // line.
    world.log.Clear();
    QLog::PrintColored("hi", c.color);
    ASSERT_EQ(world.log.Lines().size(), 1u);
    EXPECT_EQ(world.log.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(world.log.Lines()[0].text, c.line);
  }
}

TEST(QLogTest, NamedPrintsUseTheirColours) {
  TestWorld world;
  QLog::PrintRed("a");
  QLog::PrintGray("b");
  QLog::PrintOrange("c");
  QLog::PrintBlue("d");
  // The letter case of each code is part of the match, so these strings have to follow the
  // spelling QLog uses.
  EXPECT_TRUE(world.Logged(LogLevel::Info, "<color=#E22121>a</color>"));
  EXPECT_TRUE(world.Logged(LogLevel::Info, "<color=#666666>b</color>"));
  EXPECT_TRUE(world.Logged(LogLevel::Info, "<color=#ffb300>c</color>"));
  EXPECT_TRUE(world.Logged(LogLevel::Info, "<color=#1982c4>d</color>"));
}

}  // namespace
}  // namespace pelorin::testing

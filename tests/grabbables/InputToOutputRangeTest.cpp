#include "grabbables/InputToOutputRange.h"

#include <gtest/gtest.h>
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

struct RemapCase {
  FloatRange in, out;
  float input, expected;
};

TEST(InputToOutputRangeTest, RemapsLinearlyAndClampsAtBothEnds) {
  const RemapCase cases[] = {
      {{0, 10}, {100, 200}, 5, 150},   // middle
      {{0, 10}, {100, 200}, -3, 100},  // below: the output minimum
      {{0, 10}, {100, 200}, 30, 200},  // above: the output maximum
      {{2, 4}, {0, 1}, 3.5f, 0.75f},   // an offset input range
      {{0, 10}, {200, 100}, 2, 180},   // a falling output range
      {{5, 5}, {1, 9}, 4, 1},          // an empty input range: minimum below it,
      {{5, 5}, {1, 9}, 5, 9},          // maximum from it on, never a division by zero
  };
  for (const RemapCase& c : cases) {
    InputToOutputRange range{c.in, c.out};
    EXPECT_FLOAT_EQ(range.InputToOutput(c.input), c.expected)
        << "input " << c.input << " over [" << c.in.min << ", " << c.in.max << "]";
  }
}

}  // namespace

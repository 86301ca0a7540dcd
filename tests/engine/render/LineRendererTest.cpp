/*
 * Checks the points of a line: how they are placed in the world and how their number changes.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

TEST(LineRendererTest, LocalPointsFollowTheTransform) {
  TestWorld world;
  Entity& e = world.Create("rope");
  e.GetTransform().SetPosition({1, 2, 3});
  auto& line = e.AddComponent<LineRenderer>();
  line._useWorldSpace = false;
  line.SetPositions({{0, 0, 0}, {0, 1, 0}});
  const auto world3 = line.WorldPositions();
  ASSERT_EQ(world3.size(), 2u);
  // The entity's position is added to the local point: (0, 1, 0) + (1, 2, 3).
  EXPECT_EQ(world3[1], Vector3(1, 3, 3));
  line._useWorldSpace = true;
  EXPECT_EQ(line.WorldPositions()[1], Vector3(0, 1, 0));
}

TEST(LineRendererTest, CountGrowsWithTheLastPointAndBadIndicesAreRefused) {
  TestWorld world;
  auto& line = world.Create("rope").AddComponent<LineRenderer>();
  line.SetPositions({{1, 1, 1}});
  line.SetPositionCount(3);
  // New points repeat the last one, so a growing line does not jump to the origin.
  EXPECT_EQ(line.GetPosition(2), Vector3(1, 1, 1));
  // With three points the highest index is 2.
  line.SetPosition(3, {9, 9, 9});
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "no point 3 of 3"));
  line.SetPositionCount(1);
  EXPECT_EQ(line.GetPositionCount(), 1);
}

}  // namespace
}  // namespace pelorin::testing

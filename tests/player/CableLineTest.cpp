/*
 * Checks that CableLine fills a LineRenderer with points along a hand's cable while it is
 * attached, and empties it once the rope is stopped.
 */
#include "player/CableLine.h"

#include <gtest/gtest.h>

#include "HookScene.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class CableLineTest : public HookScene {};

TEST_F(CableLineTest, DrawsTheHandsCableFromItsEndToTheHandAndNothingOnceItIsLetGo) {
  Entity& hand = left.hook->GetEntity();
  auto& line = hand.AddComponent<LineRenderer>();
  hand.AddComponent<CableLine>()._pointsPerSegment = 6;
  Target("Anchor", HookTargetType::Object3D, {0, 4, 10});
  Press(*left.hook, {0, 4, 10});
  world.Frame();
  // One span with 6 points: index 0 is the cable's far end and index 5 the hand.
  ASSERT_EQ(line.GetPositionCount(), 6);
  EXPECT_LT(glm::distance(line.GetPosition(0), left.point->GetTransform().GetPosition()), 1e-3f);
  EXPECT_LT(glm::distance(line.GetPosition(5), hand.GetTransform().GetPosition()), 1e-3f);
  left.hook->StopRope(true);
  world.Frame();
  EXPECT_EQ(line.GetPositionCount(), 0);
}

}  // namespace
}  // namespace pelorin::testing

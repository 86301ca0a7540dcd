/*
 * Checks that a scale animation ends at its target value, or in from mode starts there and returns
 * to the scale it had.
 */
#include "presentation/ScaleAnimation.h"

#include <gtest/gtest.h>

#include "AnimationTestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

TEST(ScaleAnimationTest, ScalesToTheTargetOrFromIt) {
  for (bool from : {false, true}) {
    SCOPED_TRACE(from ? "from" : "to");
    AnimationTestWorld world;
    Entity& e = world.Dormant("Box");
    // The uneven scale shows which axis from mode returns to: x is 2, so y and z end at 2 as well,
    // not at their former 1.
    e.GetTransform().SetLocalScale(Vector3(2, 1, 1));
    auto& s = e.AddComponent<ScaleAnimation>();
    s.to = 0.5f;
    s.duration = 0.3f;
    s._isFrom = from;
    e.SetActive(true);
    if (from) {
      EXPECT_FLOAT_EQ(e.GetTransform().GetLocalScale().y, 0.5f) << "jumps to the target value at once";
    }
    world.RunFor(0.4);
    const float end = from ? 2.0f : 0.5f;  // from: back to the x scale it had, on every axis
    EXPECT_NEAR(glm::length(e.GetTransform().GetLocalScale() - Vector3(end)), 0.0f, 1e-4f);
  }
}

}  // namespace

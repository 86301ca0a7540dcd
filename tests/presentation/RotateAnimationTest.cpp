/*
 * Checks that a rotation turns through the full angle it is given, even beyond one turn, and that
 * axis mode turns about the chosen axis in local space.
 */
#include "presentation/RotateAnimation.h"

#include <gtest/gtest.h>

#include "AnimationTestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

// 720 degrees over 0.6 s, linear: 20 degrees a frame. A shortest-way turn to 720 would not move at all.
TEST(RotateAnimationTest, AnglesBeyondATurnAreNotReduced) {
  AnimationTestWorld world;
  Entity& e = world.Dormant("Spinner");
  auto& r = e.AddComponent<RotateAnimation>();
  r._endPoint = {0, 0, 720};
  r.duration = 0.6f;
  r._ease = Ease::Linear;
  e.SetActive(true);
  world.Frames(9);  // 180 degrees
  // The direction of the right axis is compared instead of angles, since 180 and 540 degrees are
  // the same pose and may be reported in different ways.
  EXPECT_LT(Distance(e.GetTransform().Right(), Vector3(-1, 0, 0)), 1e-3f);
  world.Frames(18);  // 540 degrees
  EXPECT_LT(Distance(e.GetTransform().Right(), Vector3(-1, 0, 0)), 1e-3f);
  world.Frames(10);  // past the end: two whole turns
  EXPECT_LT(Distance(e.GetTransform().Right(), Vector3(1, 0, 0)), 1e-3f);
}

TEST(RotateAnimationTest, AxisModeTurnsByTheTargetValueAboutTheAxis) {
  AnimationTestWorld world;
  Entity& parent = world.Create("Parent");
  // The turned parent makes local and world angles differ, so reading 90 about the local z shows
  // that the turn was made in the parent's space.
  parent.GetTransform().SetEulerAngles({0, 90, 0});
  Entity& e = world.Dormant("Spinner", &parent);
  auto& r = e.AddComponent<RotateAnimation>();
  r.isEndPointMode = false;
  r.to = 90.0f;
  r._isLocal = true;
  r.duration = 0.2f;
  e.SetActive(true);
  EXPECT_EQ(r._axis, Axis::Z) << "the default axis";
  world.RunFor(0.3);
  EXPECT_NEAR(e.GetTransform().GetLocalEulerAngles().z, 90.0f, 1e-2f);
}

}  // namespace

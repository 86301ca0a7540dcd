/*
 * Checks a jump tween's arc and landing point, first with an end point drawn at random from a box
 * and then with one set by the caller. A random draw logs a message, and the tests count these to
 * tell whether one took place.
 */
#include "presentation/JumpAnimation.h"

#include <gtest/gtest.h>

#include "AnimationTestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

TEST(JumpAnimationTest, JumpsToARandomPointOfTheBoxAndSaysSo) {
  AnimationTestWorld world;
  Entity& e = world.Dormant("Cube");
  auto& j = e.AddComponent<JumpAnimation>();
  j.isRandomnessSupported = true;
  j._endPoint = {-3, 0, -3};
  j._endPoint2 = {3, 0, 3};
  j._power = {2, 2};
  j._steps = {1, 1};
  // Equal bounds fix the duration at 0.4 s, so the peak of height 2 falls at 0.2 s.
  j._duration = {0.4f, 0.4f};  // randomness takes the ranges
  j._ease = Ease::Linear;
  e.SetActive(true);
  EXPECT_EQ(world.LogCount(LogLevel::Info, "to"), 1);
  const Vector3 end = j.EndPoint();
  EXPECT_LE(std::abs(end.x), 3.0f);
  EXPECT_LE(std::abs(end.z), 3.0f);
  world.RunFor(0.2);
  EXPECT_NEAR(e.GetTransform().GetPosition().y, 2.0f, 0.05f) << "the top of the arc";
  world.RunFor(0.3);
  EXPECT_NEAR(glm::length(e.GetTransform().GetPosition() - end), 0.0f, 1e-4f);
}

TEST(JumpAnimationTest, ACustomEndPointRebuildsTheTweenAndIsNotRedrawn) {
  AnimationTestWorld world;
  Entity& e = world.Dormant("Cube");
  auto& j = e.AddComponent<JumpAnimation>();
  j.isRandomnessSupported = true;
  j._playMode = AnimationPlayMode::PlayByScript;
  j._duration = {0.3f, 0.3f};
  e.SetActive(true);
  // Activation alone builds no tween in this play mode, so the one found after SetEndPoint comes
  // from that call.
  EXPECT_FALSE(j.CurrentTween());
  j.SetEndPoint({0, 0, 5});
  ASSERT_TRUE(j.CurrentTween()) << "SetEndPoint builds the tween";
  EXPECT_EQ(world.LogCount(LogLevel::Info, "to"), 0);
  j.Play();
  world.RunFor(0.4);
  EXPECT_NEAR(e.GetTransform().GetPosition().z, 5.0f, 1e-4f);
}

}  // namespace

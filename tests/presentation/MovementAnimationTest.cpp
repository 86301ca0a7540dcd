/*
 * Checks where a movement takes its target in its different modes: along an axis, in local space,
 * to a random point, through a half swing and to an end point given later. An entity stays dormant
 * while its animation is configured, because enabling it reads the fields and, unless the play
 * mode is PlayByScript, starts the move. Positions are read after slightly more than the duration,
 * when the move has settled.
 */
#include "presentation/MovementAnimation.h"

#include <gtest/gtest.h>

#include "AnimationTestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

class MovementAnimationTest : public ::testing::Test {
 protected:
  MovementAnimation& Make(Entity& e) {
    auto& m = e.AddComponent<MovementAnimation>();
    m.duration = 0.5f;
    m._ease = Ease::Linear;
    return m;
  }
  AnimationTestWorld world;
};

TEST_F(MovementAnimationTest, AxisModeMovesByTheTargetValueAlongTheAxis) {
  Entity& e = world.Dormant("Mover");
  auto& m = Make(e);
  m.isEndPointModee = false;
  m._axis = Axis::Y;
  m.to = 4.0f;
  m._isRelative = true;
  // Starting away from the origin tells a relative move from an absolute one: y goes from 1 to 1 +
  // 4 = 5, while x and z stay.
  e.GetTransform().SetPosition({1, 1, 1});
  e.SetActive(true);
  world.RunFor(0.6);
  EXPECT_NEAR(glm::length(e.GetTransform().GetPosition() - Vector3(1, 5, 1)), 0.0f, 1e-4f);
}

TEST_F(MovementAnimationTest, LocalModeMovesTheLocalPosition) {
  Entity& parent = world.Create("Parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  Entity& e = world.Dormant("Mover", &parent);
  auto& m = Make(e);
  m._endPoint = {0, 2, 0};
  // The local end point (0, 2, 0) under a parent at x = 10 is (10, 2, 0) in the world; a
  // world-space move would lose the 10.
  m._isLocal = true;
  e.SetActive(true);
  world.RunFor(0.6);
  EXPECT_NEAR(glm::length(e.GetTransform().GetPosition() - Vector3(10, 2, 0)), 0.0f, 1e-4f);
}

TEST_F(MovementAnimationTest, RandomEndPointsFallInTheBox) {
  Entity& e = world.Dormant("Mover");
  auto& m = Make(e);
  m.isRandomnessSupported = true;
  m._endPoint = {-1, 2, 5};
  m._endPoint2 = {1, 3, 5};
  for (int i = 0; i < 5; ++i) {
    // Each activation draws a new end point between the two corners; z is 5 in both, so it cannot
    // vary.
    e.SetActive(true);
    const Vector3 d = m.Destination();
    EXPECT_GE(d.x, -1.0f);
    EXPECT_LE(d.x, 1.0f);
    EXPECT_GE(d.y, 2.0f);
    EXPECT_LE(d.y, 3.0f);
    EXPECT_FLOAT_EQ(d.z, 5.0f);
    e.SetActive(false);
  }
}

// Half mode: the target starts back by the destination and swings through its place to the far side,
// taking twice as long.
TEST_F(MovementAnimationTest, HalfModeSwingsThroughTheStartingPlace) {
  Entity& e = world.Dormant("Pendulum");
  auto& m = Make(e);
  m._endPoint = {1, 0, 0};
  m._isRelative = true;
  m._isHalf = true;
  m._playMode = AnimationPlayMode::PlayByScript;
  e.SetActive(true);
  m.Play();
  // Play jumps from 0 back to -1 and the 0.5 s become 1 s, so the target crosses 0 at 0.5 s and
  // rests at 1. Destination then gives the whole swing, 2.
  EXPECT_FLOAT_EQ(world.X(e), -1.0f);
  world.RunFor(0.5);
  EXPECT_NEAR(world.X(e), 0.0f, 1e-3f);
  world.RunFor(0.6);
  EXPECT_NEAR(world.X(e), 1.0f, 1e-4f);
  EXPECT_NEAR(m.Destination().x, 2.0f, 1e-5f);
}

TEST_F(MovementAnimationTest, ACustomEndPointIsKeptAcrossPlays) {
  Entity& e = world.Dormant("Mover");
  auto& m = Make(e);
  m._endPoint = {1, 0, 0};
  m.isEndPointModee = false;
  m._playMode = AnimationPlayMode::PlayByScript;
  e.SetActive(true);
  // Giving an end point also turns end-point mode on, which was off above, and a full ReInit must
  // not bring back the configured (1, 0, 0).
  m.SetEndPoint({0, 0, 3});
  EXPECT_TRUE(m.isEndPointModee);
  m.ReInit(true);
  m.Play();
  world.RunFor(0.6);
  EXPECT_NEAR(e.GetTransform().GetPosition().z, 3.0f, 1e-4f);
  m.ReInit(true);
  EXPECT_FLOAT_EQ(m.Destination().z, 3.0f);
}

}  // namespace

/*
 * Simulates a ball on a rope and checks the cable solver against simple physics: swing, free fall,
 * reeling and pendulum period. Hang builds the anchor, the ball and the cable between them, and
 * tests then advance the world in fixed steps and compare the distance with the rope's rest
 * length. Rebuild measures that rest length from the current positions plus slack, so tests
 * position the bodies first and read the length afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/cable/Cable.h"
#include "engine/cable/CablePoint.h"
#include "engine/cable/CableShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

/// An anchor point and a ball on one rope between them.
class CableTest : public ::testing::Test {
 protected:
  // The physics module is added before a test can create bodies or cables.
  CableTest() : physics(world.engine.AddModule<PhysicsWorld>(PhysicsLayers())) {}

  // Replaces the fixture's pointers without removing earlier entities, so a test that calls it
  // twice must destroy the first set itself.
  void Hang(Vector3 anchorAt, Vector3 ballAt, float slack = 0.0f) {
    anchor = &world.Create("anchor");
    anchor->GetTransform().SetPosition(anchorAt);
    point = &anchor->AddComponent<CablePoint>();
    ball = &world.Create("ball");
    ball->GetTransform().SetPosition(ballAt);
    ball->AddComponent<SphereCollider>().SetRadius(0.1f);
    body = &ball->AddComponent<Rigidbody>();
    // Without drag a spin keeps its speed, which the rotation test depends on.
    body->SetAngularDrag(0.0f);
    shape = &ball->AddComponent<CableShape>();
    // The cable sits on its own entity, so it can be destroyed while the ball lives on.
    Entity& holder = world.Create("cable");
    cable = &holder.AddComponent<Cable>();
    cable->SetLinks({CableLink{point, slack, 0.0f}, CableLink{shape, 0.0f, 0.0f}});
    cable->Rebuild();
  }
  // GetLink's result is changed and stored back with SetLink. Rebuild also measures the length
  // again, so reeling starts from wherever the ball is now.
  void SetSpeed(float speed) {
    CableLink link = cable->GetLink(0);
    link.cableSpawnSpeed = speed;
    cable->SetLink(0, link);
    cable->Rebuild();
    cable->Solve();
  }
  float Distance() const {
    return glm::length(ball->GetTransform().GetPosition() - anchor->GetTransform().GetPosition());
  }
  // One fixed step per frame; 50 of them make a second.
  void Steps(int n) { world.Frames(n, Time::kFixedDeltaTime); }

  TestWorld world;
  PhysicsWorld& physics;
  // The world owns what these point to; they dangle once the entity is destroyed.
  Entity* anchor = nullptr;
  Entity* ball = nullptr;
  CablePoint* point = nullptr;
  Rigidbody* body = nullptr;
  CableShape* shape = nullptr;
  Cable* cable = nullptr;
};

TEST_F(CableTest, SwingingBodyNeverGetsFartherThanTheRope) {
  Hang(Vector3(0, 10, 0), Vector3(3, 10, 0));  // released level with the anchor: the hardest swing
  ASSERT_NEAR(cable->GetRestLength(0), 3.0f, 1e-5f);
  float farthest = 0.0f;
  for (int i = 0; i < 300; ++i) {
    Steps(1);
    farthest = std::max(farthest, Distance());
  }
  EXPECT_LT(farthest, 3.0f * 1.01f);
  // The lower bound proves that the ball really reaches the end of the rope, so the upper bound
  // tests something.
  EXPECT_GT(farthest, 2.97f) << "the rope is taut through the swing";
  EXPECT_NEAR(cable->GetRestLength(0), 3.0f, 1e-5f);
}

TEST_F(CableTest, NegativeSpawnSpeedReelsInAtThatSpeedAndZeroHolds) {
  Hang(Vector3(0, 10, 0), Vector3(0, 6, 0));
  Steps(10);
  SetSpeed(-1.5f);
  Steps(50);  // one second
  EXPECT_NEAR(cable->GetRestLength(0), 4.0f - 1.5f, 0.02f);
  EXPECT_NEAR(Distance(), 2.5f, 0.05f);
  SetSpeed(0.0f);
  // Read after SetSpeed, because the Rebuild in there has just measured the length anew.
  const float held = cable->GetRestLength(0);
  Steps(100);
  EXPECT_NEAR(cable->GetRestLength(0), held, 1e-5f);
  EXPECT_NEAR(Distance(), held, 0.03f);
}

TEST_F(CableTest, ReelingNeverGoesBelowZeroLength) {
  Hang(Vector3(0, 10, 0), Vector3(0, 9, 0));
  // The single metre is used up in 0.1 s, five steps; the remaining 45 must hold the length at
  // exactly zero.
  SetSpeed(-10.0f);
  Steps(50);
  EXPECT_EQ(cable->GetRestLength(0), 0.0f);
  EXPECT_LT(Distance(), 0.15f);
}

TEST_F(CableTest, PendulumPeriodMatchesTwoPiRootLOverG) {
  const float length = 2.0f;
  // The formula holds for small swings; at 6 degrees its error is far below the 2% allowed.
  const float angle = glm::radians(6.0f);
  // Places the ball on a circle of radius 2 around the anchor, so the rope starts taut at exactly
  // that length.
  Hang(Vector3(0, 10, 0), Vector3(length * std::sin(angle), 10 - length * std::cos(angle), 0));
  // Time between the first and the third crossing of the bottom (one full period), from the sign of x.
  float previous = ball->GetTransform().GetPosition().x;
  std::vector<float> crossings;
  // The period is about 2.84 s, so the third crossing comes near 3.5 s, well within the 8 s that
  // 400 steps cover.
  for (int i = 0; i < 400 && crossings.size() < 3; ++i) {
    Steps(1);
    const float x = ball->GetTransform().GetPosition().x;
    if ((previous > 0.0f) != (x > 0.0f)) {
      // Interpolate within the step for the moment of crossing.
      const float fraction = previous / (previous - x);
      crossings.push_back((static_cast<float>(i) + fraction) * Time::kFixedDeltaTime);
    }
    previous = x;
  }
  ASSERT_EQ(crossings.size(), 3u);
  const float expected = 2.0f * glm::pi<float>() * std::sqrt(length / 9.81f);
  EXPECT_NEAR(crossings[2] - crossings[0], expected, expected * 0.02f);
}

TEST_F(CableTest, SlackLengthensTheRopeAtAttachmentAndTheRopeNeverPushes) {
  Hang(Vector3(0, 10, 0), Vector3(0, 8, 0), 1.5f);
  EXPECT_NEAR(cable->GetRestLength(0), 3.5f, 1e-5f);
  Steps(40);  // 1.5 m of free fall takes 0.55 s; then the rope catches it
  EXPECT_NEAR(Distance(), 3.5f, 0.05f);
  // Thrown up towards the anchor, the slack rope lets it go.
  body->SetVelocity(Vector3(0, 4, 0));
  // In these 0.1 s the ball rises about 0.34, from 3.5 to roughly 3.16 below the anchor.
  Steps(5);
  EXPECT_LT(Distance(), 3.2f);
}

TEST_F(CableTest, ReparentedCablePointPullsTheBodyItHangsFrom) {
  Hang(Vector3(0, 10, 0), Vector3(0, 7, 0));
  Entity& crate = world.Create("crate");
  crate.GetTransform().SetPosition(Vector3(5, 12, 0));
  crate.AddComponent<SphereCollider>().SetRadius(0.2f);
  auto& crateBody = crate.AddComponent<Rigidbody>();
  // Without gravity on the crate, only the rope can pull it down.
  crateBody.SetUseGravity(false);
  anchor->GetTransform().SetParent(&crate.GetTransform(), false);
  // Puts the anchor at the crate's centre, 5 across and 5 up from the ball, so the rebuilt length
  // is about 7.07.
  anchor->GetTransform().SetLocalPosition(Vector3(0));
  cable->Rebuild();
  EXPECT_NEAR(cable->GetRestLength(0), glm::length(Vector3(5, 5, 0)), 1e-4f);
  Steps(50);
  EXPECT_LT(crate.GetTransform().GetPosition().y, 12.0f) << "the hanging ball drags the crate down";
  EXPECT_LT(Distance(), cable->GetRestLength(0) * 1.01f);
}

TEST_F(CableTest, SolveEnforcesTheLengthAtOnce) {
  Hang(Vector3(0, 10, 0), Vector3(0, 8, 0));
  ball->GetTransform().SetPosition(Vector3(0, 5, 0));
  body->SetVelocity(Vector3(0, -3, 0));
  // No step runs here: Solve alone must bring the ball back from 5 to 2 below the anchor and
  // cancel the speed that stretches the rope.
  cable->Solve();
  EXPECT_NEAR(Distance(), 2.0f, 1e-4f);
  EXPECT_NEAR(body->GetVelocity().y, 0.0f, 1e-4f);
}

TEST_F(CableTest, LinkWithoutBodyPullsNothingAndAnEmptyCableHasNoLinkZero) {
  Hang(Vector3(0, 10, 0), Vector3(0, 8, 0));
  EXPECT_TRUE(cable->IsSegmentActive(0));
  CableLink link = cable->GetLink(0);
  link.body.Reset();
  cable->SetLink(0, link);
  cable->Rebuild();
  EXPECT_FALSE(cable->IsSegmentActive(0));
  Steps(50);
  // One second of free fall adds about 4.9 to the starting distance of 2.
  EXPECT_GT(Distance(), 5.0f) << "falls freely";
  cable->SetLinks({});
  EXPECT_THROW(cable->GetLink(0), std::out_of_range);
  EXPECT_THROW(cable->SetLink(0, CableLink{}), std::out_of_range);
  // A new link list without a Rebuild: the next step fits the segments to it instead of reading past it.
  Steps(2);
  EXPECT_EQ(cable->SegmentCount(), 0u);
}

TEST_F(CableTest, PointsSagWhenSlackAndRunStraightWhenTaut) {
  Hang(Vector3(0, 10, 0), Vector3(4, 10, 0), 2.0f);
  body->SetUseGravity(false);
  const auto slack = cable->GetPoints(9);
  ASSERT_EQ(slack.size(), 9u);
  EXPECT_EQ(slack.front(), Vector3(0, 10, 0));
  EXPECT_EQ(slack.back(), Vector3(4, 10, 0));
  // Point 4 of 9 is the middle. For a shallow parabola the sag is sqrt(3 * span * slack / 8); span
  // 4 and slack 2 give sqrt(3), about 1.73.
  EXPECT_NEAR(slack[4].y, 10.0f - std::sqrt(3.0f * 4.0f * 2.0f / 8.0f), 1e-4f);
  CableLink link = cable->GetLink(0);
  link.slack = 0.0f;
  cable->SetLink(0, link);
  cable->Rebuild();
  for (const Vector3& p : cable->GetPoints(9)) EXPECT_NEAR(p.y, 10.0f, 1e-5f);
}

TEST_F(CableTest, CableShapeHoldsRotationUnlessToldNot) {
  for (bool freeze : {true, false}) {
    Hang(Vector3(0, 10, 0), Vector3(0, 8, 0));
    // Set before the Rebuild, so the cable is rebuilt with the new choice.
    shape->SetFreezeRotation(freeze);
    cable->Rebuild();
    Steps(1);
    // VelocityChange ignores inertia, so this asks for a spin of 3 whatever the ball's mass.
    body->AddTorque(Vector3(0, 0, 3), ForceMode::VelocityChange);
    Steps(10);
    if (freeze) EXPECT_NEAR(body->GetAngularVelocity().z, 0.0f, 1e-5f);
    else EXPECT_NEAR(body->GetAngularVelocity().z, 3.0f, 0.05f);
    // Only the cable goes; the ball stays, to show that the hold on its rotation ends with the
    // cable.
    world.engine.DestroyNow(cable->GetEntity());
    // Let go: the body turns again.
    body->SetAngularVelocity(Vector3(0));
    body->AddTorque(Vector3(0, 0, 3), ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(body->GetAngularVelocity().z, 3.0f, 0.05f);
    // Clears the set away before the loop calls Hang again.
    world.engine.DestroyNow(*ball);
    world.engine.DestroyNow(*anchor);
  }
}

}  // namespace
}  // namespace pelorin::testing

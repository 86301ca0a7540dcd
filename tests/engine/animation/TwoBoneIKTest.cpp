/*
 * Checks the two-bone solver in both its forms: Solve works on plain points and lengths, while
 * Apply turns the transforms of a posed arm. The Solve tests run tables of cases and check
 * geometric properties, such as bone lengths and the side the elbow bends to, instead of exact
 * elbow positions. The Apply tests compare world positions under a body that is moved and turned,
 * so that mixing up local and world space would show.
 */
#include "engine/animation/TwoBoneIK.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Entity.h"
#include "support/ExpectVector.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// Normalizing a vector of zero length gives NaN or infinity; this catches either one in a joint.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// Distance from `p` to the line through `a` and `b`.
float DistanceToLine(const Vector3& p, const Vector3& a, const Vector3& b) {
  // The two points must differ, or the line has no direction.
  const Vector3 u = glm::normalize(b - a);
  const Vector3 d = p - a;
  // Taking away the part of d that runs along the line leaves the perpendicular part, whose length
  // is the distance.
  return glm::length(d - u * glm::dot(d, u));
}

struct ReachCase {
  const char* name;
  Vector3 root;
  float upper, lower;
  Vector3 target, hint;
};

TEST(TwoBoneIKTest, ReachableTargetsAreReachedWithBonesOfTheirLengthAndTheElbowOnTheHintsSide) {
  // Each target lies between the difference and the sum of the bone lengths. The tightest rows
  // have bones of 0.6 and 0.4, a range of 0.2 to 1.0, with targets 0.21 and 0.9999 away.
  const ReachCase cases[] = {
      {"straight ahead, elbow up", {0, 0, 0}, 1.0f, 1.0f, {1.5f, 0, 0}, {0, 5, 0}},
      {"straight ahead, elbow down", {0, 0, 0}, 1.0f, 1.0f, {1.5f, 0, 0}, {0, -5, 0}},
      {"unequal bones, off the axes", {1, 2, 3}, 0.3f, 0.5f, {1.2f, 2.4f, 2.8f}, {2, 2, 3}},
      {"nearly straight", {0, 0, 0}, 0.6f, 0.4f, {0, -0.9999f, 0}, {0, 0, 1}},
      {"folded nearly flat", {0, 0, 0}, 0.6f, 0.4f, {0.21f, 0, 0}, {0, 1, 0}},
      {"hint behind the root and aside", {0, 1, 0}, 0.5f, 0.5f, {0, 1.5f, 0.5f}, {1, 0, -1}},
  };
  for (const ReachCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto j = TwoBoneIK::Solve(c.root, c.upper, c.lower, c.target, c.hint);
    EXPECT_TRUE(j.reached);
    ExpectNear(j.hand, c.target, 1e-4f);
    EXPECT_NEAR(glm::length(j.elbow - c.root), c.upper, 1e-4f);
    EXPECT_NEAR(glm::length(j.hand - j.elbow), c.lower, 1e-4f);
    // The elbow bends out of the line toward the hint, not away from it.
    const Vector3 axis = glm::normalize(c.target - c.root);
    // Both vectors lose their part along the root-to-target axis, so the dot product below
    // compares only the sides they point to.
    const Vector3 bend = (j.elbow - c.root) - axis * glm::dot(j.elbow - c.root, axis);
    const Vector3 hintSide = (c.hint - c.root) - axis * glm::dot(c.hint - c.root, axis);
    // When the limb is almost straight, rounding can decide the direction of so short a bend, so
    // the side is not checked.
    if (glm::length(bend) > 1e-3f) {
      EXPECT_GT(glm::dot(bend, hintSide), 0.0f);
    }
  }
}

TEST(TwoBoneIKTest, ATargetOutOfReachIsReachedForAlongTheLineWithTheLimbStraight) {
  // The target is 5 away along (0.6, 0.8, 0) and the bones add up to 1.2, so the hand should stop
  // at (0.72, 1.96, 0) and the elbow at (0.3, 1.4, 0).
  const Vector3 root{0, 1, 0}, target{3, 5, 0};
  const auto j = TwoBoneIK::Solve(root, 0.5f, 0.7f, target, {0, 0, 1});
  EXPECT_FALSE(j.reached);
  EXPECT_NEAR(glm::length(j.hand - root), 1.2f, 1e-5f);
  EXPECT_NEAR(DistanceToLine(j.hand, root, target), 0.0f, 1e-5f);
  EXPECT_NEAR(DistanceToLine(j.elbow, root, target), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(j.elbow - root), 0.5f, 1e-5f);
}

TEST(TwoBoneIKTest, DegenerateInputsGiveFiniteJointsAtTheBonesLengths) {
  struct Degenerate {
    const char* name;
    Vector3 target, hint, fallback;
  } cases[] = {
      {"target at the root", {0, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {"target and hint at the root", {0, 0, 0}, {0, 0, 0}, {0, -1, 0}},
      {"hint on the line", {1, 0, 0}, {2, 0, 0}, {0, -1, 0}},
      {"hint and fallback on the line", {1, 0, 0}, {2, 0, 0}, {3, 0, 0}},
      {"everything at the root", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Degenerate& c : cases) {
    SCOPED_TRACE(c.name);
    // With the root at the origin, the length of j.elbow is the upper bone's length. The hand is
    // not compared with the target, because some rows put the target where the bones cannot bring
    // it.
    const auto j = TwoBoneIK::Solve({0, 0, 0}, 0.6f, 0.5f, c.target, c.hint, c.fallback);
    ASSERT_TRUE(Finite(j.elbow) && Finite(j.hand));
    EXPECT_NEAR(glm::length(j.elbow), 0.6f, 1e-4f);
    EXPECT_NEAR(glm::length(j.hand - j.elbow), 0.5f, 1e-4f);
  }
  // A limb that cannot fold onto its root gets as close as its bones allow.
  const auto atRoot = TwoBoneIK::Solve({0, 0, 0}, 0.6f, 0.5f, {0, 0, 0}, {0, 0, 1});
  EXPECT_FALSE(atRoot.reached);
  // The closest the hand can come to the root is the difference of the bones, 0.6 - 0.5 = 0.1.
  EXPECT_NEAR(glm::length(atRoot.hand), 0.1f, 1e-4f);
}

/// A posed arm hanging down from the shoulder: bones 0.4 and 0.35 long.
class TwoBoneIKApplyTest : public ::testing::Test {
 protected:
  TwoBoneIKApplyTest() {
    Entity& body = world.Create("Body");
    body.GetTransform().SetPosition({2, 3, 0});
    body.GetTransform().SetEulerAngles({0, 30, 0});
    shoulder = &world.Create("Shoulder", body).GetTransform();
    shoulder->SetLocalPosition({0, 0.5f, 0.3f});
    elbow = &world.Create("Elbow", shoulder->GetEntity()).GetTransform();
    elbow->SetLocalPosition({0, -0.4f, 0});
    hand = &world.Create("Hand", elbow->GetEntity()).GetTransform();
    hand->SetLocalPosition({0, -0.35f, 0});
  }
  TestWorld world;
  Transform* shoulder = nullptr;
  Transform* elbow = nullptr;
  Transform* hand = nullptr;
};

TEST_F(TwoBoneIKApplyTest, TurnsTheBonesSoTheHandReachesTheTargetWithoutStretchingThem) {
  // Stays valid after Apply, since turning the shoulder does not move its own position.
  const Vector3 s = shoulder->GetPosition();
  const Vector3 target = s + Vector3(0.2f, 0.3f, 0.4f);
  const Vector3 reached = TwoBoneIK::Apply(*shoulder, *elbow, *hand, target, s + Vector3(0, -1, 0), 1.0f);
  ExpectNear(reached, target, 1e-4f);
  ExpectNear(hand->GetPosition(), target, 1e-4f);
  EXPECT_NEAR(glm::length(elbow->GetPosition() - s), 0.4f, 1e-4f);
  EXPECT_LT(elbow->GetPosition().y, s.y + 0.3f);  // bent toward the low hint
}

TEST_F(TwoBoneIKApplyTest, AWeightMovesTheHandThatShareOfTheWayAndZeroLeavesThePose) {
  const Vector3 posed = hand->GetPosition();
  const Vector3 target = shoulder->GetPosition() + Vector3(0, 0, 0.5f);
  TwoBoneIK::Apply(*shoulder, *elbow, *hand, target, shoulder->GetPosition() + Vector3(0, -1, 0), 0.0f);
  ExpectNear(hand->GetPosition(), posed, 1e-6f);
  // The call with weight zero left the pose alone, so this one starts from the same hanging arm.
  // The halfway point is about 0.45 from the shoulder, within reach, so the hand can land on it.
  TwoBoneIK::Apply(*shoulder, *elbow, *hand, target, shoulder->GetPosition() + Vector3(0, -1, 0), 0.5f);
  ExpectNear(hand->GetPosition(), posed + (target - posed) * 0.5f, 1e-4f);
}

}  // namespace
}  // namespace pelorin::testing

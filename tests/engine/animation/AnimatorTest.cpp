#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/ComponentFileTest.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

/// A skeleton of two legs swinging in opposite phase about x, driven by "Forward".
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    Entity& root = world.Create("Animated");
    left = &world.Create("HipL", root).GetTransform();
    right = &world.Create("HipR", root).GetTransform();
    right->SetLocalEulerAngles({0, 0, 10});  // a rest pose of its own
    animator = &root.AddComponent<Animator>();
    animator->_cyclesPerUnit = 2.0f;
    animator->_fullSwingAt = 0.5f;
    animator->_blendSpeed = 100.0f;
    animator->AddSwing(*left, {1, 0, 0}, 30.0f, 0.0f);
    animator->AddSwing(*right, {1, 0, 0}, 30.0f, 180.0f);
    rightRest = right->GetLocalRotation();
  }
  /// Degrees a bone is turned away from its rest pose.
  static float Turn(const Transform& bone, const Quaternion& rest) {
    return glm::degrees(glm::angle(glm::inverse(rest) * bone.GetLocalRotation()));
  }

  TestWorld world;
  Transform* left = nullptr;
  Transform* right = nullptr;
  Animator* animator = nullptr;
  Quaternion rightRest;
};

TEST_F(AnimatorTest, ParametersReadBackAndAnUnsetOneIsZero) {
  EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), 0.0f);
  animator->SetFloat("Forward", 0.4f);
  animator->SetFloat("Turn", -1.0f);
  animator->SetFloat("Forward", 0.6f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), 0.6f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Turn"), -1.0f);
}

TEST_F(AnimatorTest, AtRestTheBonesKeepTheirPoseAndWalkingSwingsThemInOppositePhase) {
  world.Frames(30);
  EXPECT_NEAR(Turn(*left, IdentityRotation()), 0.0f, 1e-3f);
  EXPECT_NEAR(Turn(*right, rightRest), 0.0f, 1e-3f);

  animator->SetFloat("Forward", 0.5f);
  float widest = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    world.Frame();
    const float l = left->GetLocalEulerAngles().x;
    widest = std::max(widest, std::abs(l));
    // Opposite phase: the legs scissor about the hips.
    EXPECT_NEAR(Turn(*left, IdentityRotation()), Turn(*right, rightRest), 0.05f);
    EXPECT_LE(Turn(*left, IdentityRotation()), 30.0f + 1e-3f);
  }
  EXPECT_GT(widest, 29.0f) << "full swing at the full-swing value";
  EXPECT_NEAR(animator->GetCycle(), 0.5f * 2.0f * 60 * TestWorld::kFrame, 0.05f) << "two cycles per unit a second";
}

TEST_F(AnimatorTest, ADisabledAnimatorLeavesTheBonesWhereTheyAre) {
  animator->SetFloat("Forward", 0.5f);
  world.Frames(7);
  const Quaternion held = left->GetLocalRotation();
  ASSERT_GT(Turn(*left, IdentityRotation()), 1.0f);
  animator->SetEnabled(false);
  world.Frames(20);
  EXPECT_EQ(left->GetLocalRotation(), held);
}

class AnimatorFileTest : public ComponentFileTest {};

TEST_F(AnimatorFileTest, SwingsAndTuningComeFromTheFile) {
  Load(R"({"entities": [{"name": "Animated", "components": [{"type": "Pelorin.Animator", "fields": {
      "_speedParameter": "Speed", "_cyclesPerUnit": 3, "_fullSwingAt": 0.25,
      "_swings": [{"bone": "Animated/Leg", "axis": [1, 0, 0], "amplitude": 20, "phase": 90}]}}],
    "children": [{"name": "Leg"}]}]})");
  auto& animator = Get<Animator>("Animated");
  EXPECT_EQ(animator.SwingCount(), 1u);
  EXPECT_EQ(animator._speedParameter, "Speed");
  world->Frame();
  // A phase of 90 degrees starts the swing at its widest, once the parameter drives it.
  EXPECT_NEAR(Find("Animated/Leg").GetTransform().GetLocalEulerAngles().x, 0.0f, 1e-3f);
  animator._blendSpeed = 1000.0f;
  animator.SetFloat("Speed", 0.25f);
  world->Frame();
  EXPECT_NEAR(std::abs(Find("Animated/Leg").GetTransform().GetLocalEulerAngles().x), 20.0f, 2.0f);
}

}  // namespace
}  // namespace pelorin::testing

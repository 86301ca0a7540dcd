/*
 * Checks the Animator in a world stepped frame by frame: a parameter set by name drives swinging
 * bones, and an IK pass run through a callback places a hand and turns a head. The fixtures build
 * small skeletons from entities, and the tests compare the bones' transforms after whole frames.
 * Two further tests load a similar setup from JSON, to show that swings, limbs and the head also
 * arrive through a file's fields. Goals set in the IK callback count for that pass alone, so a
 * callback has to set them again for as long as the reach should last.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Failure.h"
#include "support/ComponentFileTest.h"
#include "support/ExpectVector.h"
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
    // With a rest rotation other than identity, a swing that replaced the rest pose instead of
    // adding to it would show up in Turn.
    right->SetLocalEulerAngles({0, 0, 10});  // a rest pose of its own
    animator = &root.AddComponent<Animator>();
    animator->_cyclesPerUnit = 2.0f;
    animator->_fullSwingAt = 0.5f;
    // Blending this fast leaves the later checks of cycle and amplitude almost no ramp to allow
    // for.
    animator->_blendSpeed = 100.0f;
    animator->AddSwing(*left, {1, 0, 0}, 30.0f, 0.0f);
    animator->AddSwing(*right, {1, 0, 0}, 30.0f, 180.0f);
    // Taken before any frame has run, while the bone still has the rotation it was given above.
    rightRest = right->GetLocalRotation();
  }
  /// Degrees a bone is turned away from its rest pose.
  static float Turn(const Transform& bone, const Quaternion& rest) {
    // Undoing the rest rotation first leaves only what the animator added. The angle carries no
    // direction, so legs swung equally far to opposite sides give the same value.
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
  // The angle in a single frame depends on where the cycle stands, so the largest one over the
  // whole run is compared with the amplitude of 30.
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
  // A parameter of 0.5 times 2 cycles per unit is one cycle a second, so 60 frames advance the
  // cycle by 60 * kFrame. The tolerance leaves room for the blend at the start.
  EXPECT_NEAR(animator->GetCycle(), 0.5f * 2.0f * 60 * TestWorld::kFrame, 0.05f) << "two cycles per unit a second";
}

TEST_F(AnimatorTest, ADisabledAnimatorLeavesTheBonesWhereTheyAre) {
  animator->SetFloat("Forward", 0.5f);
  world.Frames(7);
  const Quaternion held = left->GetLocalRotation();
  // Stops the test if the leg happens to be near its rest pose, where holding still would prove
  // little.
  ASSERT_GT(Turn(*left, IdentityRotation()), 1.0f);
  animator->SetEnabled(false);
  world.Frames(20);
  // Exact equality is meant: a disabled animator should not write the rotation at all, not even a
  // nearly equal one.
  EXPECT_EQ(left->GetLocalRotation(), held);
}

/// A body with one arm hanging from its shoulder (bones 0.4 and 0.35) and a head facing +z.
class AnimatorIKTest : public ::testing::Test {
 protected:
  AnimatorIKTest() {
    Entity& body = world.Create("Body");
    body.GetTransform().SetPosition({0, 1, 0});
    shoulder = &world.Create("Shoulder", body).GetTransform();
    shoulder->SetLocalPosition({0, 0.5f, 0.3f});
    elbow = &world.Create("Elbow", shoulder->GetEntity()).GetTransform();
    elbow->SetLocalPosition({0, -0.4f, 0});
    hand = &world.Create("Hand", elbow->GetEntity()).GetTransform();
    hand->SetLocalPosition({0, -0.35f, 0});
    head = &world.Create("Head", body).GetTransform();
    head->SetLocalPosition({0, 0.8f, 0});
    animator = &body.AddComponent<Animator>();
    animator->AddLimb(IKGoal::LeftHand, *shoulder, *elbow, *hand, {0, -1, 0});
    animator->_head = Ref<Transform>(head);
    // Read once the whole chain is placed: the height is 1 + 0.5 - 0.4 - 0.35 = 0.75, at z = 0.3.
    hanging = hand->GetPosition();
  }
  TestWorld world;
  Transform* shoulder = nullptr;
  Transform* elbow = nullptr;
  Transform* hand = nullptr;
  Transform* head = nullptr;
  Animator* animator = nullptr;
  Vector3 hanging{0.0f};
};

TEST_F(AnimatorIKTest, TheIKPassRunsOnlyWhenSwitchedOnAndItsGoalsLastOneFrame) {
  // The offset is 0.5 long, within what bones of 0.4 and 0.35 can span (0.05 to 0.75), so the hand
  // can meet the target exactly.
  const Vector3 target = shoulder->GetPosition() + Vector3(0, 0.3f, 0.4f);
  int passes = 0;
  bool reach = true;
  animator->OnAnimatorIK.Add([&](int layer) {
    EXPECT_EQ(layer, 0);
    EXPECT_EQ(animator->GetIKPositionWeight(IKGoal::LeftHand), 0.0f) << "goals start each pass cleared";
    ++passes;
    // Lets the last frame run the pass without setting a goal, which shows whether the goal of the
    // frame before lingers.
    if (!reach) return;
    animator->SetIKPosition(IKGoal::LeftHand, target);
    animator->SetIKPositionWeight(IKGoal::LeftHand, 1.0f);
  });
  world.Frame();
  // The callback is already registered here, so a count of zero shows that the layer's switch
  // alone holds the pass back.
  EXPECT_EQ(passes, 0);
  ExpectNear(hand->GetPosition(), hanging, 1e-5f);

  animator->SetLayerIKPass(0, true);
  world.Frame();
  EXPECT_EQ(passes, 1);
  ExpectNear(hand->GetPosition(), target, 1e-4f);

  // Not written again: the arm is back in its rest pose, not left where it reached.
  reach = false;
  world.Frame();
  ExpectNear(hand->GetPosition(), hanging, 1e-4f);
  EXPECT_THROW(animator->SetLayerIKPass(1, true), Failure);
}

TEST_F(AnimatorIKTest, TheHeadTurnsTowardTheLookPositionByItsWeightWithinTheClamp) {
  animator->SetLayerIKPass(0, true);
  animator->_lookClamp = 45.0f;
  float weight = 0.5f;
  animator->OnAnimatorIK.Add([&](int) {
    animator->SetLookAtPosition(head->GetPosition() + Vector3(1, 0, 0));  // 90 degrees to the right
    animator->SetLookAtWeight(weight);
  });
  const auto facing = [&] { return head->TransformDirection({0, 0, 1}); };
  world.Frame();
  // The target is 90 degrees away. Clamping gives 45 and the weight of 0.5 then halves it to 22.5;
  // weighting before clamping would give 45.
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(facing(), Vector3(0, 0, 1)))), 22.5f, 0.01f);
  // The angle from the dot product has no sign, so this confirms that the head turned toward +x,
  // where the target is.
  EXPECT_GT(facing().x, 0.0f);
  weight = 1.0f;
  world.Frame();
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(facing(), Vector3(0, 0, 1)))), 45.0f, 0.01f);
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
  // Lets the driven value get to its target within about one frame, as the check below runs just
  // one frame after the parameter is set.
  animator._blendSpeed = 1000.0f;
  animator.SetFloat("Speed", 0.25f);
  world->Frame();
  // A speed of 0.25 equals _fullSwingAt, so the full amplitude of 20 applies. At 0.25 * 3 = 0.75
  // cycles a second, one frame moves the swing slightly off its widest point, hence the tolerance
  // of 2 degrees.
  EXPECT_NEAR(std::abs(Find("Animated/Leg").GetTransform().GetLocalEulerAngles().x), 20.0f, 2.0f);
}

TEST_F(AnimatorFileTest, LimbsAndTheHeadComeFromTheFileAndReachInTheIKPass) {
  Load(R"({"entities": [{"name": "Body", "components": [{"type": "Pelorin.Animator", "fields": {
      "_limbs": [{"goal": "RightHand", "upper": "Body/Shoulder", "lower": "Body/Shoulder/Elbow",
                  "end": "Body/Shoulder/Elbow/Hand", "hint": [0, -1, 0]}],
      "_head": "Body/Head", "_headForward": [-1, 0, 0], "_lookClamp": 30}}],
    "children": [{"name": "Head", "pose": {"position": [0, 1, 0]}},
                 {"name": "Shoulder", "pose": {"position": [0, 0.5, 0.3]}, "children": [
                   {"name": "Elbow", "pose": {"position": [0, -0.3, 0]}, "children": [
                     {"name": "Hand", "pose": {"position": [0, -0.3, 0]}}]}]}]}]})");
  auto& animator = Get<Animator>("Body");
  ASSERT_EQ(animator._limbs.size(), 1u);
  EXPECT_EQ(animator._limbs[0].goal, IKGoal::RightHand);
  // The head is a child listed after the components in the file, so the path has to be resolved
  // once the children exist.
  EXPECT_EQ(animator._head.Get(), &Find("Body/Head").GetTransform());
  EXPECT_FLOAT_EQ(animator._lookClamp, 30.0f);
  animator.SetLayerIKPass(0, true);
  // The shoulder is at (0, 0.5, 0.3), which puts the target 0.5 away; the two bones of 0.3 reach
  // up to 0.6.
  const Vector3 target{0, 0.9f, 0.6f};
  animator.OnAnimatorIK.Add([&](int) {
    animator.SetIKPosition(IKGoal::RightHand, target);
    animator.SetIKPositionWeight(IKGoal::RightHand, 1.0f);
  });
  world->Frame();
  ExpectNear(Find("Body/Shoulder/Elbow/Hand").GetTransform().GetPosition(), target, 1e-4f);
}

}  // namespace
}  // namespace pelorin::testing

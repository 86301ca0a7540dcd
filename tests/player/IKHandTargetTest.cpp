// The agent's body IK: IKHandTarget's update list drives the animator's IK pass, HandReach puts a hand
// on its cable, and the shipped rig, swung through the sandbox by its script, holds each cable in the
// hand it is drawn from.
#include "player/IKHandTarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/SceneFile.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Failure.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "player/CableLine.h"
#include "player/HandReach.h"
#include "player/HookSwitcher.h"
#include "player/IKTarget.h"
#include "player/InputScript.h"
#include "player/MyHook.h"
#include "support/ExpectVector.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

/// A body with two arms hanging from their shoulders (bones 0.3 and 0.3), a head, and IK targets for
/// both hands, a second one for the left hand, and a look target.
class IKHandTargetTest : public ::testing::Test {
 protected:
  IKHandTargetTest() {
    body = &world.Create("Body");
    body->SetActive(false);  // wired before it comes alive, as a loaded template is
    Transform* hands[2] = {};
    for (int i = 0; i < 2; ++i) {
      Transform& shoulder = world.Create(i == 0 ? "ShoulderL" : "ShoulderR", *body).GetTransform();
      shoulder.SetLocalPosition({0, 0.4f, i == 0 ? 0.25f : -0.25f});
      Transform& elbow = world.Create("Elbow", shoulder.GetEntity()).GetTransform();
      elbow.SetLocalPosition({0, -0.3f, 0});
      hands[i] = &world.Create("Hand", elbow.GetEntity()).GetTransform();
      hands[i]->SetLocalPosition({0, -0.3f, 0});
      shoulders[i] = &shoulder;
    }
    left = hands[0];
    right = hands[1];
    head = &world.Create("Head", *body).GetTransform();
    head->SetLocalPosition({0, 0.7f, 0});
    animator = &body->AddComponent<Animator>();
    animator->AddLimb(IKGoal::LeftHand, *shoulders[0], left->GetParent()->GetEntity().GetTransform(), *left,
                      {0, -1, 0});
    animator->AddLimb(IKGoal::RightHand, *shoulders[1], right->GetParent()->GetEntity().GetTransform(), *right,
                      {0, -1, 0});
    animator->_head = Ref<Transform>(head);
    // Each hand goal must lie within the arm's 0.6 of its shoulder, or the hand could not land on
    // it. From the left shoulder at (0, 0.4, 0.25), this one is about 0.47 away and otherLeft
    // about 0.46.
    leftTarget = &Target("LeftGoal", IKGoal::LeftHand, {0, 0.8f, 0.5f});
    rightTarget = &Target("RightGoal", IKGoal::RightHand, {0, 0.8f, -0.5f});
    otherLeft = &Target("OtherLeftGoal", IKGoal::LeftHand, {0.3f, 0.4f, 0.6f});
    // Target asks for a goal, but this one drives no hand: it is kept out of _IKTargets and only
    // the look test hands it to the driver.
    look = &Target("Look", IKGoal::LeftHand, {0, 0.7f, 5});
    driver = &body->AddComponent<IKHandTarget>();
    // The order matters: leftTarget stands before otherLeft, and the tests rely on it being the
    // first left-hand entry.
    driver->_IKTargets = {Ref<IKTarget>(leftTarget), Ref<IKTarget>(rightTarget), Ref<IKTarget>(otherLeft)};
    body->SetActive(true);
    // Read before any frame has run, so these are the hands as built, straight down from the
    // shoulders at 0.4 - 0.3 - 0.3 = -0.2 in height. Later checks compare a released hand with
    // them.
    leftHanging = left->GetPosition();
    rightHanging = right->GetPosition();
  }
  IKTarget& Target(const std::string& name, IKGoal goal, const Vector3& position) {
    auto& t = world.Create(name).AddComponent<IKTarget>();
    t.goal = goal;
    t.positionWeight = 1.0f;
    t.GetTransform().SetPosition(position);
    return t;
  }
  // Plain pointers in list order, so that a comparison checks the sequence as well as the members.
  std::vector<IKTarget*> Listed() const {
    std::vector<IKTarget*> out;
    for (const auto& t : driver->UpdateList()) out.push_back(t.Get());
    return out;
  }

  TestWorld world;
  Entity* body = nullptr;
  Transform* shoulders[2] = {};
  Transform* left = nullptr;
  Transform* right = nullptr;
  Transform* head = nullptr;
  Animator* animator = nullptr;
  IKHandTarget* driver = nullptr;
  IKTarget* leftTarget = nullptr;
  IKTarget* rightTarget = nullptr;
  IKTarget* otherLeft = nullptr;
  IKTarget* look = nullptr;
  Vector3 leftHanging{0.0f}, rightHanging{0.0f};
};

TEST_F(IKHandTargetTest, TheUpdateListStartsAsTheTargetsAndAddAndRemoveTakeTheFirstOfAGoal) {
  EXPECT_TRUE(animator->IsLayerIKPass(0)) << "switched on at creation";
  EXPECT_EQ(Listed(), (std::vector<IKTarget*>{leftTarget, rightTarget, otherLeft}));
  driver->RemoveIKTarget(IKGoal::LeftHand);
  EXPECT_EQ(Listed(), (std::vector<IKTarget*>{rightTarget, otherLeft}));
  driver->RemoveIKTarget(IKGoal::LeftFoot);  // none listed: nothing happens
  driver->RemoveIKTarget(IKGoal::RightHand);
  // Repeated on purpose: the call before took the only right-hand entry, so this one finds none
  // and must leave otherLeft in place.
  driver->RemoveIKTarget(IKGoal::RightHand);
  EXPECT_EQ(Listed(), (std::vector<IKTarget*>{otherLeft}));
  // The target comes from _IKTargets, not from the update list, and goes to the list's end. That
  // is why leftTarget now follows otherLeft, the reverse of the starting order.
  driver->AdIKTarget(IKGoal::LeftHand);
  EXPECT_EQ(Listed(), (std::vector<IKTarget*>{otherLeft, leftTarget})) << "the first left-hand target of the array";
  try {
    // The array holds no right-foot target, so the call throws. The size check further down shows
    // that the list was not touched before the throw.
    driver->AdIKTarget(IKGoal::RightFoot);
    FAIL() << "no right-foot target";
  } catch (const Failure& f) {
    EXPECT_STREQ(f.what(), "No IK target for the goal RightFoot");
  }
  EXPECT_EQ(Listed().size(), 2u) << "a refused add leaves the list alone";
}

TEST_F(IKHandTargetTest, ListedTargetsReachInOrderAndAHandLeftOutHangs) {
  driver->RemoveIKTarget(IKGoal::LeftHand);  // otherLeft is the left hand's goal now
  world.Frame();
  ExpectNear(left->GetPosition(), otherLeft->GetTransform().GetPosition(), 1e-4f);
  ExpectNear(right->GetPosition(), rightTarget->GetTransform().GetPosition(), 1e-4f);

  // Two targets of one goal: the later in the list writes last and wins.
  driver->AdIKTarget(IKGoal::LeftHand);
  world.Frame();
  ExpectNear(left->GetPosition(), leftTarget->GetTransform().GetPosition(), 1e-4f);

  driver->RemoveIKTarget(IKGoal::RightHand);
  world.Frame();
  // A hand with no listed target returns to the built pose instead of staying where the previous
  // frame's reach left it.
  ExpectNear(right->GetPosition(), rightHanging, 1e-4f);

  // A weight of 0 gives the pose back even while listed.
  leftTarget->positionWeight = 0.0f;
  otherLeft->positionWeight = 0.0f;
  world.Frame();
  ExpectNear(left->GetPosition(), leftHanging, 1e-4f);
}

TEST_F(IKHandTargetTest, TheLookTargetTurnsTheHeadAndADisabledDriverWritesNothing) {
  // The head's own axis that counts as its face. It points along +x at rest, while the look target
  // is straight along +z from the head, so the z part of this axis starts at 0 and grows only if
  // the head turns. A value above 0.5 means more than 30 degrees, which leaves room for a partial
  // turn.
  animator->_headForward = {1, 0, 0};
  driver->_LookTarget = Ref<IKTarget>(look);
  world.Frame();
  EXPECT_GT(head->TransformDirection({1, 0, 0}).z, 0.5f) << "the head turns toward +z";
  // The targets stay listed at full weight and the look target stays set, so only the switched-off
  // driver can explain the head and hand returning to rest.
  driver->SetEnabled(false);
  world.Frame();
  ExpectNear(head->TransformDirection({1, 0, 0}), {1, 0, 0}, 1e-4f);
  ExpectNear(left->GetPosition(), leftHanging, 1e-4f);
}

// The grip is where the cable from `held` to `toward` crosses a sphere of radius 0.5 around the
// shoulder. In the second case the cable passes 0.3 beside the shoulder, so the grip lies
// sqrt(0.25 - 0.09) = 0.4 along it. A cable that ends inside the sphere is gripped at its far end,
// one that starts outside and leads away at its start, and one of zero length at its single point.
TEST(HandReachTest, TheGripIsOnTheCableAtTheReachFromTheShoulder) {
  const Vector3 shoulder{0, 0, 0};
  struct Case {
    const char* name;
    Vector3 held, toward;
    Vector3 grip;
  } cases[] = {
      {"from the shoulder along the cable", {0, 0, 0}, {0, 10, 0}, {0, 0.5f, 0}},
      {"from beside the shoulder", {0, 0, 0.3f}, {0, 10, 0.3f}, {0, 0.4f, 0.3f}},
      {"the cable ends nearer than the reach", {0, 0, 0}, {0, 0.2f, 0}, {0, 0.2f, 0}},
      {"the cable leaves beyond the reach, away", {0, 2, 0}, {0, 4, 0}, {0, 2, 0}},
      {"no cable length", {0, 0.1f, 0}, {0, 0.1f, 0}, {0, 0.1f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectNear(HandReach::GripPoint(c.held, c.toward, shoulder, 0.5f), c.grip, 1e-5f);
  }
}

/// The shipped rig in the sandbox, played by the sandbox's script.
class BodyOnTheCablesTest : public ::testing::Test {
 protected:
  BodyOnTheCablesTest() {
    Engine& engine = world.GetEngine();
    engine.GetInput().SetScreenSize({540, 960});
    PhysicsWorld::Of(engine);
    engine.AddModule<CameraBrain>();
    // A failed load throws here, so a test stops in its setup instead of running on an empty
    // scene.
    if (!SceneFile::Load(world.ActiveScene(), "Sandbox")) throw std::runtime_error("no Sandbox scene");
  }
  Transform& Named(const std::string& path) {
    Entity* e = InputScript::FindEntity(path, world.GetEngine());
    if (!e) throw std::runtime_error("the rig has no " + path);
    return e->GetTransform();
  }
  TestWorld world;
};

/// Distance from `p` to the segment from `a` to `b`.
float DistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  // The projection of `p` on the line, as a fraction of the segment's length, clamped so that
  // points past an end measure to that end. The two ends must differ, since the squared length is
  // the divisor.
  const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::distance(p, a + ab * t);
}

// Each frame sorts each arm into one of two states: holding at full weight, or let go at zero
// weight. Frames with a weight in between are blends of the two poses, to which neither set of
// expectations applies, so they are passed over.
TEST_F(BodyOnTheCablesTest, WhileSwingingEachHandHoldsItsCableWhereTheDrawnCableStartsAndHangsWhenLetGo) {
  Engine& engine = world.GetEngine();
  auto& script = engine.AddModule<InputScript>(InputScript::Load(InputScript::PathOf("SandboxRun")));
  // `hand` and `shoulder` are joints of the body's arm, while `cableHand` is the separate entity
  // that carries the hook, the drawn line and the HandReach. The counters record how many frames
  // each state was checked in.
  struct Arm {
    const char* hand;
    const char* shoulder;
    const char* cableHand;
    int held = 0, hanging = 0;
    Vector3 hangingAt{0.0f};
  } arms[] = {{"PlayerRig/Agent/ShoulderL/ElbowL/HandL", "PlayerRig/Agent/ShoulderL", "PlayerRig/Agent/LeftHand"},
              {"PlayerRig/Agent/ShoulderR/ElbowR/HandR", "PlayerRig/Agent/ShoulderR", "PlayerRig/Agent/RightHand"}};
  Transform& body = Named("PlayerRig/Agent");
  world.Frame();
  // Stored in the body's own space, because the body moves and turns during the run and a world
  // position would soon be useless. It is taken after a single frame, ahead of the swinging.
  for (Arm& arm : arms) arm.hangingAt = body.InverseTransformPoint(Named(arm.hand).GetPosition());
  // The cap ends the run even if the script stalls; the IsDone check after the loop then tells a
  // stall from a finished script.
  for (int frame = 1; frame < 600 && !script.IsDone(); ++frame) {
    world.Frame();
    for (Arm& arm : arms) {
      SCOPED_TRACE(arm.hand);
      Entity& cableHand = Named(arm.cableHand).GetEntity();
      const auto* reach = cableHand.GetComponent<HandReach>();
      const auto* line = cableHand.GetComponent<LineRenderer>();
      const MyHook* hook = cableHand.GetComponent<MyHook>();
      ASSERT_TRUE(reach && line && hook && reach->_target);
      const Vector3 hand = Named(arm.hand).GetPosition();
      const Vector3 shoulder = Named(arm.shoulder).GetPosition();
      if (reach->IsHolding() && reach->_target->positionWeight >= 1.0f) {
        ++arm.held;
        ASSERT_FALSE(line->Positions().empty()) << "frame " << frame;
        // The drawn cable leaves the hand, and the hand sits on the cable that pulls the body.
        EXPECT_LT(glm::distance(line->Positions().back(), hand), 1e-3f) << "frame " << frame;
        const Vector3 grip = cableHand.GetTransform().GetPosition();
        Vector3 anchor{0.0f};
        Rigidbody* held = nullptr;
        // The attachment of link 0 gives the cable's far end, so the segment from the grip to it
        // is the line the hand must lie on. `held` is filled in by the call but not needed here.
        ASSERT_TRUE(hook->_cable->GetLink(0).body->GetAttachment(held, anchor));
        EXPECT_LT(DistanceToSegment(hand, grip, anchor), 0.02f) << "frame " << frame;
        // The arm reaches out along the cable, and no further than a prop reeled in close.
        const float toFar = glm::distance(shoulder, anchor);
        // Well beyond the reach, the hand must sit at the reach itself. Nearer than that, the
        // cable may end before the arm is stretched, so only an upper limit holds. With a reach of
        // 0.5, an end 2 away wants the hand at 0.5, and an end 0.4 away allows at most 0.42.
        if (toFar > reach->_reach + 0.3f)
          EXPECT_NEAR(glm::distance(hand, shoulder), reach->_reach, 0.02f) << "frame " << frame;
        else EXPECT_LE(glm::distance(hand, shoulder), toFar + 0.02f) << "frame " << frame;
      } else if (!reach->IsHolding() && reach->_target->positionWeight <= 0.0f) {
        // The arm hangs as it was built, whichever way the tumbling body is turned.
        ++arm.hanging;
        ExpectNear(body.InverseTransformPoint(hand), arm.hangingAt, 1e-3f);
      }
    }
  }
  EXPECT_TRUE(script.IsDone());
  // Without these counts the test would pass even if no arm ever entered a state, since the checks
  // in the loop would simply not run.
  for (const Arm& arm : arms) {
    EXPECT_GT(arm.held, 60) << arm.hand << " held its cable for a second at least";
    EXPECT_GT(arm.hanging, 10) << arm.hand << " hung free for a while";
  }
}

}  // namespace
}  // namespace pelorin::testing

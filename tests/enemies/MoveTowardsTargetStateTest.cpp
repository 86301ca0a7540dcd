/*
 * Checks the chasing state both alone, by calling OnEnter, Tick and OnExit directly, and inside a
 * state machine that leaves it when the target is near. Entry looks up a target and picks a run
 * speed from a range; a tick turns the unit about the vertical and gives it a velocity along its
 * heading; exit stops it. The unit is moved through a rigidbody or a character controller. Where a
 * test needs one known speed, it passes a range whose two ends are equal.
 */
#include "enemies/MoveTowardsTargetState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "enemies/AIBase.h"
#include "enemies/GeneralAISettings.h"
#include "enemies/LambdaState.h"
#include "engine/core/Failure.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// Distance at which the hunter changes from chasing to standing. At its speed of 3 a frame covers
// about 0.05, so it cannot jump over this zone between two checks.
constexpr float kReach = 0.6f;

/// Runs at its target until it is within reach, then stands.
class HunterAI : public AIBase {
 public:
  // Read through `this` at each lookup, so a test may set it after the component has been added.
  Transform* target = nullptr;
  // Both states are kept here as well as in the machine, so a test can compare the current state
  // with them by address.
  std::shared_ptr<MoveTowardsTargetState> chase;
  std::shared_ptr<LambdaState> stand;

 protected:
  void InitStateMachine() override {
    _fsm = std::make_unique<game::StateMachine>(0.0f);
    chase = std::make_shared<MoveTowardsTargetState>(
        GetTransform(), Get<Rigidbody>(), [this] { return target; }, Vector2(3.0f, 3.0f), 1);
    stand = std::make_shared<LambdaState>(nullptr, "Stand");
    // The target is tested for null before its distance is measured. There is no transition back,
    // so a hunter that has arrived stays in Stand even if its target moves off.
    At(chase, stand,
       [this] { return target && glm::length(target->GetPosition() - GetTransform().GetPosition()) < kReach; });
    _fsm->SetState(chase);
  }
};

class MoveTowardsTargetStateTest : public ::testing::Test {
 protected:
  // Without gravity, units that have no floor under them stay at their height and only the state's
  // own velocity moves them.
  MoveTowardsTargetStateTest() {
    PhysicsWorld::Of(world.engine);
    Physics::SetGravity({0, 0, 0});
  }
  // Drops the shared settings so that the next test does not inherit them.
  ~MoveTowardsTargetStateTest() override { GeneralAISettings::Forget(); }

  Entity& Body(const std::string& name, Vector3 position) {
    Entity& e = world.Create(name);
    e.GetTransform().SetPosition(position);
    e.AddComponent<SphereCollider>().SetRadius(0.3f);
    e.AddComponent<Rigidbody>();
    return e;
  }
  // Has no collider, so a unit can come as near as it likes without being pushed off.
  Entity& Marker(const std::string& name, Vector3 position) {
    Entity& e = world.Create(name);
    e.GetTransform().SetPosition(position);
    return e;
  }

  TestWorld world;
};

TEST_F(MoveTowardsTargetStateTest, EntryTakesATargetAndARunSpeedFromTheRange) {
  Entity& unit = Body("Unit", {0, 0, 0});
  Entity& target = Marker("Target", {0, 0, 5});
  int lookups = 0;
  MoveTowardsTargetState state(
      unit.GetTransform(), unit.GetComponent<Rigidbody>(),
      [&]() -> Transform* {
        ++lookups;
        return &target.GetTransform();
      },
      Vector2(2.0f, 3.0f), 1);
  // Many entries are made because one speed drawn from the range would prove little; both ends are
  // allowed. No tick is run, so target and speed must come from the entry itself.
  for (int i = 0; i < 20; ++i) {
    state.OnEnter();
    EXPECT_GE(state.RunSpeed(), 2.0f);
    EXPECT_LE(state.RunSpeed(), 3.0f);
  }
  EXPECT_EQ(state.Target(), &target.GetTransform());
  EXPECT_EQ(lookups, 20) << "every entry looks again";
}

TEST_F(MoveTowardsTargetStateTest, RunsTowardsOrAwayFromTheTargetTurningOnlyAboutTheVertical) {
  for (int direction : {1, -1}) {
    // Each direction gets a world of its own, so the heading and speed of the first run cannot
    // leak into the second.
    TestWorld w;
    PhysicsWorld::Of(w.engine);
    Physics::SetGravity({0, 0, 0});
    Entity& unit = w.Create("Unit");
    unit.AddComponent<SphereCollider>().SetRadius(0.3f);
    auto& rb = unit.AddComponent<Rigidbody>();
    Entity& target = w.Create("Target");
    target.GetTransform().SetPosition({0, 4, 3});  // above and ahead: the climb is ignored
    MoveTowardsTargetState state(
        unit.GetTransform(), &rb, [&] { return &target.GetTransform(); }, Vector2(2.0f, 2.0f), direction);
    state.OnEnter();
    state.Tick();
    const Vector3 forward = unit.GetTransform().Forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f) << direction;
    // The target lies at (0, 4, 3). With the height dropped, the heading is (0, 0, 1) when running
    // towards it and (0, 0, -1) when running away, and the velocity is twice that: the unit turns
    // its back and does not run backwards.
    EXPECT_NEAR(forward.z, static_cast<float>(direction), 1e-5f) << direction;
    EXPECT_NEAR(glm::length(state.Velocity() - forward * 2.0f), 0.0f, 1e-4f) << direction;
    state.OnExit();
    EXPECT_EQ(rb.GetVelocity(), Vector3(0.0f)) << "leaving the state stops the unit";
  }
}

TEST_F(MoveTowardsTargetStateTest, AHunterReachesItsTargetAndStops) {
  Entity& unit = Body("Unit", {0, 0, 0});
  auto& ai = unit.AddComponent<HunterAI>();
  ai.target = &Marker("Target", {0, 0, 6}).GetTransform();
  // After one second at speed 3 about 3 of the 6 units are covered, so the hunter is still well
  // out of reach and at full speed.
  world.RunFor(1.0);
  EXPECT_EQ(ai.Fsm()->CurrentState(), ai.chase.get());
  EXPECT_NEAR(glm::length(unit.GetComponent<Rigidbody>()->GetVelocity()), 3.0f, 1e-3f);

  // Coming within 0.6 takes 5.4 units, about 1.8 s. Three seconds have passed in all by now, so
  // the change to Stand must have happened.
  world.RunFor(2.0);
  EXPECT_EQ(ai.Fsm()->CurrentState(), ai.stand.get());
  EXPECT_LT(glm::length(unit.GetTransform().GetPosition() - ai.target->GetPosition()), kReach);
  EXPECT_EQ(unit.GetComponent<Rigidbody>()->GetVelocity(), Vector3(0.0f));
  const Vector3 stopped = unit.GetTransform().GetPosition();
  world.RunFor(0.5);
  EXPECT_NEAR(glm::length(unit.GetTransform().GetPosition() - stopped), 0.0f, 1e-4f) << "it stays where it stopped";
}

TEST_F(MoveTowardsTargetStateTest, FacingItsOwnPositionFailsAndLeavesTheMachineInTheState) {
  Entity& unit = Body("Unit", {0, 0, 0});
  // Sits straight above the unit, so like the unit itself it leaves no horizontal direction to
  // face.
  Entity& twin = Marker("Twin", {0, 0.005f, 0});
  for (Transform* target : {&unit.GetTransform(), &twin.GetTransform()}) {
    auto state = std::make_shared<MoveTowardsTargetState>(
        unit.GetTransform(), unit.GetComponent<Rigidbody>(), [target] { return target; }, Vector2(1.0f, 1.0f), 1);
    StateMachine fsm(0.0f);
    fsm.SetState(state);
    try {
      fsm.Tick();
      // Reached only if the tick did not throw, so a missing failure is reported and not passed
      // over.
      ADD_FAILURE() << "no failure for " << target->GetEntity().GetName();
    } catch (const Failure& failure) {
      EXPECT_STREQ(failure.what(), MoveTowardsTargetState::kFaceToYourself);
    }
    // The exception passes out through the machine's Tick, and the machine must still name the
    // same state afterwards. The unit has been given no velocity.
    EXPECT_EQ(fsm.CurrentState(), state.get());
    EXPECT_EQ(unit.GetComponent<Rigidbody>()->GetVelocity(), Vector3(0.0f));
  }
}

TEST_F(MoveTowardsTargetStateTest, ALostTargetIsLookedUpAgainOnTheNextTick) {
  Entity& unit = Body("Unit", {0, 0, 0});
  Entity* first = &Marker("First", {0, 0, 5});
  Entity& second = Marker("Second", {0, 0, -5});
  // The lookup captures this variable by reference, so assigning to it later changes what the
  // state finds.
  Transform* next = &first->GetTransform();
  MoveTowardsTargetState state(
      unit.GetTransform(), unit.GetComponent<Rigidbody>(), [&] { return next; }, Vector2(1.0f, 1.0f), 1);
  state.OnEnter();
  // The target goes at once, while the state still holds it. `next` has to be cleared before the
  // tick, or the lookup would hand back a pointer to the destroyed transform.
  world.engine.DestroyNow(*first);
  next = nullptr;
  state.Tick();
  EXPECT_EQ(state.Target(), nullptr);
  EXPECT_EQ(state.Velocity(), Vector3(0.0f)) << "no target: it does nothing";

  next = &second.GetTransform();
  // A tick is enough to pick up the new target, with no second entry. It lies at z = -5, hence the
  // velocity of -1 along z.
  state.Tick();
  EXPECT_EQ(state.Target(), &second.GetTransform());
  EXPECT_NEAR(state.Velocity().z, -1.0f, 1e-4f);
}

TEST_F(MoveTowardsTargetStateTest, WithACharacterControllerItWalksTheGroundAndFalls) {
  // Replaces the zero gravity set by the fixture, since this test needs a fall.
  Physics::SetGravity({0, -9.81f, 0});
  Entity& ground = world.Create("Ground");
  // Puts the top of the ground at y = 0, so the walker starts 3 units above it.
  ground.GetTransform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>().SetSize({50, 1, 50});
  Entity& unit = world.Create("Walker");
  unit.GetTransform().SetPosition({0, 3, 0});
  auto& cc = unit.AddComponent<CharacterController>();
  Entity& target = Marker("Target", {0, 0, 20});
  MoveTowardsTargetState state(
      unit.GetTransform(), &cc, [&] { return &target.GetTransform(); }, Vector2(2.0f, 2.0f), 1, "Walk");
  EXPECT_EQ(state.Commentary(), "Walk");
  state.OnEnter();
  // Ninety frames are about 1.5 s. A free fall from 3 units takes about 0.8 s, so there is time to
  // land, and at speed 2 the unit walks about 3 units, of which at least 2.5 are asked for. The
  // target at z = 20 stays out of reach.
  for (int i = 0; i < 90; ++i) {
    world.Frame();
    state.Tick();
  }
  EXPECT_TRUE(cc.IsGrounded()) << "it fell to the ground while walking";
  EXPECT_NEAR(state.Velocity().z, 2.0f, 1e-3f) << "the controller's velocity";
  EXPECT_GT(unit.GetTransform().GetPosition().z, 2.5f);
  state.OnExit();
  // Leaving the state must also stop a unit that is moved by a controller.
  EXPECT_NEAR(state.Velocity().z, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Runs a puppet built in code through its states: pinned to the animated pose, knocked limp by a
 * hit, getting up and pinned again. The fixture's constructor builds ground, targets, bodies,
 * joints and muscles, and records each reported state change in `states`. The tests let physics
 * run, disturb the puppet with Hit or a direct call, and compare the whole recorded sequence, so a
 * missing or an extra change fails as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/puppet/Puppet.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

/// A three-part ragdoll (hips, torso, head on ball joints) standing on the ground, its puppet following
/// an animated skeleton of three targets.
class PuppetTest : public ::testing::Test {
 protected:
  // The physics module is added in the initialiser list because the colliders and bodies made
  // below need it, and because a reference member must be bound there. `world` is declared before
  // `physics` and is therefore ready by then.
  PuppetTest() : physics(world.engine.AddModule<PhysicsWorld>(PhysicsLayers())) {
    Entity& ground = world.Create("ground");
    ground.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
    ground.AddComponent<BoxCollider>().SetSize(Vector3(40, 1, 40));

    Entity& animated = world.Create("animated");
    Entity& root = world.Create("puppet");
    puppet = &root.AddComponent<Puppet>();
    puppet->getUpDelay = 1.0f;
    puppet->getUpDuration = 0.5f;
    puppet->SetAnimatedRoot(&animated.GetTransform());
    Rigidbody* previous = nullptr;
    const float heights[] = {1.0f, 1.6f, 2.2f};
    const char* names[] = {"hips", "torso", "head"};
    for (int i = 0; i < 3; ++i) {
      Entity& target = world.Create(std::string(names[i]) + " target", animated);
      target.GetTransform().SetLocalPosition(Vector3(0, heights[i], 0));
      Entity& part = world.Create(names[i]);
      part.GetTransform().SetPosition(Vector3(0, heights[i], 0));
      part.AddComponent<BoxCollider>().SetSize(Vector3(0.4f, 0.5f, 0.3f));
      auto& body = part.AddComponent<Rigidbody>();
      body.SetMass(5.0f);
      if (previous) {
        auto& joint = part.AddComponent<BallJoint>();
        // Parts stand 0.6 apart, so the anchor lies halfway: 1.6 - 0.3 = 1.3 for the torso, which
        // is also 0.3 above the hips at 1.0. The boxes are 0.5 high, which leaves a gap of 0.1
        // between them.
        joint.SetAnchor(Vector3(0, -0.3f, 0));
        joint.SetConnectedBody(previous);
      }
      puppet->AddMuscle(body, target.GetTransform());
      previous = &body;
      parts.push_back(&part);
    }
    // The first Puppet state is reported after this point, which is why the expected sequences
    // start with it.
    puppet->OnStateChanged.Add([this](PuppetState s) { states.push_back(s); });
  }

  /// A heavy ball flung at the torso from the side.
  void Hit(float speed) {
    Entity& ball = world.Create("ball");
    ball.GetTransform().SetPosition(Vector3(-2, 1.6f, 0));
    ball.AddComponent<SphereCollider>().SetRadius(0.2f);
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetMass(10.0f);
    body.SetUseGravity(false);
    body.SetVelocity(Vector3(speed, 0, 0));
  }
  void RunSeconds(float seconds) {
    // The cast drops a started step, so a run can be up to one fixed step shorter than asked.
    world.Frames(static_cast<int>(seconds / Time::kFixedDeltaTime), Time::kFixedDeltaTime);
  }

  TestWorld world;
  PhysicsWorld& physics;
  Puppet* puppet = nullptr;
  std::vector<Entity*> parts;
  std::vector<PuppetState> states;
};

using States = std::vector<PuppetState>;

TEST_F(PuppetTest, StandsOnItsAnimatedPoseAndFollowsTheRoot) {
  RunSeconds(1.0f);
  EXPECT_EQ(states, (States{PuppetState::Puppet}));
  EXPECT_NEAR(parts[2]->GetTransform().GetPosition().y, 2.2f, 0.02f) << "a pinned head does not sag";
  puppet->GetAnimatedRoot()->SetPosition(Vector3(0, 0, 1));
  RunSeconds(0.2f);
  EXPECT_NEAR(parts[0]->GetTransform().GetPosition().z, 1.0f, 0.02f);
}

TEST_F(PuppetTest, HardHitUnpinsThenItGetsUpBackToPuppet) {
  RunSeconds(0.2f);
  Hit(20.0f);
  // Half a second is less than the getUpDelay of 1 s, so the puppet must still be down here.
  RunSeconds(0.5f);
  EXPECT_EQ(states, (States{PuppetState::Puppet, PuppetState::Unpinned}));
  RunSeconds(8.0f);
  EXPECT_EQ(states, (States{PuppetState::Puppet, PuppetState::Unpinned, PuppetState::GetUp, PuppetState::Puppet}));
  EXPECT_EQ(puppet->GetState(), PuppetState::Puppet);
  RunSeconds(0.5f);
  EXPECT_NEAR(parts[2]->GetTransform().GetPosition().y, 2.2f, 0.05f) << "stands again";
}

TEST_F(PuppetTest, SoftTouchDoesNotUnpin) {
  RunSeconds(0.2f);
  Hit(0.5f);
  // At speed 0.5 the ball needs about 3.2 s for the 1.6 to the torso. A shorter run would pass
  // without any contact.
  RunSeconds(4.0f);
  EXPECT_EQ(states, (States{PuppetState::Puppet}));
}

TEST_F(PuppetTest, NoGettingUpWhenForbidden) {
  RunSeconds(0.2f);
  puppet->SetCanGetUp(false);
  Hit(20.0f);
  RunSeconds(10.0f);
  EXPECT_EQ(states, (States{PuppetState::Puppet, PuppetState::Unpinned}));
  EXPECT_LT(parts[2]->GetTransform().GetPosition().y, 1.0f) << "lies on the ground";
  // Allowed again later, it gets up after lying still for the delay.
  puppet->SetCanGetUp(true);
  // The delay of 1 s and the getting up of 0.5 s fit into this run with time to spare.
  RunSeconds(3.0f);
  EXPECT_EQ(states.back(), PuppetState::Puppet);
}

TEST_F(PuppetTest, StateChangesByCallAreReportedOnce) {
  RunSeconds(0.1f);
  puppet->SetState(PuppetState::Unpinned);
  // Setting the state it already has must not add a second entry.
  puppet->SetState(PuppetState::Unpinned);
  EXPECT_EQ(states, (States{PuppetState::Puppet, PuppetState::Unpinned}));
  // Getting up is forbidden so that nothing lifts the head again before its height is checked.
  puppet->SetCanGetUp(false);
  RunSeconds(1.0f);
  EXPECT_LT(parts[2]->GetTransform().GetPosition().y, 2.0f) << "limp: the head falls";
}

}  // namespace
}  // namespace pelorin::testing

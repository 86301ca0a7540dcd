/*
 * Calls the trigger handler directly with the agent's collider or the rock's, without moving
 * anything through the physics, and checks which of them switches the target.
 */
#include "level/SetActivityOnPlayerEnter.h"

#include <gtest/gtest.h>

#include "PlayerScene.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using SetActivityOnPlayerEnterTest = AgentAndRockScene;

TEST_F(SetActivityOnPlayerEnterTest, SwitchesItsTargetOnEveryPlayerEntry) {
  Entity& target = world.Create("Lamp");
  auto& off = world.Create("Off").AddComponent<SetActivityOnPlayerEnter>();
  off._target = &target;
  off._activityStateOnPlayerEnter = false;
  auto& on = world.Create("On").AddComponent<SetActivityOnPlayerEnter>();
  on._target = &target;
  on._activityStateOnPlayerEnter = true;

  // The rock carries no player mark, so the lamp has to stay on.
  off.OnTriggerEnter(*rock->GetComponent<SphereCollider>());
  EXPECT_TRUE(target.IsActiveSelf());
  off.OnTriggerEnter(AgentCollider());
  EXPECT_FALSE(target.IsActiveSelf());
  on.OnTriggerEnter(AgentCollider());
  EXPECT_TRUE(target.IsActiveSelf());
  // The same component fires a second time: it is not used up by its first entry.
  off.OnTriggerEnter(AgentCollider());
  EXPECT_FALSE(target.IsActiveSelf());
}

TEST_F(SetActivityOnPlayerEnterTest, WithoutATargetSaysSoAndGoesOn) {
  auto& toggle = world.Create("Toggle").AddComponent<SetActivityOnPlayerEnter>();
  // No target was set, so the entry ends in an error message and not in a crash.
  toggle.OnTriggerEnter(AgentCollider());
  EXPECT_TRUE(world.Logged(LogLevel::Error, "SetActivityOnPlayerEnter on Toggle has no _target to switch"));
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Checks that the action runs for the player and for no other body, once or on each entry as set,
 * first by calling OnTriggerEnter by hand and then by flying the agent through a real trigger.
 */
#include "level/DoActionOnPlayerEnter.h"

#include <gtest/gtest.h>

#include "PlayerScene.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using DoActionOnPlayerEnterTest = AgentAndRockScene;

TEST_F(DoActionOnPlayerEnterTest, TheActionRunsOnTheFirstEntryOrOnEveryOne) {
  for (const bool once : {true, false}) {
    SCOPED_TRACE(once ? "once" : "every time");
    auto& door = world.Create("Door").AddComponent<DoActionOnPlayerEnter>();
    door._once = once;
    int runs = 0;
    door._action.AddListener([&] { ++runs; });
    // The rock goes first, so the once-only case also shows that a foreign body does not use up
    // the single run.
    door.OnTriggerEnter(*rock->GetComponent<SphereCollider>());
    EXPECT_EQ(runs, 0) << "only the player counts";
    for (int i = 0; i < 3; ++i) door.OnTriggerEnter(AgentCollider());
    EXPECT_EQ(runs, once ? 1 : 3);
    // With _once set the counter stops at 1 although the player entered three times.
    EXPECT_EQ(door.PlayerEntersCount(), once ? 1 : 3);
  }
}

TEST_F(DoActionOnPlayerEnterTest, ThePlayerFlyingThroughTheTriggerRunsTheAction) {
  Entity& zone = Fixture("Zone", {0, 5, 3}, Vector3(2), true);
  auto& door = zone.AddComponent<DoActionOnPlayerEnter>();
  int runs = 0;
  door._action.AddListener([&] { ++runs; });
  zone.SetActive(true);
  agent->GetComponent<Rigidbody>()->SetVelocity({0, 0, 6});
  world.RunFor(1.5);
  EXPECT_GT(agent->GetTransform().GetPosition().z, 5.0f) << "the agent went through";
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Checks the pull that draws an object to the player, frame by frame. The pull begins either by
 * StartMagnetize or by the player's collider passed to OnTriggerEnter. From then on each frame
 * enlarges the step and moves the object by it, until it rests on the player and follows it.
 */
#include "level/MagnetizeToPlayer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PlayerScene.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// An object 10 units ahead of a resting agent, with the default pull.
class MagnetizeToPlayerTest : public PlayerScene {
 protected:
  // The agent is at the origin and the gem straight ahead, so the whole pull runs along z and Z()
  // alone tracks it.
  MagnetizeToPlayerTest() {
    agent = &Agent({0, 0, 0});
    Entity& e = world.Create("Gem");
    e.GetTransform().SetPosition({0, 0, 10});
    e.AddComponent<SphereCollider>().SetRadius(0.2f);
    magnet = &e.AddComponent<MagnetizeToPlayer>();
    world.Frame();
  }
  float Z() const { return magnet->GetTransform().GetPosition().z; }

  Entity* agent = nullptr;
  MagnetizeToPlayer* magnet = nullptr;
};

TEST_F(MagnetizeToPlayerTest, StaysUntilStartedThenStepsTowardsThePlayerGrowingEachFrame) {
  world.Frames(10);
  EXPECT_FLOAT_EQ(Z(), 10.0f);
  EXPECT_FALSE(magnet->IsMagnetizing());

  magnet->StartMagnetize();
  float step = 0.1f;
  float expected = 10.0f;
  for (int i = 0; i < 5; ++i) {
    // The step grows before it is used: the first frame moves 0.101, to 9.899, and the second
    // 0.10201, to about 9.797.
    step *= 1.01f;
    expected -= step;
    world.Frame();
    EXPECT_NEAR(Z(), expected, 1e-4f) << "frame " << i;
    EXPECT_NEAR(magnet->MagnetForce().z, -step, 1e-5f);
  }
  // The step is per frame, whatever the frame's length.
  const float before = Z();
  world.Frame(0.1f);
  EXPECT_NEAR(before - Z(), step * 1.01f, 1e-4f);
}

TEST_F(MagnetizeToPlayerTest, OnlyThePlayerEnteringItsTriggerStartsThePull) {
  Entity& rock = world.Create("Rock");
  auto& rockCollider = rock.AddComponent<SphereCollider>();
  // The callback is called directly, so no physical overlap is needed.
  magnet->OnTriggerEnter(rockCollider);
  world.Frame();
  EXPECT_FALSE(magnet->IsMagnetizing());
  magnet->OnTriggerEnter(*agent->GetComponent<SphereCollider>());
  world.Frame();
  EXPECT_TRUE(magnet->IsMagnetizing());
  EXPECT_LT(Z(), 10.0f);
}

TEST_F(MagnetizeToPlayerTest, ComesToRestOnThePlayerAndFollowsIt) {
  magnet->magnetStartForce = 0.5f;
  magnet->magnetForceIncrease = 1.5f;
  magnet->StartMagnetize();
  world.Frames(40);  // the step has long outgrown the distance
  const Vector3 at = magnet->GetTransform().GetPosition();
  // With these values the steps are 0.75, 1.125 and so on, and the sixth would pass the player.
  // After that the distance is zero, where a direction computed by division would turn into NaN.
  ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
  EXPECT_NEAR(glm::length(at - agent->GetTransform().GetPosition()), 0.0f, 1e-4f);
  agent->GetTransform().SetPosition({0, 3, 0});
  world.Frame();
  EXPECT_NEAR(glm::length(magnet->GetTransform().GetPosition() - Vector3(0, 3, 0)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace pelorin::testing

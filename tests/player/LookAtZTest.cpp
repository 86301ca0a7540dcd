/*
 * Checks a marker that pops its web child from a start scale to an end scale and turns itself
 * toward a target. The fixture sets a linear half-second tween from 0.2 to 1.2; the tests play it,
 * let simulated time pass and read the web's x scale back. The turning test calls the update
 * directly and so runs no frames.
 */
#include "player/LookAtZ.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

using pelorin::engine::Vector3;

class LookAtZTest : public ::testing::Test {
 protected:
  LookAtZTest() {
    Entity& e = world.Create("Marker");
    marker = &e.AddComponent<LookAtZ>();
    web = &world.Create("Web", e);
    marker->_scaleWeb = Ref<Entity>(web);
    marker->_scaleFrom = 0.2f;
    marker->_scaleTo = 1.2f;
    marker->_duration = 0.5f;
    marker->_ease = Ease::Linear;
  }
  float Scale() const { return web->GetTransform().GetLocalScale().x; }

  pelorin::testing::TestWorld world;
  LookAtZ* marker = nullptr;
  Entity* web = nullptr;
};

TEST_F(LookAtZTest, PlayAnimationPopsTheWebFromItsStartScale) {
  marker->PlayAnimation();
  EXPECT_FLOAT_EQ(Scale(), 0.2f);
  world.RunFor(0.25);
  // Half of the 0.5 seconds has passed, so the linear scale is 0.2 + 0.5 * 1.0 = 0.7.
  EXPECT_NEAR(Scale(), 0.7f, 0.05f);
  EXPECT_EQ(web->GetTransform().GetLocalScale(), Vector3(Scale()));
  world.RunFor(0.3);
  EXPECT_FLOAT_EQ(Scale(), 1.2f);
}

TEST_F(LookAtZTest, PlayingAgainRestartsAndKillsTheLastTween) {
  marker->PlayAnimation();
  world.RunFor(0.25);
  // Kept from before the second play, so the replaced tween can still be asked whether it is
  // active.
  const TweenRef first = marker->LastTween();
  marker->PlayAnimation();
  EXPECT_FALSE(first->IsActive());
  EXPECT_FLOAT_EQ(Scale(), 0.2f);
  world.RunFor(0.25);
  EXPECT_NEAR(Scale(), 0.7f, 0.05f);
}

TEST_F(LookAtZTest, UpdateLookAtTurnsTheMarkerTowardItsTargetWithItsUpAxis) {
  Entity& target = world.Create("Hand");
  target.GetTransform().SetPosition({0, 0, -4});
  marker->_target = Ref<Transform>(&target.GetTransform());
  marker->_axis = {1, 0, 0};
  marker->GetTransform().SetPosition({0, 0, 4});
  marker->UpdateLookAt();
  const Transform& t = marker->GetTransform();
  EXPECT_NEAR(t.Forward().z, -1.0f, 1e-4f);
  EXPECT_NEAR(t.Up().x, 1.0f, 1e-4f);
  // Without a target it stays as it is.
  marker->_target.Reset();
  // Identity faces +z, the opposite of the result above, so a turn that still happened would show.
  marker->GetTransform().SetRotation(IdentityRotation());
  marker->UpdateLookAt();
  EXPECT_NEAR(t.Forward().z, 1.0f, 1e-4f);
}

}  // namespace

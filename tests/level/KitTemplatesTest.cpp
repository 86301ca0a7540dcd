// The shipped templates built from the small behaviour components play as designed.
#include <gtest/gtest.h>

#include "KitScene.h"
#include "LevelObjectScene.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "level/Rotator.h"
#include "level/Spikes.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using KitTemplatesTest = LevelObjectScene;

// The body must turn in place: the last two checks keep the forward vector free of x and the body
// at z = 0, so the spin neither tilts the bar nor carries it along.
TEST_F(KitTemplatesTest, TheBladeSpinsItsKinematicBodyAboutTheLevelsCrossAxis) {
  Entity& blade = Instantiate("SpinningBlade", {0, 3, 0}, IdentityRotation());
  ASSERT_NE(blade.GetComponent<Spikes>(), nullptr);
  world.Frames(2, 0.02f);
  const Quaternion before = blade.GetTransform().GetRotation();
  world.Frames(25, 0.02f);
  const Quaternion after = blade.GetTransform().GetRotation();
  const float turned = DegreesBetween(before, after);
  // Twenty-five frames of 0.02 s are half a second, so speeds of 80 to 130 degrees a second give
  // 40 to 65 degrees. The 3 degrees of slack on either side cover one tick more or less, which is
  // 2.6 degrees at the top speed.
  EXPECT_GT(turned, 80.0f * 0.5f - 3.0f);
  EXPECT_LT(turned, 130.0f * 0.5f + 3.0f);
  // About x only: the bar's long side stays in the y-z play plane.
  EXPECT_NEAR(blade.GetTransform().Forward().x, 0.0f, 1e-4f);
  EXPECT_NEAR(blade.GetTransform().GetPosition().z, 0.0f, 1e-4f);
}

TEST_F(KitTemplatesTest, CoinsSpinAtDifferentPhases) {
  Entity& a = Instantiate("SpinningCoin", {0, 2, 0}, IdentityRotation());
  Entity& b = Instantiate("SpinningCoin", {0, 2, 2}, IdentityRotation());
  world.Frame();
  Transform& spinA = *a.GetTransform().FindChild("Spin");
  Transform& spinB = *b.GetTransform().FindChild("Spin");
  const Quaternion start = spinA.GetRotation();
  world.Frames(20);
  EXPECT_GT(DegreesBetween(start, spinA.GetRotation()), 40.0f) << "a third of a second at 180..260 degrees a second";
  // Both coins are read after the same number of frames, so a difference here comes from their own
  // phase or speed and not from the time of reading.
  EXPECT_GT(DegreesBetween(spinA.GetRotation(), spinB.GetRotation()), 1.0f);
  EXPECT_NEAR(spinA.Up().y, 1.0f, 1e-4f) << "about the upright axis";
}

TEST_F(KitTemplatesTest, CloudsDriftAlongTheLevel) {
  Entity& cloud = Instantiate("DriftingCloud", {12, 8, 0}, IdentityRotation());
  world.Frame();
  // The drift is measured from the position read after the first frame, not from z = 0, because
  // the template may already have shifted the cloud along z.
  const Vector3 start = cloud.GetTransform().GetPosition();
  EXPECT_NEAR(start.x, 12.0f, 1e-4f) << "the shift keeps to the plane behind the level";
  world.RunFor(1.0);
  EXPECT_NEAR(cloud.GetTransform().GetPosition().z - start.z, 0.4f, 0.02f);
  const Color tint =
      cloud.GetTransform().FindChild("Puff")->GetEntity().GetComponent<MeshRenderer>()->GetMaterial().GetColor();
  EXPECT_GT(tint.b, 0.9f) << "one of the whites";
}

}  // namespace
}  // namespace pelorin::testing

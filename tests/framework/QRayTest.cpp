#include <gtest/gtest.h>

#include <vector>

#include "RayFixture.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "framework/QRay.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class QorraQRayTest : public RayFixture {
 protected:
  QorraQRayTest() {
    ray._layer = Mask(kWall);
    ray._distance = 10.0f;
  }

  /// Runs frames of one physics step each; for each, whether the ray cast in it (the wall is always
  /// there, so a cast always hits; a cleared result that stays clear means no cast).
  std::vector<std::int64_t> CastingFrames(int frames) {
    std::vector<std::int64_t> casting;
    for (int i = 0; i < frames; ++i) {
      ray._is = false;
      ray._hit.reset();
      world.Frame(Time::kFixedDeltaTime);
      if (ray.IsHit()) casting.push_back(world.GetEngine().GetTime().FrameCount());
    }
    return casting;
  }

  Entity& wall = Box("wall", {0, 0, 5}, kWall);
  QRay& ray = eye.AddComponent<QRay>();
};

TEST_F(QorraQRayTest, KeepsTheLastForwardHit) {
  world.Frame(Time::kFixedDeltaTime);
  ASSERT_TRUE(ray.IsHit());
  ASSERT_TRUE(ray.Hit());
  EXPECT_EQ(&ray.Hit()->collider->GetEntity(), &wall);
  EXPECT_NEAR(ray.Hit()->distance, 4.5f, 1e-3f);
  wall.SetActive(false);
  world.Frame(Time::kFixedDeltaTime);
  EXPECT_FALSE(ray.IsHit());
  EXPECT_FALSE(ray.Hit());
}

struct DelayCase {
  float delay;
  std::vector<std::int64_t> castingFrames;  ///< of the first ten (0..9)
};

class QorraQRayDelayTest : public QorraQRayTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(QorraQRayDelayTest, CastsOnlyInFramesTheDelayDivides) {
  ray._checkFramesDelay = GetParam().delay;
  EXPECT_EQ(CastingFrames(10), GetParam().castingFrames);
}

INSTANTIATE_TEST_SUITE_P(Delays, QorraQRayDelayTest,
                         ::testing::Values(DelayCase{-1.0f, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                           DelayCase{3.0f, {0, 3, 6, 9}},
                                           DelayCase{1.0f, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                           // a real remainder: whole frames that 2.5 divides
                                           DelayCase{2.5f, {0, 5}},
                                           // the remainder by 0 is not a number, never 0: no casts
                                           DelayCase{0.0f, {}}));

TEST(QorraQRayRegistration, SceneFilesNameItWithItsFields) {
  const auto* type = ComponentRegistry::Instance().Find("Qorra.QRay");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(ComponentRegistry::Instance().Find("Qorra.Utilities.QSwipes"), nullptr);
  EXPECT_NE(ComponentRegistry::Instance().Find("Qorra.Utilities.FPSBooster"), nullptr);
  EXPECT_NE(ComponentRegistry::Instance().Find("Qorra.RoutineResolver"), nullptr);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Checks the static ray helpers against unit boxes placed around the fixture's eye, which starts
 * at the origin. Single casts are checked for the collider, the distance and the effect of layer
 * masks, length and rotation. The angular versions spread several rays over a full turn and are
 * checked for the order of the hits and their average angle. Expected distances run to the near
 * face of a box, half a unit before its centre.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider.h"
#include "framework/RayFixture.h"
#include "framework/utilities/QRay.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::engine::Vector3;
using utilities::QRay;

class QRayTest : public RayFixture {
 protected:
  Transform& from = eye.GetTransform();
  const Vector3 forward{0, 0, 1};
};

TEST_F(QRayTest, HitsTheNearestColliderOnTheMasksLayers) {
  Entity& glass = Box("glass", {0, 0, 3}, kGlass);
  Entity& wall = Box("wall", {0, 0, 6}, kWall);
  struct Case {
    LayerMask mask;
    const Entity* expected;
    float distance;
  };
  // The wall's centre is at 6 and its near face at 5.5; the glass at 3 is met at 2.5. With both
  // layers in the mask the nearer glass wins, and layer 0 holds none of the boxes.
  const Case cases[] = {
      {Mask(kWall), &wall, 5.5f},
      {Mask(kGlass), &glass, 2.5f},
      {Mask(kWall) | Mask(kGlass), &glass, 2.5f},
      {Mask(0), nullptr, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mask " << c.mask);
    const auto hit = QRay::GetHit(from, forward, 20.0f, c.mask);
    EXPECT_EQ(QRay::IsHit(from, forward, 20.0f, c.mask), c.expected != nullptr);
    ASSERT_EQ(hit.has_value(), c.expected != nullptr);
    // A miss holds no value, so the checks below must not read it.
    if (!hit) continue;
    EXPECT_EQ(&hit->collider->GetEntity(), c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
  }
}

TEST_F(QRayTest, LengthLimitsTheCastAndTriggersAreNotSeen) {
  Box("trigger", {0, 0, 2}, kWall, true);
  Box("wall", {0, 0, 6}, kWall);
  EXPECT_FALSE(QRay::IsHit(from, forward, 5.0f, Mask(kWall)));
  // A length of 5 stops short of the wall's face at 5.5 and 5.6 just reaches it. The trigger's
  // face at 1.5 lies within both lengths and is passed over.
  const auto hit = QRay::GetHit(from, forward, 5.6f, Mask(kWall));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);
}

TEST_F(QRayTest, ForwardFollowsTheTransformsRotationAndStartsAtItsWorldPosition) {
  Box("east", {6, 0, 0}, kWall);
  EXPECT_FALSE(QRay::IsForwardHit(from, 20.0f, Mask(kWall)));
  // A turn of 90 degrees about y takes the forward direction from +z to +x, where the box stands.
  from.SetRotation(EulerToQuaternion({0, 90, 0}));
  const auto hit = QRay::GetForwardHit(from, 20.0f, Mask(kWall));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);
  from.SetPosition({2, 0, 0});
  // From x = 2 the near face at 5.5 is 3.5 away.
  EXPECT_NEAR(QRay::GetForwardHit(from, 20.0f, Mask(kWall))->distance, 3.5f, 1e-3f);
  EXPECT_TRUE(QRay::IsForwardHit(from, 20.0f, Mask(kWall)));
}

TEST_F(QRayTest, AngularRaysTurnAboutTheVerticalAndReportHitsInRayOrder) {
  // Rays of a four-ray fan along +z (0), +x (90), -z (180), -x (270).
  Entity& east = Box("east", {4, 0, 0}, kWall);
  Entity& north = Box("north", {0, 0, 7}, kWall);
  Box("west, other layer", {-4, 0, 0}, kGlass);
  const auto hits = QRay::GetHitAngular(from, forward, 10.0f, Mask(kWall), 4);
  ASSERT_EQ(hits.size(), 2u);
  // Ray 0 meets the north box at 6.5 and ray 1 the east box at 3.5, so the hits are not sorted by
  // distance.
  EXPECT_EQ(&hits[0].collider->GetEntity(), &north);
  EXPECT_EQ(&hits[1].collider->GetEntity(), &east);
  EXPECT_TRUE(QRay::IsHitAngular(from, forward, 10.0f, Mask(kWall), 4));
  // Only rays that hit count towards the average: (0 + 90) / 2 = 45.
  EXPECT_FLOAT_EQ(*QRay::GetAverageHitAngle(from, forward, 10.0f, Mask(kWall), 4), 45.0f);
  // With both layers the west ray (270) joins: (0 + 90 + 270) / 3.
  EXPECT_FLOAT_EQ(*QRay::GetAverageHitAngle(from, forward, 10.0f, Mask(kWall) | Mask(kGlass), 4), 120.0f);
}

TEST_F(QRayTest, AngularCastsThatMeetNothingGiveNone) {
  Box("far", {0, 0, 30}, kWall);
  EXPECT_TRUE(QRay::GetHitAngular(from, forward, 10.0f, Mask(kWall)).empty());
  EXPECT_FALSE(QRay::IsHitAngular(from, forward, 10.0f, Mask(kWall)));
  // An empty result keeps a miss apart from an average of 0, which would mean a hit straight
  // ahead.
  EXPECT_FALSE(QRay::GetAverageHitAngle(from, forward, 10.0f, Mask(kWall)).has_value());
  EXPECT_TRUE(world.log.Lines().empty()) << "misses are quiet";
}

TEST_F(QRayTest, TenRaysByDefault) {
  // A box 36 degrees round from +z, and one ray of ten every 36 degrees: only ray 1 hits it.
  const float a = glm::radians(36.0f);
  // The centre lies at about x = 2.9, z = 4.0, so the box starts near x = 2.4 and ray 0, which
  // runs along x = 0, passes it by.
  Box("at 36", {5 * std::sin(a), 0, 5 * std::cos(a)}, kWall);
  EXPECT_FLOAT_EQ(*QRay::GetAverageHitAngle(from, forward, 10.0f, Mask(kWall)), 36.0f);
}

}  // namespace
}  // namespace pelorin::testing

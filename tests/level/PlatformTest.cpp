#include "level/Platform.h"

#include <gtest/gtest.h>

#include <vector>

#include "LevelObjectScene.h"
#include "support/ExpectVector.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class PlatformTest : public LevelObjectScene {
 protected:
  Platform& MakePlatform(const std::vector<Vector3>& points, int startId = 0) {
    Entity& e = world.Create("Platform");
    e.SetActive(false);
    auto& platform = e.AddComponent<Platform>();
    for (std::size_t i = 0; i < points.size(); ++i) {
      Entity& point = world.Create("Point" + std::to_string(i));
      point.GetTransform().SetPosition(points[i]);
      platform._pathPoints.emplace_back(&point.GetTransform());
    }
    platform._pathPointsId = startId;
    e.SetActive(true);
    return platform;
  }
  static Vector3 At(const Platform& p) { return p.GetTransform().GetPosition(); }
};

TEST_F(PlatformTest, TravelsTheLoopAtTheSettingsSpeedAndStartsOverAfterTheLast) {
  Platform& platform = MakePlatform({{0, 0, 3}, {0, 3, 3}, {0, 0, 0}});
  world.Frames(30);  // half a second: 1.5 units along z
  ExpectNear(At(platform), Vector3(0, 0, kPlatformSpeed * 0.5f), 1e-3f);
  EXPECT_EQ(platform._pathPointsId, 0);
  world.Frames(30);
  EXPECT_EQ(platform._pathPointsId, 1) << "the first point reached";
  world.Frames(60);
  EXPECT_EQ(platform._pathPointsId, 2);
  world.Frames(90);  // the long way back to the start, then on again
  EXPECT_EQ(platform._pathPointsId, 0) << "the loop starts over";
  // Every step is at most the speed times the frame time, also across a goal.
  Vector3 before = At(platform);
  for (int i = 0; i < 200; ++i) {
    world.Frame();
    EXPECT_LE(glm::length(At(platform) - before), kPlatformSpeed * TestWorld::kFrame + 1e-4f);
    before = At(platform);
  }
}

TEST_F(PlatformTest, AnEmptyOrBrokenPathIsPassedOver) {
  // No points at all: it stands.
  Platform& still = MakePlatform({});
  // A goal index past the end starts the loop over.
  Platform& restart = MakePlatform({{0, 0, 3}}, 7);
  // A point that is gone is skipped.
  Platform& skip = MakePlatform({{0, 0, -3}, {0, 0, 3}});
  world.GetEngine().DestroyNow(skip._pathPoints[0]->GetEntity());
  EXPECT_NO_THROW(world.Frames(30));
  ExpectNear(At(still), Vector3(0.0f), 1e-5f);
  EXPECT_EQ(restart._pathPointsId, 0);
  EXPECT_GT(At(restart).z, 1.0f);
  EXPECT_GT(At(skip).z, 1.0f);
  // With every point gone it stays where it is.
  world.GetEngine().DestroyNow(skip._pathPoints[1]->GetEntity());
  const Vector3 left = At(skip);
  EXPECT_NO_THROW(world.Frames(5));
  ExpectNear(At(skip), left, 1e-5f);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Animates a virtual camera's distance from 20 to 30 over one second and samples it at chosen
 * times. The scene text is put together with the delay and ease under test, so the component gets
 * its fields as it would from a level file. Further tests cover a negative delay, which means
 * never, and an entity without a camera.
 */
#include "presentation/CameraDistanceAnimation.h"

#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "support/ComponentFileTest.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class CameraDistanceAnimationTest : public ComponentFileTest {
 protected:
  void LoadCamera(float startDelay, const char* ease = "Linear") {
    Load(R"({"entities": [{"name": "Cam", "components": [
      {"type": "Pelorin.VirtualCamera", "fields": {"_cameraDistance": 20}},
      {"type": "CameraDistanceAnimation", "fields": {"_startDelay": )" +
         std::to_string(startDelay) + R"(, "_to": 30, "_duration": 1, "_ease": ")" + ease + R"("}}]}]})");
  }
  float Distance() { return Get<VirtualCamera>("Cam").GetCameraDistance(); }
};

TEST_F(CameraDistanceAnimationTest, WaitsItsDelayThenTweensTheDistanceOnce) {
  // After 0.45 s the 0.5 s delay still holds. At 1.0 s the tween is half way, 20 + 10 * 0.5 = 25,
  // and at 1.6 s it is past its end at 1.5 s.
  LoadCamera(0.5f);
  world->RunFor(0.45);
  EXPECT_FLOAT_EQ(Distance(), 20.0f);
  world->RunFor(0.55);
  EXPECT_NEAR(Distance(), 25.0f, 0.4f) << "half way, linearly";
  world->RunFor(0.6);
  EXPECT_FLOAT_EQ(Distance(), 30.0f);
  // Once only: a distance set afterwards stays.
  Get<VirtualCamera>("Cam").SetCameraDistance(12.0f);
  world->RunFor(2.0);
  EXPECT_FLOAT_EQ(Distance(), 12.0f);
}

TEST_F(CameraDistanceAnimationTest, ANoDelayStartsAtOnceAndANegativeDelayNever) {
  struct DelayCase {
    float delay;
    float afterHalfASecond;
  };
  for (const DelayCase c : {DelayCase{0.0f, 25.0f}, DelayCase{-1.0f, 20.0f}, DelayCase{-0.01f, 20.0f}}) {
    // The old world is destroyed before the new one is built, so the two never exist together and
    // Cam is found in the fresh scene.
    world.reset();
    world = std::make_unique<TestWorld>();
    LoadCamera(c.delay);
    world->RunFor(0.5);
    EXPECT_NEAR(Distance(), c.afterHalfASecond, 0.4f) << "delay " << c.delay;
    world->RunFor(1.0);
    EXPECT_FLOAT_EQ(Distance(), c.delay < 0.0f ? 20.0f : 30.0f) << "delay " << c.delay;
  }
}

TEST_F(CameraDistanceAnimationTest, FollowsItsEase) {
  LoadCamera(0.0f, "InQuad");
  // A quadratic ease-in at half time gives 20 + 10 * 0.25 = 22.5, where a linear one would be at
  // 25; the bound of 23.5 separates the two.
  world->RunFor(0.5);
  // An ease-in is well short of half way at half time.
  EXPECT_LT(Distance(), 23.5f);
  EXPECT_GT(Distance(), 20.0f);
}

TEST_F(CameraDistanceAnimationTest, WithoutAVirtualCameraItReportsTheSetup) {
  Load(R"({"entities": [{"name": "Lonely", "components": [{"type": "CameraDistanceAnimation"}]}]})");
  world->Frame();
  EXPECT_TRUE(world->Logged(LogLevel::Error, "CameraDistanceAnimation Lonely: no virtual camera to animate"));
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Checks that DepthTexture makes the camera on its own entity keep depth, and that an entity
 * without a camera gets an error in the log.
 */
#include "presentation/DepthTexture.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

TEST(DepthTextureTest, SwitchesItsCameraToKeepADepthTexture) {
  TestWorld world;
  Entity& e = world.Create("Cam");
  auto& camera = e.AddComponent<Camera>();
  camera.SetTargetTexture(std::make_shared<Texture>(32, 32, true));
  e.AddComponent<DepthTexture>();
  // Adding the component changes nothing yet; the switch happens in the next frame.
  EXPECT_EQ(camera.GetDepthTextureMode(), DepthTextureMode::None);
  world.Frame();
  EXPECT_EQ(camera.GetDepthTextureMode(), DepthTextureMode::Depth);
  EXPECT_TRUE(camera.GetTargetTexture()->HasDepth());

  Entity& bare = world.Create("Bare");
  bare.AddComponent<DepthTexture>();
  world.Frame();
  EXPECT_TRUE(world.Logged(LogLevel::Error, "DepthTexture Bare: no camera on its entity"));
}

}  // namespace
}  // namespace pelorin::testing

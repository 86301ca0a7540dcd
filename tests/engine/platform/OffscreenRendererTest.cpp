/*
 * Checks the way from rendered pixels to a PNG on disk, first through WritePng alone and then
 * through a whole RunOffscreen call. Written files are decoded again with stb_image, compiled into
 * this test with static linkage, so the checks see what a reader of the file would get. Tests that
 * render first probe for an EGL context and skip where none can be made.
 */
#include "engine/platform/OffscreenRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include "engine/camera/Camera.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/EglContext.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

// The same name gives the same path, so each test passes its own name and removes the file when
// done.
std::filesystem::path TempPng(const char* name) {
  return std::filesystem::temp_directory_path() / (std::string("pelorin-") + name + ".png");
}

TEST(ScreenshotTest, WritesTopRowFirstAndOpaque) {
  // Bottom row red, top row blue, as the renderer reads pixels (bottom to top).
  const std::vector<std::uint8_t> rgba = {255, 0, 0, 10, 255, 0, 0, 10, 0, 0, 255, 10, 0, 0, 255, 10};
  const auto path = TempPng("flip");
  ASSERT_TRUE(WritePng(path.string(), rgba, 2, 2));
  int w = 0, h = 0, channels = 0;
  // Asking for four channels makes stb_image fill alpha with 255 if the file has none, so the
  // opaque check holds for RGB and RGBA files alike. A row is 2 * 4 = 8 bytes, which puts the
  // second row at image[8].
  unsigned char* image = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(image[2], 255) << "the first row in the file is the top one: blue";
  EXPECT_EQ(image[8], 255) << "then red";
  EXPECT_EQ(image[3], 255) << "opaque";
  stbi_image_free(image);
  std::filesystem::remove(path);
}

TEST(ScreenshotTest, RefusesMissingPixelsAndUnwritablePaths) {
  TestWorld world;
  EXPECT_FALSE(WritePng("/tmp/never.png", {}, 4, 4));
  // Sixteen bytes are exactly what 2 x 2 RGBA needs, so only the path can make this call fail.
  EXPECT_FALSE(WritePng("/no/such/folder/x.png", std::vector<std::uint8_t>(16, 0), 2, 2));
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "no picture"));
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "could not write"));
}

TEST(OffscreenRendererTest, RunWritesTheLastFrameAtTheAskedSize) {
  if (!EglContext::Create()) GTEST_SKIP() << "no off-screen OpenGL here";
  TestWorld world;
  Entity& cam = world.Create("camera");
  cam.GetTransform().SetPosition({-10, 0, 0});
  cam.GetTransform().LookAt({0, 0, 0});
  cam.AddComponent<Camera>();
  world.Create("box").AddComponent<MeshRenderer>(PrimitiveType::Box, Color(0.9f, 0.1f, 0.1f));

  const auto path = TempPng("run");
  OffscreenOptions options;
  options.frames = 3;
  options.width = 64;
  options.height = 48;
  options.screenshot = path.string();
  ASSERT_EQ(RunOffscreen(world.engine, options), 0);
  // Three frames leave the count at 2, the index of the last one when counting starts at zero.
  EXPECT_EQ(world.engine.GetTime().FrameCount(), 2);

  int w = 0, h = 0, channels = 0;
  unsigned char* image = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 48);
  // For 64 x 48 this is pixel (32, 24), at byte (24 * 64 + 32) * 4 = 6272. The camera looks at the
  // origin, where the box stands.
  const unsigned char* centre = image + (static_cast<std::ptrdiff_t>(h / 2) * w + w / 2) * 4;
  EXPECT_GT(centre[0], centre[2] + 60) << "the red box in the middle";
  stbi_image_free(image);
  std::filesystem::remove(path);

  // The context is gone with the run; further frames draw nothing and do not crash.
  world.Frame();
}

TEST(OffscreenRendererTest, UnwritableScreenshotFailsTheRun) {
  // The probe keeps a machine without a context from deciding the result, which should come from
  // the screenshot path alone.
  if (!EglContext::Create()) GTEST_SKIP() << "no off-screen OpenGL here";
  TestWorld world;
  OffscreenOptions options;
  options.frames = 1;
  options.width = 8;
  options.height = 8;
  options.screenshot = "/no/such/folder/x.png";
  EXPECT_EQ(RunOffscreen(world.engine, options), 1);
}

}  // namespace
}  // namespace pelorin::testing

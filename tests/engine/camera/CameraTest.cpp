/*
 * Checks how a Camera maps between pixels, world points and rays, and how its target texture,
 * layer mask, clip planes and tag affect it. Cameras without a target texture measure pixels on
 * the 540 x 960 screen set by the fixture, while those with one use the texture's size. Screen
 * points carry the depth in z, which is what lets a pixel be turned back into a world point. The
 * parameterised test runs the same round trip over several poses, and the other tests each pin
 * down one rule.
 */
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include "support/ExpectVector.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::ExpectNear;
using pelorin::testing::TestWorld;

class CameraTest : public ::testing::Test {
 protected:
  // The expected centre of (270, 480) and top edge of 960 in the tests below follow from this
  // size.
  CameraTest() { world.engine.GetInput().SetScreenSize({540.0f, 960.0f}); }
  // Sets the position before calling LookAt, because the direction to the point depends on where
  // the entity stands.
  Camera& MakeCamera(const std::string& name, Vector3 position, Vector3 lookAt) {
    Entity& e = world.Create(name);
    e.GetTransform().SetPosition(position);
    e.GetTransform().LookAt(lookAt);
    return e.AddComponent<Camera>();
  }
  TestWorld world;
};

struct RoundTrip {
  const char* name;
  Vector3 position;
  // A point in the world, not a direction, so it has to differ from position for the view to be
  // defined.
  Vector3 lookAt;
  float fieldOfView;
};

// Joins the fixture with the parameter interface, so the TEST_P body can use both MakeCamera and
// GetParam.
class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(CameraRoundTripTest, WorldToScreenUndoesScreenToWorldAndRaysPassThroughThePoint) {
  const RoundTrip& c = GetParam();
  Camera& camera = MakeCamera("cam", c.position, c.lookAt);
  camera.SetFieldOfView(c.fieldOfView);
  for (const Vector2 pixel : {Vector2(0, 0), Vector2(270, 480), Vector2(539, 17), Vector2(12, 901)}) {
    for (const float depth : {0.5f, 7.0f, 120.0f}) {
      const Vector3 world3 = camera.ScreenToWorldPoint({pixel, depth});
      const Vector3 back = camera.WorldToScreenPoint(world3);
      EXPECT_NEAR(back.x, pixel.x, 0.02f) << c.name;
      EXPECT_NEAR(back.y, pixel.y, 0.02f) << c.name;
      // The allowed error grows with the distance, as float precision does: 0.00005 at depth 0.5
      // and 0.012 at depth 120.
      EXPECT_NEAR(back.z, depth, depth * 1e-4f) << c.name;

      const Ray ray = camera.ScreenPointToRay(pixel);
      EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
      // The world point lies on the ray.
      const float along = glm::dot(world3 - ray.origin, ray.direction);
      // The distance along the ray comes from a projection, so the check holds without assuming
      // that it equals depth. The tolerance stays at 0.001 for near points and grows to 0.12 at
      // depth 120.
      ExpectNear(ray.GetPoint(along), world3, 1e-3f * std::max(1.0f, depth));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Poses, CameraRoundTripTest,
                         ::testing::Values(RoundTrip{"side-on", {-12, 2, 5}, {0, 2, 5}, 60.0f},
                                           RoundTrip{"down and tilted", {3, 9, -4}, {0, 0, 0}, 40.0f},
                                           RoundTrip{"wide", {0, 0, 0}, {0, 0, 1}, 100.0f}),
                         [](const auto& test) {
                           std::string n = test.param.name;
                           // GoogleTest accepts letters, digits and underscores in these names, so
                           // "side-on" becomes "side_on". The cast to unsigned char matters
                           // because isalnum is undefined for negative char values.
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST_F(CameraTest, SideOnCameraSeesLevelRunningLeftToRightAndUpAsUp) {
  // Looking along +x across the y-z play plane, +z is to the right of the picture and +y is up.
  Camera& camera = MakeCamera("cam", {-10, 0, 0}, {0, 0, 0});
  // The origin lies 10 units straight ahead of the camera, so it lands in the middle of the screen
  // with a z of 10.
  const Vector3 centre = camera.WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
  EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
  EXPECT_GT(camera.WorldToScreenPoint({0, 0, 1}).x, 270.0f);
  EXPECT_GT(camera.WorldToScreenPoint({0, 1, 0}).y, 480.0f);
  // The point at x = -20 is 10 units behind the camera; the sign of z is what tells callers so, as
  // x and y alone can't.
  EXPECT_LT(camera.WorldToScreenPoint({-20, 0, 0}).z, 0.0f) << "behind the camera";
  ExpectNear(camera.Forward(), {1, 0, 0}, 1e-5f);
}

TEST_F(CameraTest, FieldOfViewSpansTheScreenHeight) {
  Camera& camera = MakeCamera("cam", {0, 0, 0}, {0, 0, 1});
  camera.SetFieldOfView(90.0f);
  // At distance d a 90 degree view spans 2d vertically: the point at height d sits on the top edge.
  EXPECT_NEAR(camera.WorldToScreenPoint({0, 5, 5}).y, 960.0f, 1e-2f);
  // Half of 90 degrees has a tangent of 1, so at distance 5 the view reaches from -5 to 5, and the
  // lower end is pixel row 0.
  EXPECT_NEAR(camera.WorldToScreenPoint({0, -5, 5}).y, 0.0f, 1e-2f);
}

TEST_F(CameraTest, TargetTextureSetsThePixelSpace) {
  Camera& camera = MakeCamera("cam", {0, 0, 0}, {0, 0, 1});
  camera.SetTargetTexture(std::make_shared<Texture>(64, 32, true));
  EXPECT_EQ(camera.PixelSize(), Vector2(64, 32));
  // A point straight ahead falls at half the texture's width, 32, and no longer at the screen's
  // 270.
  EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 3}).x, 32.0f, 1e-3f);

  // The mode is set after the texture was attached, so the existing target has to gain its depth
  // buffer here.
  camera.SetDepthTextureMode(DepthTextureMode::Depth);
  EXPECT_TRUE(camera.GetTargetTexture()->HasDepth());
}

TEST_F(CameraTest, MakesItsOwnRenderTextureOfTheSizeItIsGiven) {
  Entity& e = world.Create("effects");
  Camera& camera = e.AddComponent<Camera>();
  EXPECT_FALSE(camera.GetTargetTexture()) << "without a size it draws to the screen";

  Entity& sized = world.Create("sized", nullptr);
  // Switched off before the camera is added, so its creation waits until the size and depth mode
  // are filled in. With the entity active, the component would be created before
  // _renderTextureSize had a value.
  sized.SetActive(false);
  auto& effects = sized.AddComponent<Camera>();
  effects._renderTextureSize = {256, 128};
  effects.SetDepthTextureMode(DepthTextureMode::Depth);
  sized.SetActive(true);
  ASSERT_TRUE(effects.GetTargetTexture());
  EXPECT_TRUE(effects.GetTargetTexture()->IsRenderTarget());
  EXPECT_EQ(effects.PixelSize(), Vector2(256, 128));
  EXPECT_TRUE(effects.GetTargetTexture()->HasDepth());

  Entity& huge = world.Create("huge");
  huge.SetActive(false);
  auto& tooLarge = huge.AddComponent<Camera>();
  // The height of 10 is within the limits, so one side out of range is enough to be refused,
  // leaving the camera without a target.
  tooLarge._renderTextureSize = {100000, 10};
  huge.SetActive(true);
  EXPECT_FALSE(tooLarge.GetTargetTexture());
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "Camera huge: a render texture needs 1 to 4096 pixels a side"));
}

TEST_F(CameraTest, CullingMaskChoosesTheLayersSeen) {
  Camera& camera = MakeCamera("cam", {0, 0, 0}, {0, 0, 1});
  EXPECT_TRUE(camera.Sees(0));
  EXPECT_TRUE(camera.Sees(31));
  // The literals are unsigned because layer 31 uses the top bit of a 32-bit mask.
  camera._cullingMask = (1u << 5) | (1u << 31);
  EXPECT_TRUE(camera.Sees(5));
  EXPECT_TRUE(camera.Sees(31));
  EXPECT_FALSE(camera.Sees(0));
  EXPECT_FALSE(camera.Sees(6));
  // Layers outside 0 to 31 have no bit. Shifting a 32-bit value by -1 or 32 is undefined in C++,
  // so these need an answer of their own.
  EXPECT_FALSE(camera.Sees(-1));
  EXPECT_FALSE(camera.Sees(32));
}

TEST_F(CameraTest, RefusesPlainTextureAsTargetAndBadClipPlanes) {
  Camera& camera = MakeCamera("cam", {0, 0, 0}, {0, 0, 1});
  camera.SetTargetTexture(std::make_shared<Texture>(4, 4, false));
  EXPECT_FALSE(camera.GetTargetTexture());
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "render target"));
  // A near plane of 5 behind a far plane of 1 is refused as a pair, and the near plane keeps its
  // earlier 0.3.
  camera.SetClipPlanes(5.0f, 1.0f);
  EXPECT_FLOAT_EQ(camera.GetNearClipPlane(), 0.3f);
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "clip planes"));
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstOnScreen) {
  Camera& effects = MakeCamera("effects", {0, 0, 0}, {0, 0, 1});
  // Drawing to a texture rules this camera out as the untagged choice, although it was created
  // first.
  effects.SetTargetTexture(std::make_shared<Texture>(8, 8, true));
  EXPECT_EQ(Camera::Main(world.engine), nullptr) << "an off-screen camera is never the main one by default";

  Camera& first = MakeCamera("first", {0, 0, 0}, {0, 0, 1});
  Camera& tagged = MakeCamera("tagged", {0, 0, 0}, {0, 0, 1});
  EXPECT_EQ(Camera::Main(world.engine), &first);
  tagged.GetEntity().SetTag(Camera::kMainCameraTag);
  EXPECT_EQ(Camera::Main(world.engine), &tagged);
  EXPECT_EQ(Camera::Main(), &tagged) << "through the current engine";
  // An inactive camera doesn't count even when tagged, so the choice falls back to the first
  // on-screen one.
  tagged.GetEntity().SetActive(false);
  EXPECT_EQ(Camera::Main(world.engine), &first);
}

}  // namespace
}  // namespace pelorin::testing

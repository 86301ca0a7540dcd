/*
 * These tests draw small scenes off screen and judge the picture by single pixels. The fixture's
 * Draw runs one frame and copies the screen into a shared pixel buffer, which At reads and the
 * next Draw overwrites, so colours or whole pictures to be compared are copied out first. Row 0 is
 * the bottom of the screen. Points in the world are turned into pixels by the camera itself, so
 * the drawn image and the camera's own projection are checked against each other. Interface quads
 * are given directly in pixels and submitted before the Draw that should show them.
 */
#include "engine/render/GLRenderBackend.h"

#include <gtest/gtest.h>

#include "OffscreenGL.h"
#include "engine/camera/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::OffscreenGL;

// Adds scene building and colour tests to the off-screen fixture. Lit surfaces have no exact
// colour to expect, so the helpers compare channels or brightness instead.
class GLRenderBackendTest : public OffscreenGL {
 protected:
  Camera& MakeCamera(Vector3 position, Vector3 lookAt) {
    Entity& e = world.Create("Main Camera");
    e.GetTransform().SetPosition(position);
    e.GetTransform().LookAt(lookAt);
    return e.AddComponent<Camera>();
  }
  MeshRenderer& MakeShape(PrimitiveType type, Vector3 position, Color color, Vector3 scale = Vector3(1.0f)) {
    Entity& e = world.Create("shape");
    e.GetTransform().SetPosition(position);
    e.GetTransform().SetLocalScale(scale);
    return e.AddComponent<MeshRenderer>(type, color);
  }
  // Drops the depth. The point has to lie in view of the camera, because At does not check its
  // coordinates against the screen.
  Vector2 PixelOf(const Camera& camera, Vector3 world3) const {
    const Vector3 s = camera.WorldToScreenPoint(world3);
    return {s.x, s.y};
  }
  // Red has to lead both other channels by more than 60 of 255, which holds under varying light
  // but not for sky or grey ground.
  bool IsRedDominant(Vector2 p) const {
    const Rgba c = At(static_cast<int>(p.x), static_cast<int>(p.y));
    return c.r > c.g + 60 && c.r > c.b + 60;
  }
  // The sum of the three channels, from 0 for black to 765 for white.
  int Brightness(Vector2 p) const {
    const Rgba c = At(static_cast<int>(p.x), static_cast<int>(p.y));
    return c.r + c.g + c.b;
  }
};

// The box is off centre both sideways and upwards, so a picture flipped on either axis would put
// it at one of the mirrored points checked below.
TEST_F(GLRenderBackendTest, ColouredBoxShowsWhereTheCameraSaysItIs) {
  Camera& camera = MakeCamera({-10, 0, 0}, {0, 0, 0});
  MakeShape(PrimitiveType::Box, {0, 1.0f, 2.5f}, Color(0.9f, 0.1f, 0.1f));
  Draw();
  EXPECT_TRUE(IsRedDominant(PixelOf(camera, {0, 1.0f, 2.5f}))) << "the box's centre";
  // The mirror images of its place, left-right and up-down, hold only sky.
  EXPECT_FALSE(IsRedDominant(PixelOf(camera, {0, 1.0f, -2.5f})));
  EXPECT_FALSE(IsRedDominant(PixelOf(camera, {0, -1.0f, 2.5f})));
  const Rgba sky = At(2, height - 2);
  EXPECT_GT(sky.b, sky.r) << "the sky is blue above";
}

TEST_F(GLRenderBackendTest, DiscsAndCapsulesFillTheirOutlineAndFacesAreShadedApart) {
  Camera& camera = MakeCamera({-8, 0, 0}, {0, 0, 0});
  for (PrimitiveType type : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
    MeshRenderer& shape = MakeShape(type, {0, 0, 0}, Color(0.9f, 0.1f, 0.1f));
    Draw();
    EXPECT_TRUE(IsRedDominant(PixelOf(camera, {0, 0, 0}))) << static_cast<int>(type);
    EXPECT_TRUE(IsRedDominant(PixelOf(camera, {0, 0.4f, 0.0f}))) << static_cast<int>(type);
    EXPECT_FALSE(IsRedDominant(PixelOf(camera, {0, 0, 0.9f}))) << static_cast<int>(type);
    // The next shape takes the same place, so this one must be gone or it would fill the points
    // being checked.
    world.engine.DestroyNow(shape.GetEntity());
  }
}

// The light is turned 90 degrees about x to shine straight down, which puts the box's shadow right
// below it at the origin. The camera sees that spot by looking in under the box, and a point 3
// units to the side serves as the lit ground to compare with.
TEST_F(GLRenderBackendTest, ShadowDarkensTheGroundUnderABox) {
  Entity& sun = world.Create("sun");
  sun.GetTransform().SetEulerAngles({90, 0, 0});
  sun.AddComponent<Light>();
  Camera& camera = MakeCamera({-8, 6, 0}, {0, 0, 0});
  MakeShape(PrimitiveType::Plane, {0, 0, 0}, Color(0.8f, 0.8f, 0.8f));
  MakeShape(PrimitiveType::Box, {0, 3, 0}, Color(0.2f, 0.6f, 0.9f));
  Draw();
  const int shaded = Brightness(PixelOf(camera, {0, 0, 0}));
  const int lit = Brightness(PixelOf(camera, {0, 0, 3}));
  EXPECT_LT(shaded, lit - 60) << "shaded " << shaded << ", lit " << lit;
}

TEST_F(GLRenderBackendTest, LineRibbonDrawsAcrossTheScreen) {
  MakeCamera({-10, 0, 0}, {0, 0, 0});
  auto& line = world.Create("rope").AddComponent<LineRenderer>();
  line.SetPositions({{0, 0, -20}, {0, 0, 20}});
  // Equal widths at both ends give a ribbon of constant thickness, so the middle of the screen
  // lies well inside it.
  line._startWidth = line._endWidth = 0.5f;
  Draw();
  const Rgba mid = At(width / 2, height / 2);
  EXPECT_LT(mid.r + mid.g + mid.b, 200) << "cables are dark";
  const Rgba above = At(width / 2, height - 4);
  EXPECT_GT(above.r + above.g + above.b, 400);
}

// One scene is drawn with fog and then without, and the same two points are compared. The near
// box, 24 units from the camera, must not change by more than 2 per channel, while the far one,
// about 431 units away, must turn strongly towards the horizon colour.
TEST_F(GLRenderBackendTest, FogFadesFarMeshesTowardsTheHorizonAndLeavesThePlayPlaneAlone) {
  Sky& sky = world.Create("sky").AddComponent<Sky>();
  // The hills are switched off so that only boxes and plain sky are in view.
  sky._backdropLayers = 0;
  Camera& camera = MakeCamera({-24, 0, 0}, {0, 0, 0});
  // The far box stands 150 to the side so that the near one, in the middle of the view, does not
  // cover it. Its scale of 60 keeps it large enough to fill the pixel that is read.
  const Vector3 nearBox(0, 0, 0), farBox(380, 0, 150);
  MakeShape(PrimitiveType::Box, nearBox, Color(0.9f, 0.1f, 0.1f), Vector3(2.0f));
  MakeShape(PrimitiveType::Box, farBox, Color(0.9f, 0.1f, 0.1f), Vector3(60.0f));
  Draw();
  const Rgba nearFogged =
      At(static_cast<int>(PixelOf(camera, nearBox).x), static_cast<int>(PixelOf(camera, nearBox).y));
  const Rgba farFogged = At(static_cast<int>(PixelOf(camera, farBox).x), static_cast<int>(PixelOf(camera, farBox).y));
  // The fogged colours are already copied, so the second Draw may overwrite the buffer.
  sky._fogStrength = 0.0f;
  Draw();
  const Rgba nearClear = At(static_cast<int>(PixelOf(camera, nearBox).x), static_cast<int>(PixelOf(camera, nearBox).y));
  const Rgba farClear = At(static_cast<int>(PixelOf(camera, farBox).x), static_cast<int>(PixelOf(camera, farBox).y));

  EXPECT_TRUE(IsClose(nearFogged, nearClear.r, nearClear.g, nearClear.b, 2)) << "the play plane lies inside the fog";
  EXPECT_TRUE(IsRedDominant(PixelOf(camera, farBox))) << "without fog the far box is as red as the near one";
  // Most of the way to the horizon colour (204, 230, 255).
  EXPECT_GT(farFogged.b, farClear.b + 120);
  EXPECT_GT(farFogged.g, farClear.g + 100);
}

// Pictures from two camera positions, with and without hills, are compared by counting changed
// pixels in bands of rows. The tall screen leaves room for separate bands of ground, ridges and
// open sky.
TEST_F(GLRenderBackendTest, HillsStandInFrontOfTheSkyAndSlidePastAsTheCameraFollows) {
  SetScreen(96, 160);
  Sky& sky = world.Create("sky").AddComponent<Sky>();
  Entity& eye = world.Create("Main Camera");
  eye.GetTransform().SetPosition({-24, 3, 0});
  eye.GetTransform().LookAt({0, 3, 0});
  eye.AddComponent<Camera>();
  // The camera looks level, so the horizon is the middle row.
  const int horizon = 80;
  // Returns a copy of the picture, so earlier ones outlive later draws. Only z changes, so the
  // camera keeps its level view and needs no new LookAt.
  auto draw = [&](float z) {
    eye.GetTransform().SetPosition({-24, 3, z});
    Draw();
    return pixels;
  };
  // Pixels of rows [from, to) that differ between two pictures.
  auto differing = [&](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int from, int to) {
    int n = 0;
    for (int y = from; y < to; ++y)
      for (int x = 0; x < width; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        // A pixel counts as changed when its three channel differences add up to more than 12, so
        // slight rounding between frames is not taken for movement.
        n += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 12 ? 1 : 0;
      }
    return n;
  };

  sky._backdropLayers = 0;
  const auto bareHere = draw(0.0f);
  const auto bareAlong = draw(40.0f);
  EXPECT_EQ(differing(bareHere, bareAlong, 0, height), 0) << "a bare sky is the same wherever the camera stands";

  sky._backdropLayers = 3;
  const auto here = draw(0.0f);
  // Rows 66 to 69 lie just under the horizon, and all 4 · 96 = 384 of their pixels must differ
  // from the bare picture, so the hills leave no gaps there.
  EXPECT_EQ(differing(bareHere, here, horizon - 14, horizon - 10), 4 * width)
      << "the nearest range covers the ground below the horizon";
  EXPECT_EQ(differing(bareHere, here, height - 10, height), 0) << "open sky overhead";
  // This reads the picture drawn last, so it has to come before the camera moves along.
  const Rgba hill = At(width / 2, horizon - 12);
  EXPECT_LT(hill.r, hill.g) << "hills are green-blue, not the sky's grey ground";
  const auto along = draw(40.0f);
  // The band holds 24 · 96 = 2304 pixels; more than 96 of them, one row's worth, must change.
  EXPECT_GT(differing(here, along, horizon, horizon + 24), width) << "the ridges moved as the camera went along";
}

// With no camera made, the first picture must have the same colour high and low. Adding a Sky
// alone must then bring blue at the top and green hills at row 40, a quarter of the way up.
TEST_F(GLRenderBackendTest, AScreenWithoutACameraStandsOnTheScenesSkyAndHills) {
  SetScreen(96, 160);
  Draw();
  const Rgba plainTop = At(width / 2, height - 2), plainLow = At(width / 2, 40);
  EXPECT_TRUE(IsClose(plainTop, plainLow.r, plainLow.g, plainLow.b, 2)) << "no sky in the scene: a plain backdrop";

  world.Create("sky").AddComponent<Sky>();
  Draw();
  const Rgba top = At(width / 2, height - 2), low = At(width / 2, 40);
  EXPECT_GT(top.b - top.r, 60) << "the sky overhead";
  EXPECT_GT(low.g, low.r + 30) << "the hills below the horizon";
}

// A screen size to run the quad test at.
struct QuadCase {
  int screenWidth, screenHeight;
};

// Uses the same fixture, set up anew for each screen size.
class InterfaceQuadTest : public GLRenderBackendTest, public ::testing::WithParamInterface<QuadCase> {};

// A quad covers its min pixel but not its max: from {10, 20} to {40, 30} it fills columns 10 to 39
// and rows 20 to 29. Two opposite corners and the middle are checked inside, then one pixel beyond
// each side.
TEST_P(InterfaceQuadTest, SolidQuadCoversExactlyItsPixels) {
  SetScreen(GetParam().screenWidth, GetParam().screenHeight);
  DrawList2D list;
  Quad2D quad;
  quad.min = {10, 20};
  quad.max = {40, 30};
  quad.color = {0, 1, 0, 1};
  list.quads.push_back(quad);
  renderer->SubmitInterface(list);
  Draw();
  // Pixel positions mean nothing if the picture read back has another width, so the test stops
  // here in that case.
  ASSERT_EQ(width, GetParam().screenWidth);
  EXPECT_TRUE(IsClose(At(10, 20), 0, 255, 0));
  EXPECT_TRUE(IsClose(At(39, 29), 0, 255, 0));
  EXPECT_TRUE(IsClose(At(25, 25), 0, 255, 0));
  // The wide tolerance makes this check stricter: a neighbour that is even nearly the quad's green
  // counts as a spill.
  for (auto [x, y] : {std::pair{9, 25}, {40, 25}, {25, 19}, {25, 30}})
    EXPECT_FALSE(IsClose(At(x, y), 0, 255, 0, 40)) << x << "," << y;

  // The list was drawn once and dropped: the next frame has no quad.
  Draw();
  EXPECT_FALSE(IsClose(At(25, 25), 0, 255, 0, 40));
}

// The second size differs in shape as well as scale, so a mapping tied to the fixture's 96 by 64
// would fail.
INSTANTIATE_TEST_SUITE_P(Resolutions, InterfaceQuadTest, ::testing::Values(QuadCase{96, 64}, QuadCase{200, 120}));

// The mask's left four columns are opaque and the rest empty. Stretched from 8 texels to 40
// pixels, each texel is 5 pixels wide and the edge falls at x = 40, with x = 25 and x = 55 well to
// either side. The texels are black, so magenta can only come from the quad's own colour.
TEST_F(GLRenderBackendTest, AlphaMaskQuadTakesItsColourAndDrawsOnlyInsideItsRect) {
  auto mask = std::make_shared<Texture>(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      std::uint8_t* p = &mask->Pixels()[static_cast<std::size_t>(y * 8 + x) * 4];
      p[0] = p[1] = p[2] = 0;  // ignored by a mask
      p[3] = x < 4 ? 255 : 0;
    }
  mask->MarkChanged();
  DrawList2D list;
  Quad2D glyph;
  glyph.min = {20, 10};
  glyph.max = {60, 50};
  glyph.color = {1, 0, 1, 1};
  glyph.texture = mask;
  glyph.alphaMask = true;
  list.quads.push_back(glyph);
  renderer->SubmitInterface(list);
  Draw();
  EXPECT_TRUE(IsClose(At(25, 30), 255, 0, 255)) << "covered half";
  EXPECT_FALSE(IsClose(At(55, 30), 255, 0, 255, 60)) << "uncovered half";
  // These lie just outside the left, lower and upper edges. The last two use x = 25, in the
  // covered half, where a spill would be visible.
  for (auto [x, y] : {std::pair{18, 30}, {25, 8}, {25, 52}})
    EXPECT_FALSE(IsClose(At(x, y), 255, 0, 255, 60)) << x << "," << y;
}

// With a radius of 12 the top-left arc is centred at (22, 38). The middle of pixel (11, 48) is
// about 14.8 from there, so it is cut away, while the corners with radius 0 stay filled right up
// to the edge.
TEST_F(GLRenderBackendTest, RoundedCornersAndClipRectsCutTheQuad) {
  DrawList2D list;
  Quad2D rounded;
  rounded.min = {10, 10};
  rounded.max = {50, 50};
  rounded.color = {0, 0, 1, 1};
  rounded.radii = {12, 0, 12, 0};  // top-left and bottom-right
  list.quads.push_back(rounded);
  Quad2D clipped;
  clipped.min = {60, 10};
  clipped.max = {90, 50};
  clipped.color = {1, 1, 0, 1};
  // The clip ends at x = 75, halfway across the quad, so 70 is drawn and 80 is not.
  clipped.clipMin = {60, 10};
  clipped.clipMax = {75, 50};
  list.quads.push_back(clipped);
  renderer->SubmitInterface(list);
  Draw();
  EXPECT_FALSE(IsClose(At(11, 48), 0, 0, 255, 60)) << "top-left corner is round";
  EXPECT_FALSE(IsClose(At(48, 11), 0, 0, 255, 60)) << "bottom-right corner is round";
  EXPECT_TRUE(IsClose(At(48, 48), 0, 0, 255)) << "top-right corner is square";
  EXPECT_TRUE(IsClose(At(11, 11), 0, 0, 255)) << "bottom-left corner is square";
  EXPECT_TRUE(IsClose(At(70, 30), 255, 255, 0));
  EXPECT_FALSE(IsClose(At(80, 30), 255, 255, 0, 60)) << "outside the clip";
}

// The box and its camera sit at height 100, far from the main camera, so red can reach the screen
// only through the texture on the quad. A single Draw has to do it all, which means the texture
// must be filled before the interface is drawn in that frame.
TEST_F(GLRenderBackendTest, CameraDrawsIntoItsRenderTextureWhichTheInterfaceShows) {
  Entity& e = world.Create("effects camera");
  e.GetTransform().SetPosition({-5, 100, 0});
  e.GetTransform().LookAt({0, 100, 0});
  Camera& effects = e.AddComponent<Camera>();
  auto target = std::make_shared<Texture>(32, 32, true);
  effects.SetTargetTexture(target);
  effects.SetDepthTextureMode(DepthTextureMode::Depth);
  MakeShape(PrimitiveType::Box, {0, 100, 0}, Color(0.9f, 0.1f, 0.1f), Vector3(3.0f));
  MakeCamera({-10, 0, 0}, {0, 0, 0});

  DrawList2D list;
  Quad2D shown;
  shown.min = {0, 0};
  shown.max = {40, 40};
  shown.texture = target;
  list.quads.push_back(shown);
  renderer->SubmitInterface(list);
  Draw();
  EXPECT_TRUE(IsRedDominant({20, 20})) << "the box seen by the effects camera";
  EXPECT_FALSE(IsRedDominant({70, 40})) << "the main camera sees no box";
}

}  // namespace
}  // namespace pelorin::testing

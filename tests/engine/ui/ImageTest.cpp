/*
 * Checks the quads that images put into the interface's draw list, and for rounded corners the
 * pixels they end up as. Most tests place elements on the fixture's canvas, run a frame and
 * compare the resulting quads by position, texture coordinates, colour and order. The list is
 * refilled by a frame, so a change to an image shows there after the next one. The last fixture
 * needs a working off-screen GL context and reads back what was really drawn.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/render/OffscreenGL.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::ExpectRectNear;
using pelorin::testing::UiFixture;

class ImageTest : public UiFixture {
 protected:
  // Returns an empty quad when the list has none, so that a wrong count shows up as failed
  // expectations and not as a read from an empty vector. The result refers into the draw list, so
  // ask for it again after a frame.
  const Quad2D& OnlyQuad() {
    EXPECT_EQ(ui.GetDrawList().quads.size(), 1u);
    static const Quad2D none;
    return ui.GetDrawList().quads.empty() ? none : ui.GetDrawList().quads.front();
  }
};

// A turned element keeps its own rect and hands the renderer the turn: taking the bounds of two corners
// instead flattened a square turned by 45 degrees into a line.
TEST_F(ImageTest, ATurnedImageKeepsItsShapeAndCarriesItsTurnToTheRenderer) {
  Image& image = Box("gear", {0, 0}, {120, 120});
  image.GetTransform().SetEulerAngles({0, 0, 45});
  world.Frame();
  const Quad2D& q = OnlyQuad();
  EXPECT_TRUE(q.turned);
  EXPECT_FALSE(q.inWorld);
  // For a turned quad min and max are in the element's own space, around its centre, and the
  // matrix takes them to the screen.
  ExpectRectNear({q.min, q.max}, {{-60, -60}, {60, 60}});
  const Vector3 corner(q.world * Vector4(q.max, 0, 1));
  EXPECT_NEAR(corner.x, 540.0f, 0.01f);
  // The corner (60, 60) is 60 times the root of 2, about 84.85, away from the centre. Turned by 45
  // degrees it points straight up, which gives (540, 1044.85).
  EXPECT_NEAR(corner.y, 960.0f + 60.0f * std::sqrt(2.0f), 0.01f);

  image.GetTransform().SetEulerAngles({0, 0, 0});
  world.Frame();
  EXPECT_FALSE(OnlyQuad().turned);
  // Without a turn the same fields hold screen positions: 60 to each side of the centre at (540,
  // 960).
  ExpectRectNear({OnlyQuad().min, OnlyQuad().max}, {{480, 900}, {600, 1020}});
}

TEST_F(ImageTest, AnchoredImageLandsInTheExpectedQuadAtTwoResolutions) {
  // Anchored by its top right corner, 20 units in from that of the screen. At 1080 by 1920 the
  // corner is at (1060, 1900). At half that size the canvas scale is 0.5, so the inset becomes 10
  // pixels and the corner lies at (530, 950).
  Image& image = Element("badge", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {200, 100}).AddComponent<Image>();
  image.SetColor({1, 0.5f, 0, 0.8f});
  image.SetCornerRadii({10, 20, 30, 40});

  const struct {
    Vector2 screen;
    Rect expected;
    float scale;
  } cases[] = {{{1080, 1920}, {{860, 1800}, {1060, 1900}}, 1.0f}, {{540, 960}, {{430, 900}, {530, 950}}, 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen.x);
    SetScreen(c.screen);
    world.Frame();
    const Quad2D& q = OnlyQuad();
    ExpectRectNear({q.min, q.max}, c.expected);
    EXPECT_FALSE(q.inWorld);
    EXPECT_EQ(q.color, (Color{1, 0.5f, 0, 0.8f}));
    // Radii are given in canvas units and scale along with the rect: 10 becomes 5 on the smaller
    // screen.
    EXPECT_NEAR(q.radii.x, 10 * c.scale, 1e-4f);
    EXPECT_NEAR(q.radii.w, 40 * c.scale, 1e-4f);
  }
}

TEST_F(ImageTest, CanvasGroupsMultiplyAlphaDownTheTreeAndInvisibleQuadsAreLeftOut) {
  Entity& panel = Element("panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Entity& inner = Element("inner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &panel);
  inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Image& image = Box("icon", {0, 0}, {10, 10}, &inner);
  image.SetAlpha(0.8f);
  world.Frame();
  // Both groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2.
  EXPECT_NEAR(OnlyQuad().color.a, 0.2f, 1e-5f);

  panel.GetComponent<CanvasGroup>()->SetAlpha(0.0f);
  world.Frame();
  EXPECT_TRUE(ui.GetDrawList().quads.empty());
}

TEST_F(ImageTest, FillCutsTheRectAndItsTextureAlike) {
  auto texture = std::make_shared<Texture>(4, 4);
  Image& image = Box("bar", {0, 0}, {400, 40});
  image.SetTexture(texture);
  image.SetUvRect({0.5f, 0.0f}, {1.0f, 0.5f});  // a sprite in one quarter of an atlas

  // The whole bar covers x 340 to 740 and y 940 to 980. A quarter filled from the left ends at x =
  // 440, and its texture at 0.5 + 0.25 * 0.5 = 0.625. Origin 1 keeps the opposite end, so the
  // vertical case starts at y = 970 and v = 0.375. If just the rect were cut, the art would be
  // squeezed into it.
  const struct {
    ImageFillMethod method;
    int origin;
    Rect rect;
    Vector2 uvMin, uvMax;
  } cases[] = {
      {ImageFillMethod::Horizontal, 0, {{340, 940}, {440, 980}}, {0.5f, 0.0f}, {0.625f, 0.5f}},
      {ImageFillMethod::Horizontal, 1, {{640, 940}, {740, 980}}, {0.875f, 0.0f}, {1.0f, 0.5f}},
      {ImageFillMethod::Vertical, 0, {{340, 940}, {740, 950}}, {0.5f, 0.0f}, {1.0f, 0.125f}},
      {ImageFillMethod::Vertical, 1, {{340, 970}, {740, 980}}, {0.5f, 0.375f}, {1.0f, 0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(0.25f);
    world.Frame();
    const Quad2D& q = OnlyQuad();
    ExpectRectNear({q.min, q.max}, c.rect);
    ExpectRectNear({q.uvMin, q.uvMax}, {c.uvMin, c.uvMax}, 1e-5f);
    EXPECT_EQ(q.texture, texture);
  }

  image.SetFillAmount(7.0f);  // clamped to full
  EXPECT_FLOAT_EQ(image.GetFillAmount(), 1.0f);
  // A fill of nothing leaves the quad out altogether instead of adding one without width.
  image.SetFillAmount(0.0f);
  world.Frame();
  EXPECT_TRUE(ui.GetDrawList().quads.empty());
}

TEST_F(ImageTest, DrawOrderFollowsHierarchyThenCanvasSortingOrder) {
  Image& back = Box("back", {0, 0}, {10, 10});
  Image& front = Box("front", {0, 0}, {10, 10});
  back.SetColor({1, 0, 0, 1});
  front.SetColor({0, 1, 0, 1});
  // Created first but sorted above.
  Entity& overlay = world.Create("Overlay");
  overlay.AddComponent<Canvas>().SetSortingOrder(5);
  Entity& popup = world.Create("popup", overlay);
  popup.AddComponent<RectTransform>();
  popup.AddComponent<Image>().SetColor({0, 0, 1, 1});
  // The fixture's canvas gets an order of its own, 1, which is still below the overlay's 5.
  canvas->SetSortingOrder(1);
  world.Frame();
  const auto& quads = ui.GetDrawList().quads;
  ASSERT_EQ(quads.size(), 3u);
  // Within one canvas the later sibling is drawn later and so covers the earlier one, and the
  // canvas with the higher order follows after both.
  EXPECT_EQ(quads[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(quads[1].color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(quads[2].color, (Color{0, 0, 1, 1}));
}

TEST_F(ImageTest, WorldCanvasQuadsCarryTheirWorldMatrix) {
  Entity& bar = world.Create("HealthBar");
  auto& c = bar.AddComponent<Canvas>();
  c.SetRenderMode(CanvasRenderMode::WorldSpace);
  bar.GetComponent<RectTransform>()->SetSizeDelta({100, 20});
  bar.GetTransform().SetPosition({0, 2, 5});
  bar.GetTransform().SetLocalScale(Vector3(0.01f));
  // Anchored to all four corners with no extra size, so it takes on the full 100 by 20 of the
  // canvas.
  Entity& fill = Element("fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &bar);
  fill.AddComponent<Image>();
  world.Frame();
  const Quad2D& q = OnlyQuad();
  EXPECT_TRUE(q.inWorld);
  // The rect stays in canvas units, and scale and position live in the matrix. The corner (50, 10)
  // times 0.01 is (0.5, 0.1), and adding (0, 2, 5) gives (0.5, 2.1, 5).
  ExpectRectNear({q.min, q.max}, {{-50, -10}, {50, 10}});
  const Vector4 corner = q.world * Vector4(q.max, 0, 1);
  EXPECT_NEAR(corner.x, 0.5f, 1e-5f);
  EXPECT_NEAR(corner.y, 2.1f, 1e-5f);
  EXPECT_NEAR(corner.z, 5.0f, 1e-5f);
}

TEST_F(ImageTest, RawImageShowsItsTextureAndNothingWithout) {
  Entity& e = Element("portrait", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64});
  auto& raw = e.AddComponent<RawImage>();
  world.Frame();
  // Differs from an Image, which is still drawn in its plain colour when it has no texture.
  EXPECT_TRUE(ui.GetDrawList().quads.empty());
  auto target = std::make_shared<Texture>(64, 64, true);
  raw.SetTexture(target);
  world.Frame();
  EXPECT_EQ(OnlyQuad().texture, target);

  // Without a texture of its own it shows the image its file names.
  raw.SetTexture(nullptr);
  raw.SetSprite(std::string("gear"));
  world.Frame();
  EXPECT_EQ(OnlyQuad().texture, ui.FindTexture("gear"));
  // With neither a texture nor a sprite left it goes back to drawing nothing.
  raw.SetSprite({});
  world.Frame();
  EXPECT_TRUE(ui.GetDrawList().quads.empty());
}

TEST_F(ImageTest, NineSliceKeepsCornersAndStretchesEdgesAndMiddle) {
  auto texture = std::make_shared<Texture>(8, 8);
  // 200 x 100 centred on the 1080 x 1920 screen: x 440..640, y 910..1010.
  Image& panel = Box("panel", {0, 0}, {200, 100});
  panel.SetTexture(texture);
  // Borders are measured in texture pixels. Two of the eight make up a quarter of the texture,
  // which is where the 0.25 and 0.75 below come from.
  panel.SetBorder({2, 2, 2, 2});
  panel.SetBorderScale(10);  // a 2-pixel border is 20 units
  panel.SetCornerRadii({1, 2, 3, 4});
  world.Frame();
  const auto& quads = ui.GetDrawList().quads;
  ASSERT_EQ(quads.size(), 9u);
  // Bottom row first, left to right.
  const struct {
    Rect rect, uv;
    Vector4 radii;
  } expected[] = {
      {{{440, 910}, {460, 930}}, {{0, 0}, {0.25f, 0.25f}}, {0, 0, 0, 4}},
      {{{460, 910}, {620, 930}}, {{0.25f, 0}, {0.75f, 0.25f}}, Vector4(0)},
      {{{620, 910}, {640, 930}}, {{0.75f, 0}, {1, 0.25f}}, {0, 0, 3, 0}},
      {{{440, 930}, {460, 990}}, {{0, 0.25f}, {0.25f, 0.75f}}, Vector4(0)},
      {{{460, 930}, {620, 990}}, {{0.25f, 0.25f}, {0.75f, 0.75f}}, Vector4(0)},
      {{{620, 930}, {640, 990}}, {{0.75f, 0.25f}, {1, 0.75f}}, Vector4(0)},
      {{{440, 990}, {460, 1010}}, {{0, 0.75f}, {0.25f, 1}}, {1, 0, 0, 0}},
      {{{460, 990}, {620, 1010}}, {{0.25f, 0.75f}, {0.75f, 1}}, Vector4(0)},
      {{{620, 990}, {640, 1010}}, {{0.75f, 0.75f}, {1, 1}}, {0, 2, 0, 0}},
  };
  for (std::size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    ExpectRectNear({quads[i].min, quads[i].max}, expected[i].rect);
    ExpectRectNear({quads[i].uvMin, quads[i].uvMax}, expected[i].uv, 1e-5f);
    EXPECT_EQ(quads[i].radii, expected[i].radii);
    EXPECT_EQ(quads[i].texture, texture);
  }
}

TEST_F(ImageTest, NineSliceShrinksBordersThatDontFitAndHonoursTheFill) {
  auto texture = std::make_shared<Texture>(8, 8);
  Image& panel = Box("panel", {0, 0}, {30, 100});  // x 525..555: too narrow for two 20-unit borders
  panel.SetTexture(texture);
  panel.SetBorder({2, 2, 2, 2});
  panel.SetBorderScale(10);
  world.Frame();
  const auto& quads = ui.GetDrawList().quads;
  ASSERT_EQ(quads.size(), 6u) << "the middle column has no width left";
  // Two borders of 20 need 40 units where 30 exist, so both shrink by the same factor to 15 and
  // meet at x = 540.
  EXPECT_NEAR(quads[0].max.x - quads[0].min.x, 15.0f, 1e-3f);
  EXPECT_NEAR(quads[1].min.x, 540.0f, 1e-3f);
  // With the middle column gone, the second quad is the bottom right corner. Its texture still
  // starts at 0.75, so the border's art is squeezed and not cropped.
  EXPECT_NEAR(quads[1].uvMin.x, 0.75f, 1e-5f) << "the corners still show their whole art";

  // A half-filled bar: the right column and half the middle are cut away, the middle's art with it.
  panel.GetRectTransform()->SetSizeDelta({200, 100});  // x 440..640
  panel.SetFillMethod(ImageFillMethod::Horizontal);
  panel.SetFillAmount(0.5f);
  world.Frame();
  // The fill ends at x = 540, which removes the right column from 620 to 640 and leaves two
  // columns of three rows.
  ASSERT_EQ(quads.size(), 6u);
  for (const Quad2D& q : quads) EXPECT_LE(q.max.x, 540.0f + 1e-3f);
  EXPECT_NEAR(quads[1].max.x, 540.0f, 1e-3f);
  // The middle column runs from 460 to 620 and is cut at 540, its half. Its texture runs from 0.25
  // to 0.75 and is cut at half too, which is 0.5.
  EXPECT_NEAR(quads[1].uvMax.x, 0.5f, 1e-5f);
}

TEST_F(ImageTest, SpritesComeFromTheImageFolderOnceAndBrokenNamesAreReportedOnce) {
  Image& a = Box("a", {0, 0}, {64, 64});
  Image& b = Box("b", {100, 0}, {64, 64});
  a.SetSprite(std::string("coin"));
  b.SetSprite(std::string("coin"));
  world.Frame();
  const auto& quads = ui.GetDrawList().quads;
  ASSERT_EQ(quads.size(), 2u);
  ASSERT_TRUE(quads[0].texture);
  EXPECT_EQ(quads[0].texture, quads[1].texture) << "one texture shared by both";
  EXPECT_EQ(quads[0].texture, ui.FindTexture("coin"));

  // A texture set in code wins over the sprite.
  auto own = std::make_shared<Texture>(2, 2);
  b.SetTexture(own);
  world.Frame();
  EXPECT_EQ(quads[1].texture, own);

  a.SetSprite(std::string("no_such_image"));
  world.Frame();
  // A second frame with the same bad name, to show that the error is logged once and not again
  // each frame.
  world.Frame();
  ASSERT_EQ(quads.size(), 2u) << "still drawn, in its plain colour";
  EXPECT_FALSE(quads[0].texture);
  EXPECT_EQ(world.log.Count(LogLevel::Error, "No image 'no_such_image' in images/"), 1);
}

/// An image drawn through the interface system into an off-screen 96 x 64 screen, one canvas unit a
/// pixel: a 60 x 40 panel in the middle, from (18, 12) to (78, 52).
class RoundedImageRenderTest : public pelorin::testing::OffscreenGL {
 protected:
  void SetUp() override {
    OffscreenGL::SetUp();
    // A skip raised inside the base SetUp returns from that function alone, so this one has to
    // stop by itself before it builds a scene without a context.
    if (IsSkipped()) return;
    world.engine.AddModule<UiSystem>();
    Entity& canvasEntity = world.Create("Canvas");
    auto& canvas = canvasEntity.AddComponent<Canvas>();
    // Switches scaling off to keep one canvas unit equal to one pixel, which the fixed pixel
    // positions in the test rely on.
    canvas.SetScaleWithScreenSize(false);
    Entity& e = world.Create("Panel", canvasEntity);
    auto& rt = e.AddComponent<RectTransform>();
    rt.SetSizeDelta({60, 40});
    image = &e.AddComponent<Image>();
    image->SetColor({1, 0, 0, 1});
  }
  // Allows a small difference from pure red, so that rounding in the colours does not matter.
  bool IsPanel(int x, int y) const { return IsClose(At(x, y), 255, 0, 0, 8); }

  Image* image = nullptr;
};

TEST_F(RoundedImageRenderTest, CornersFollowTheirRadiiAndTheMiddleStaysFilled) {
  // Radii are top-left, top-right, bottom-right, bottom-left; pixels count from the bottom-left.
  struct Case {
    Vector4 radii;
    bool topLeft, topRight, bottomRight, bottomLeft;  // the corner pixel shows the panel
  };
  const Case cases[] = {
      {Vector4(0.0f), true, true, true, true},
      {Vector4(14.0f), false, false, false, false},
      {{14, 0, 14, 0}, false, true, false, true},
      {{0, 14, 0, 14}, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "radii " << c.radii.x << " " << c.radii.y << " " << c.radii.z << " "
                                      << c.radii.w);
    image->SetCornerRadii(c.radii);
    Draw();
    // Taken from well outside the panel, as the colour that a cut-off corner has to show.
    const Rgba background = At(2, 2);
    EXPECT_FALSE(IsClose(background, 255, 0, 0, 60)) << "the screen around the panel is not the panel";
    // These pixels lie one in from both edges of their corner. For a radius of 14 the top left arc
    // is centred at (32, 38). The pixel's middle, (19.5, 50.5), is about 17.7 away from it and
    // therefore outside the arc.
    EXPECT_EQ(IsPanel(19, 50), c.topLeft);
    EXPECT_EQ(IsPanel(76, 50), c.topRight);
    EXPECT_EQ(IsPanel(76, 13), c.bottomRight);
    EXPECT_EQ(IsPanel(19, 13), c.bottomLeft);
    // Being not red is too weak a check, since a corner filled with some other colour would pass
    // it too.
    if (!c.topLeft) {
      EXPECT_TRUE(IsClose(At(19, 50), background.r, background.g, background.b, 8))
          << "a round corner shows the screen";
    }
    EXPECT_TRUE(IsPanel(48, 32)) << "centre";
    // The edges between the corners are straight and full.
    EXPECT_TRUE(IsPanel(48, 13));
    // A radius of 14 leaves the top edge straight from x = 32 to 64 and the sides straight from y
    // = 26 to 38, so these samples must be full in each case.
    EXPECT_TRUE(IsPanel(48, 50));
    EXPECT_TRUE(IsPanel(19, 32));
    EXPECT_TRUE(IsPanel(76, 32));
  }
}

}  // namespace
}  // namespace pelorin::testing

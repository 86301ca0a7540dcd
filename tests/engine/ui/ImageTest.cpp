#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::ExpectRectNear;
using pelorin::testing::UiFixture;

class ImageTest : public UiFixture {
 protected:
  const Quad2D& OnlyQuad() {
    EXPECT_EQ(ui.GetDrawList().quads.size(), 1u);
    static const Quad2D none;
    return ui.GetDrawList().quads.empty() ? none : ui.GetDrawList().quads.front();
  }
};

TEST_F(ImageTest, AnchoredImageLandsInTheExpectedQuadAtTwoResolutions) {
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
  canvas->SetSortingOrder(1);
  world.Frame();
  const auto& quads = ui.GetDrawList().quads;
  ASSERT_EQ(quads.size(), 3u);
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
  Entity& fill = Element("fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &bar);
  fill.AddComponent<Image>();
  world.Frame();
  const Quad2D& q = OnlyQuad();
  EXPECT_TRUE(q.inWorld);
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
  EXPECT_TRUE(ui.GetDrawList().quads.empty());
  auto target = std::make_shared<Texture>(64, 64, true);
  raw.SetTexture(target);
  world.Frame();
  EXPECT_EQ(OnlyQuad().texture, target);
}

}  // namespace
}  // namespace pelorin::testing

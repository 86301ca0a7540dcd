/*
 * Checks how anchors, pivot, anchored position and size delta become a rect on screen. Elements
 * are built through the shared fixture, world.Frame() runs the layout, and the resulting rects are
 * compared in pixels, with y growing upwards. The table's expected rects are in canvas units and
 * get multiplied by the scale of each screen. Several later tests change a Transform, a size or
 * the active state after a first frame and check what the following frame makes of it.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::ExpectRectNear;
using pelorin::testing::UiFixture;

class RectTransformTest : public UiFixture {};

// The anchors span a box inside the parent. The size delta is added to the size of that span, and
// the position moves the pivot away from its matching point in the span.
struct LayoutCase {
  std::string name;
  Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
  /// The expected rect in canvas units on a canvas of the given size.
  std::function<Rect(float w, float h)> expected;
};

const std::vector<LayoutCase> kLayouts = {
    {"centred fixed size",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     [](float w, float h) {
       return Rect{{w / 2 - 100, h / 2 - 50}, {w / 2 + 100, h / 2 + 50}};
     }},
    {"bottom-left corner",
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 20},
     {100, 50},
     [](float, float) {
       return Rect{{10, 20}, {110, 70}};
     }},
    {"top-right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -20},
     {100, 50},
     [](float w, float h) {
       return Rect{{w - 110, h - 70}, {w - 10, h - 20}};
     }},
    {"stretched with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-40, -60},
     [](float w, float h) {
       // The span is the whole canvas, so the size is (w - 40, h - 60). The centred pivot splits
       // what is missing evenly: 20 at each side, 30 at top and bottom.
       return Rect{{20, 30}, {w - 20, h - 30}};
     }},
    {"top bar stretched across",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, -100},
     {0, 150},
     [](float w, float h) {
       return Rect{{0, h - 250}, {w, h - 100}};
     }},
    {"off-centre pivot and anchor",
     {0.25f, 0.5f},
     {0.25f, 0.5f},
     {1, 0},
     {30, -40},
     {60, 80},
     [](float w, float h) {
       // The pivot is the lower right corner and lands on (w / 4 + 30, h / 2 - 40). The rect grows
       // from there 60 to the left and 80 up.
       return Rect{{w / 4 - 30, h / 2 - 40}, {w / 4 + 30, h / 2 + 40}};
     }},
    {"stretched on one axis only, anchored in the middle",
     {0.5f, 0.2f},
     {0.5f, 0.8f},
     {0.5f, 0.5f},
     {0, 10},
     {300, 0},
     [](float w, float h) {
       // With no size delta the height is the span itself, 0.6 h, and the position lifts both
       // edges by 10.
       return Rect{{w / 2 - 150, 0.2f * h + 10}, {w / 2 + 150, 0.8f * h + 10}};
     }},
};

// Scaled to the width: 1080 x 1920 is the reference (1 px per unit); 540 x 1200 is half as wide and so
// half the scale, but relatively taller, so its canvas is 1080 x 2400 units.
struct ScreenCase {
  Vector2 screen;
  float scale;
  Vector2 canvas;
};
const std::vector<ScreenCase> kScreens = {{{1080, 1920}, 1.0f, {1080, 1920}}, {{540, 1200}, 0.5f, {1080, 2400}}};

TEST_F(RectTransformTest, LayoutTableAtTwoScreenSizes) {
  std::vector<RectTransform*> elements;
  elements.reserve(std::size(kLayouts));
  for (const LayoutCase& c : kLayouts)
    elements.push_back(
        Element(c.name, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta).GetComponent<RectTransform>());

  for (const ScreenCase& s : kScreens) {
    SetScreen(s.screen);
    world.Frame();
    for (std::size_t i = 0; i < kLayouts.size(); ++i) {
      SCOPED_TRACE(kLayouts[i].name + " on " + std::to_string(int(s.screen.x)) + "x" + std::to_string(int(s.screen.y)));
      const Rect units = kLayouts[i].expected(s.canvas.x, s.canvas.y);
      // Screen rects are pixels while GetSize() stays in canvas units. The centred case on 540 x
      // 1200 is {440, 1150} to {640, 1250} in units, so {220, 575} to {320, 625} in pixels, yet
      // still 200 x 100 in size.
      ExpectRectNear(elements[i]->GetScreenRect(), {units.min * s.scale, units.max * s.scale});
      EXPECT_NEAR(elements[i]->GetSize().x, units.Width(), 0.01f);
      EXPECT_NEAR(elements[i]->GetSize().y, units.Height(), 0.01f);
    }
  }
}

TEST_F(RectTransformTest, MatchingHeightOrABlendScalesByTheChosenSide) {
  SetScreen({540, 1200});
  // Width gives 540 / 1080 = 0.5 and height 1200 / 1920 = 0.625. The blend is their geometric
  // mean, about 0.5590; the arithmetic mean, 0.5625, would miss the tolerance.
  const struct { float match, scale; } cases[] = {{0.0f, 0.5f}, {1.0f, 0.625f}, {0.5f, std::sqrt(0.5f * 0.625f)}};
  for (const auto& c : cases) {
    canvas->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->ScaleFactorFor({540, 1200}), c.scale, 1e-5f) << "match " << c.match;
  }
  canvas->SetScaleWithScreenSize(false);
  canvas->SetConstantScaleFactor(2.0f);
  EXPECT_FLOAT_EQ(canvas->ScaleFactorFor({540, 1200}), 2.0f);
}

TEST_F(RectTransformTest, ChildAnchorsToItsParentsRectAndFollowsItsScale) {
  Entity& parent = Element("parent", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50});
  Entity& child = Element("child", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &parent);
  world.Frame();
  // The parent covers x 10 to 110, so an anchor range of 0.5 to 1 starts the child at 60.
  ExpectRectNear(child.GetComponent<RectTransform>()->GetScreenRect(), {{60, 20}, {110, 70}});

  // A scale on the parent's Transform (a punch, a press animation) scales the subtree about its pivot.
  parent.GetTransform().SetLocalScale({2, 2, 1});
  world.Frame();
  // The parent's pivot is its lower left corner, so (10, 20) stays put while 100 x 50 becomes 200
  // x 100.
  ExpectRectNear(parent.GetComponent<RectTransform>()->GetScreenRect(), {{10, 20}, {210, 120}});
  ExpectRectNear(child.GetComponent<RectTransform>()->GetScreenRect(), {{110, 20}, {210, 120}});
}

TEST_F(RectTransformTest, ScreenSpaceWorldPositionsArePixels) {
  SetScreen({540, 960});
  Entity& e = Element("e", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-100, 100}, {50, 50});
  world.Frame();
  // The canvas scale is 0.5 here, so an offset of (-100, 100) units from the lower right corner is
  // (-50, 50) pixels.
  const Vector3 p = e.GetTransform().GetPosition();
  EXPECT_NEAR(p.x, 540 - 50, 0.01f);
  EXPECT_NEAR(p.y, 50, 0.01f);
}

TEST_F(RectTransformTest, AMoveMadeOnTheTransformIsKeptAsTheAnchoredPosition) {
  Entity& e = Element("coin", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40});
  auto& rt = *e.GetComponent<RectTransform>();
  world.Frame();
  e.GetTransform().SetPosition({100, 200, 0});
  // Read before the next frame: the move must already show as an offset from the anchor at x =
  // 540, and the layout that follows must not undo it.
  EXPECT_NEAR(rt.GetAnchoredPosition().x, 100 - 540, 0.01f);
  world.Frame();
  EXPECT_NEAR(e.GetTransform().GetPosition().x, 100, 0.01f);
  EXPECT_NEAR(e.GetTransform().GetPosition().y, 200, 0.01f);
  ExpectRectNear(rt.GetScreenRect(), {{80, 180}, {120, 220}});

  rt.SetAnchoredPosition({10, -10});
  world.Frame();
  ExpectRectNear(rt.GetScreenRect(), {{530, 930}, {570, 970}});
}

TEST_F(RectTransformTest, SetSizeKeepsTheAnchorsAndScreenPointToLocalInvertsThePlacement) {
  Entity& e = Element("bar", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-80, 40});
  auto& rt = *e.GetComponent<RectTransform>();
  world.Frame();
  rt.SetSize({500, 60});
  world.Frame();
  EXPECT_NEAR(rt.GetSize().x, 500, 0.01f);
  // The anchors still span the full 1080, so a width of 500 is stored as a delta of -580.
  EXPECT_NEAR(rt.GetSizeDelta().x, 500 - 1080, 0.01f);
  Vector2 local;
  ASSERT_TRUE(rt.ScreenPointToLocal({540 + 125, 960 + 15}, local));
  EXPECT_NEAR(local.x, 125, 0.01f);
  EXPECT_NEAR(local.y, 15, 0.01f);
}

TEST_F(RectTransformTest, InactiveElementsAreNotLaidOutOrDrawn) {
  Image& a = Box("a", {0, 0}, {10, 10});
  world.Frame();
  EXPECT_EQ(ui.DrawnGraphicCount(), 1u);
  a.GetEntity().SetActive(false);
  world.Frame();
  EXPECT_EQ(ui.DrawnGraphicCount(), 0u);
  EXPECT_TRUE(ui.GetDrawList().quads.empty());
}

}  // namespace
}  // namespace pelorin::testing

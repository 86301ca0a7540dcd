#include "engine/ui/RectMask2D.h"

#include "UiFixture.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class RectMask2DTest : public UiFixture {
 protected:
  bool HitAt(Vector2 offset, Image& image) {
    const Ref<Graphic> hit = ui.Raycast(CenterPlus(offset));
    return hit && hit.Get() == &image;
  }
};

// A 400 x 400 panel in the middle of the screen masking its children: one inside, one hanging over its
// right edge, one above it and one below an element of its own.
TEST_F(RectMask2DTest, ChildrenAreCutAtTheMasksEdgeAndLeftOutWhenWhollyOutside) {
  Entity& panel = Element("Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
  panel.AddComponent<Image>();
  panel.AddComponent<RectMask2D>();
  Image& inside = Box("Inside", {0, 0}, {100, 100}, &panel);
  Image& overhanging = Box("Overhanging", {180, 0}, {100, 100}, &panel);
  Image& outside = Box("Outside", {0, 400}, {100, 100}, &panel);
  Entity& nested = Element("Nested", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}, &inside.GetEntity());
  Image& deep = Box("Deep", {0, 150}, {40, 40}, &nested);
  world.Frame();
  EXPECT_EQ(ui.DrawnGraphicCount(), 4u) << "all but the one above";
  EXPECT_TRUE(HitAt({0, 0}, inside));
  EXPECT_TRUE(HitAt({0, 150}, deep));
  EXPECT_TRUE(HitAt({150, 0}, overhanging));
  EXPECT_FALSE(HitAt({220, 0}, overhanging)) << "its part beyond the edge is cut off";
  EXPECT_FALSE(HitAt({0, 400}, outside));
  // The drawn quads of the masked children carry the mask's screen rect as their clip.
  const auto& quads = ui.GetDrawList().quads;
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[0].clipMax, quads[0].clipMin) << "the mask's own graphic is not cut";
  for (std::size_t i = 1; i < quads.size(); ++i) {
    EXPECT_EQ(quads[i].clipMin, Vector2(340, 760));
    EXPECT_EQ(quads[i].clipMax, Vector2(740, 1160));
  }

  // Growing the mask lets what now fits back in; shrinking it to nothing leaves only its own graphic.
  panel.GetComponent<RectTransform>()->SetSizeDelta({600, 1000});
  world.Frame();
  EXPECT_TRUE(HitAt({220, 0}, overhanging));
  EXPECT_TRUE(HitAt({0, 400}, outside));
  panel.GetComponent<RectTransform>()->SetSizeDelta({400, 0});
  world.Frame();
  EXPECT_EQ(ui.DrawnGraphicCount(), 1u);

  // A switched-off mask masks nothing.
  panel.GetComponent<RectMask2D>()->SetEnabled(false);
  world.Frame();
  EXPECT_EQ(ui.DrawnGraphicCount(), 5u);
  EXPECT_EQ(ui.GetDrawList().quads.back().clipMax, Vector2(0, 0));
}

}  // namespace
}  // namespace pelorin::testing

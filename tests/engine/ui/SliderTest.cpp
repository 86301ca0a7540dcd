/*
 * Drives a slider through its setters and through pointer events, and checks the stored value, the
 * announced values and the rect of the fill image. The fixture's constructor builds the slider and
 * records announcements in a list; a frame has to run after each change before the fill rect is
 * read.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::ExpectRectNear;
using pelorin::testing::UiFixture;

/// A 400 x 40 slider centred on the screen; its fill area matches its rect and holds the fill image.
class SliderTest : public UiFixture {
 protected:
  SliderTest() {
    Entity& root = Element("volume", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40});
    root.AddComponent<Image>().SetColor({0.2f, 0.2f, 0.2f, 1});
    Entity& area = Element("fill area", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &root);
    Entity& fill = Element("fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &area);
    fillImage = &fill.AddComponent<Image>();
    slider = &root.AddComponent<Slider>();
    slider->SetFillRect(fill.GetComponent<RectTransform>());
    // The listener captures this, so it writes into the fixture's own list; the values stay in the
    // order they were announced.
    slider->ValueChanged().Add([this](float v) { heard.push_back(v); });
    world.Frame();
  }
  Rect FillRect() { return fillImage->GetRectTransform()->GetScreenRect(); }

  Slider* slider = nullptr;
  Image* fillImage = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, ValueIsClampedRoundedAndAnnouncedOnlyWhenItChanges) {
  slider->SetRange(0, 10);
  slider->SetValue(4.4f);
  slider->SetValue(4.4f);
  slider->SetValue(25);
  slider->SetWholeNumbers(true);
  slider->SetValue(6.6f);
  slider->SetValueWithoutNotify(2);
  // The repeated 4.4 is silent, 25 is clamped to 10, switching to whole numbers leaves 10 as it
  // is, 6.6 rounds to 7, and the last 2 is stored without being announced.
  EXPECT_EQ(heard, (std::vector<float>{4.4f, 10.0f, 7.0f}));
  EXPECT_FLOAT_EQ(slider->GetValue(), 2.0f);
  EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 0.2f);
}

TEST_F(SliderTest, FillRectShowsTheValueInEachDirection) {
  const Rect whole{{340, 940}, {740, 980}};
  // A quarter of the slider is 100 of its 400 pixels sideways, or 10 of its 40 upright. The
  // direction names where the fill starts and which way it grows.
  const struct {
    SliderDirection direction;
    Rect fill;
  } cases[] = {{SliderDirection::LeftToRight, {{340, 940}, {440, 980}}},
               {SliderDirection::RightToLeft, {{640, 940}, {740, 980}}},
               {SliderDirection::BottomToTop, {{340, 940}, {740, 950}}},
               {SliderDirection::TopToBottom, {{340, 970}, {740, 980}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    slider->SetDirection(c.direction);
    slider->SetValue(0.25f);
    world.Frame();
    ExpectRectNear(FillRect(), c.fill);
    slider->SetValue(1.0f);
    world.Frame();
    ExpectRectNear(FillRect(), whole);
  }
}

TEST_F(SliderTest, PointerPressAndDragSetTheValue) {
  slider->SetRange(0, 100);
  // The slider's left edge is at x = 340, so a press 300 pixels further in is 300 / 400 of the
  // range, or 75.
  world.PointerDown({340 + 300, 960});
  world.Frame();
  EXPECT_NEAR(slider->GetValue(), 75, 1e-3f);
  world.PointerMove({340 + 100, 1200});  // dragging off the slider still follows along it
  world.Frame();
  EXPECT_NEAR(slider->GetValue(), 25, 1e-3f);
  world.PointerMove({0, 960});
  world.Frame();
  EXPECT_NEAR(slider->GetValue(), 0, 1e-3f);
  world.PointerUp({0, 960});
  world.Frame();
  // At zero the fill keeps its height and collapses to no width at the left edge.
  ExpectRectNear(FillRect(), {{340, 940}, {340, 980}});

  slider->SetInteractable(false);
  // This press would give 75 on an interactable slider; the value has to stay at 0.
  world.PointerDown({640, 960});
  world.Frame();
  EXPECT_NEAR(slider->GetValue(), 0, 1e-3f);
}

}  // namespace
}  // namespace pelorin::testing

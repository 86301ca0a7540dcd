/*
 * Drives a button with simulated presses and checks its click count and the tint of its image. The
 * fixture builds one 300 by 120 image with a button on it and counts clicks through a listener.
 * Input and property changes are followed by a frame before the tests look at their effect, since
 * the interface reacts during frames.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::UiFixture;

class ButtonTest : public UiFixture {
 protected:
  ButtonTest() : image(Box("claim", {0, 0}, {300, 120})), button(image.GetEntity().AddComponent<Button>()) {
    button.Clicked().Add([this] { ++clicks; });
    // Without a fade the tint reaches its final colour in the single frame that the colour checks
    // wait for.
    button.fadeDuration = 0.0f;
    world.Frame();
  }
  void Tap(Vector2 p = CenterPlus({0, 0})) {
    world.PointerDown(p);
    world.Frame();
    world.PointerUp(p);
    world.Frame();
  }

  Image& image;
  Button& button;
  int clicks = 0;
};

TEST_F(ButtonTest, ClickRaisesClickedOnceAndOnlyWhileInteractable) {
  Tap();
  EXPECT_EQ(clicks, 1);
  // The button reaches 150 units to each side of its centre, so a tap at 200 misses it.
  Tap(CenterPlus({200, 0}));  // beside it
  EXPECT_EQ(clicks, 1);

  button.SetInteractable(false);
  Tap();
  EXPECT_EQ(clicks, 1);
  // Unlocked again first, so that the group below is the only thing holding the next tap back.
  button.SetInteractable(true);

  // A locked group above stops it just the same, and lets it go again.
  auto& group = canvasEntity->AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  Tap();
  EXPECT_EQ(clicks, 1);
  group.SetInteractable(true);
  Tap();
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TintsItsGraphicForEachState) {
  image.SetColor({1, 0.5f, 0.5f, 1});
  world.Frame();
  EXPECT_EQ(image.GetTint(), button.normalColor);

  world.PointerDown(CenterPlus({0, 0}));
  world.Frame();
  EXPECT_EQ(image.GetTint(), button.pressedColor);
  // The tint multiplies into the draw, leaving the designer's colour alone.
  const Quad2D& q = ui.GetDrawList().quads.at(0);
  EXPECT_NEAR(q.color.g, 0.5f * button.pressedColor.g, 1e-5f);
  EXPECT_EQ(image.GetColor(), (Color{1, 0.5f, 0.5f, 1}));

  world.PointerUp(CenterPlus({0, 0}));
  world.Frame();
  EXPECT_EQ(image.GetTint(), button.highlightedColor);  // still under the pointer
  world.PointerMove(CenterPlus({400, 0}));
  world.Frame();
  EXPECT_EQ(image.GetTint(), button.normalColor);
  button.SetInteractable(false);
  world.Frame();
  EXPECT_EQ(image.GetTint(), button.disabledColor);
}

TEST_F(ButtonTest, TintFadesOverItsDurationInRealTime) {
  button.fadeDuration = 0.1f;
  world.engine.GetTime().SetTimeScale(0.0f);  // a paused game still animates its buttons
  world.PointerDown(CenterPlus({0, 0}));
  world.Frame();
  const float halfway = image.GetTint().r;
  EXPECT_LT(halfway, button.normalColor.r);
  EXPECT_GT(halfway, button.pressedColor.r);
  // With the first frame these have to cover the whole 0.1 seconds, after which the tint must
  // equal the pressed colour exactly.
  world.Frames(6);
  EXPECT_EQ(image.GetTint(), button.pressedColor);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Checks the animations that change a button's size, colour and corner radii by moving a simulated
 * pointer and reading the result once time has passed. An animation is added and set up while the
 * button is inactive; Live then switches it on with the pointer elsewhere, and Press, Release and
 * Leave each run the frames that turn pointer input into button events. With the default duration
 * of 0.2 s, a look after 0.1 s finds a value on its way and one after 0.21 s or more finds it at
 * its target. The number of active tweens in the world tells how many animations an event has
 * started.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "support/Testing.h"
#include "ui/ColorUIAnim.h"
#include "ui/QButton.h"
#include "ui/RoundnessUIAnim.h"
#include "ui/SizeUIAnim.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::UiFixture;

/// A 300 x 120 button in the middle of the screen with a child icon; animations are put together on
/// the inactive button and come alive when it is switched on, as a scene does it.
class UIAnimTest : public UiFixture {
 protected:
  // The members are initialised in the order face, icon, button. The icon is made a child of the
  // face's entity and button is another name for that same entity, so face has to come first.
  UIAnimTest()
      : face(Box("Button", {0, 0}, {300, 120})),
        icon(Box("Icon", {0, 0}, {60, 60}, &face.GetEntity())),
        button(face.GetEntity()) {
    button.AddComponent<QButton>();
    button.SetActive(false);
  }
  void Live() {
    // Parking the pointer away from the button and running a frame makes the next move onto it a
    // real enter event.
    button.SetActive(true);
    world.PointerMove(kAway);
    world.Frame();
  }
  void Press() {
    // The move gets a frame of its own, so the button is already hovered when the pointer goes
    // down.
    world.PointerMove(CenterPlus({0, 0}));
    world.Frame();
    world.PointerDown(CenterPlus({0, 0}));
    world.Frame();
  }
  void Release() {
    world.PointerUp(CenterPlus({0, 0}));
    world.Frame();
  }
  void Leave() {
    world.PointerMove(kAway);
    world.Frame();
  }
  float Scale() const { return button.GetTransform().GetLocalScale().x; }
  // Counts every tween in this world, so a test must let earlier ones run out before it reads the
  // number as the effect of one event.
  std::size_t Tweens() { return TweenManager::Of(world.engine).ActiveCount(); }

  static constexpr Vector2 kAway{100, 100};
  Image& face;
  Image& icon;
  Entity& button;
};

TEST_F(UIAnimTest, SizeWithDefaultsShrinksWhilePressedAndComesBackOnRelease) {
  auto& size = button.AddComponent<SizeUIAnim>();
  EXPECT_TRUE(size.IsButtonRequired());
  Live();
  Press();
  world.RunFor(0.1);
  EXPECT_LT(Scale(), 1.0f);
  EXPECT_GT(Scale(), 0.9f) << "over 0.2 s, not at once";
  // 0.1 + 0.11 = 0.21 s, just past the 0.2 s duration.
  world.RunFor(0.11);
  EXPECT_NEAR(Scale(), 0.9f, 1e-4f);
  EXPECT_EQ(button.GetTransform().GetLocalScale(), Vector3(Scale())) << "on every axis";
  Release();
  world.RunFor(0.1);
  EXPECT_LT(Scale(), 1.0f);
  world.RunFor(0.11);
  EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
}

TEST_F(UIAnimTest, HoverPlaysOnEnterAndExitAndRelativeSizesAddToTheScale) {
  auto& size = button.AddComponent<SizeUIAnim>();
  size.eventType = UIEvent::Hover;
  // Relative sizes are added to the current scale: entering gives 1 + 0.25 = 1.25 and leaving
  // gives 1.25 - 0.25 = 1. The way back ends at 1 only because the enter animation was allowed to
  // finish first.
  size.to = 0.25f;
  size.from = -0.25f;
  size._isRelative = true;
  Live();
  world.PointerMove(CenterPlus({0, 0}));
  world.Frame();
  world.RunFor(0.25);
  EXPECT_NEAR(Scale(), 1.25f, 1e-4f);
  Leave();
  world.RunFor(0.25);
  EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
}

TEST_F(UIAnimTest, ColourGoesToItsTargetOnPressAndBackToTheOriginalOnRelease) {
  const Color original{0.5f, 0.4f, 0.3f, 0.2f};
  struct Case {
    bool alphaOnly, relative;
    Color pressed;
  };
  const Case cases[] = {
      {true, true, {0.5f, 0.4f, 0.3f, 0.9f}},   // alpha raised by 0.7
      {true, false, {0.5f, 0.4f, 0.3f, 0.7f}},  // alpha set to 0.7
      {false, true, {0.5f, 0.4f, 0.3f, 0.9f}},  // every channel plus (0, 0, 0, 0.7)
      {false, false, {0.0f, 0.0f, 0.0f, 0.7f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "alpha only " << c.alphaOnly << ", relative " << c.relative);
    // Both colours are set before Live, because going live is when the animation records its
    // originals.
    face.SetColor(original);
    icon.SetColor({1, 1, 1, 0.1f});
    button.SetActive(false);
    auto& anim = button.AddComponent<ColorUIAnim>();
    anim.isAlphaOnly = c.alphaOnly;
    anim.isRelative = c.relative;
    anim.targetGraphics = {Ref<Graphic>(&face), Ref<Graphic>(&icon)};
    Live();
    ASSERT_EQ(anim.originalColors.size(), 2u);
    EXPECT_EQ(anim.originalColors[0], original);
    Press();
    world.RunFor(0.25);
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(face.GetColor().ToVector4()[i], c.pressed.ToVector4()[i], 1e-4f) << "channel " << i;
    // The icon starts at alpha 0.1, so a relative change gives 0.1 + 0.7 = 0.8 and an absolute one
    // 0.7. Had it used the face's original of 0.2, the relative result would be 0.9.
    const float iconPressed = c.relative ? 0.8f : 0.7f;
    EXPECT_NEAR(icon.GetAlpha(), iconPressed, 1e-4f) << "each graphic from its own original";
    Release();
    world.RunFor(0.25);
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(face.GetColor().ToVector4()[i], original.ToVector4()[i], 1e-4f) << "channel " << i;
    EXPECT_NEAR(icon.GetAlpha(), 0.1f, 1e-4f);
    // The button is shared by all the cases, so an animation left on it would drive the same
    // graphics together with the next one.
    world.engine.DestroyNow(anim);
  }
}

TEST_F(UIAnimTest, EnablingTwiceStartsEachAnimationTwicePerPress) {
  auto& size = button.AddComponent<SizeUIAnim>();
  Live();
  Press();
  // Read right after the press, while the tween still has most of its 0.2 s to run; a finished
  // tween would no longer be counted.
  const std::size_t once = Tweens();
  Release();
  world.RunFor(0.3);
  ASSERT_EQ(Tweens(), 0u);
  EXPECT_EQ(once, 1u);

  size.SetEnabled(false);
  size.SetEnabled(true);
  Press();
  EXPECT_EQ(Tweens(), 2u);
  // Both tweens head for the same absolute size of 0.9, so the final scale cannot tell one from
  // two; only the count above can.
  world.RunFor(0.3);
  EXPECT_NEAR(Scale(), 0.9f, 1e-4f);

  // A disabled animation still hears its button; a destroyed one does not.
  size.SetEnabled(false);
  Release();
  EXPECT_EQ(Tweens(), 2u);
  // Lets the release tweens finish, so that a count of zero after the next press can only mean
  // that nothing was started.
  world.RunFor(0.3);
  world.engine.DestroyNow(size);
  Press();
  EXPECT_EQ(Tweens(), 0u);
}

TEST_F(UIAnimTest, RoundnessGivesEveryTargetTheRadiusAndReturnsToTheFirstTargetsOriginal) {
  // Four different radii show which corner the way back uses: 4 is the first, and the icon's own
  // 30 must not return.
  face.SetCornerRadii({4, 6, 8, 10});
  icon.SetCornerRadius(30);
  auto& round = button.AddComponent<RoundnessUIAnim>();
  round.targets = {Ref<Image>(&face), Ref<Image>(&icon)};
  Live();
  EXPECT_EQ(round.originalRadius, (std::array<float, 4>{4, 6, 8, 10}));
  Press();
  world.RunFor(0.1);
  EXPECT_GT(face.GetCornerRadii().x, 4.0f);
  EXPECT_LT(face.GetCornerRadii().x, 12.0f);
  world.RunFor(0.11);
  EXPECT_EQ(face.GetCornerRadii(), Vector4(12.0f)) << "all four corners alike";
  EXPECT_EQ(icon.GetCornerRadii(), Vector4(12.0f));
  Release();
  world.RunFor(0.25);
  EXPECT_EQ(face.GetCornerRadii(), Vector4(4.0f));
  EXPECT_EQ(icon.GetCornerRadii(), Vector4(4.0f)) << "back to the first target's top-left radius";
}

TEST_F(UIAnimTest, RoundnessWithoutTargetsFailsAtCreationAndDoesNothing) {
  face.SetCornerRadius(5);
  button.AddComponent<RoundnessUIAnim>();
  Live();
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, RoundnessUIAnim::kNoTargets));
  Press();
  Release();
  // Checked before any more time passes, since a tween started by the press or the release would
  // still be active here.
  EXPECT_EQ(Tweens(), 0u);
  world.RunFor(0.3);
  EXPECT_EQ(face.GetCornerRadii(), Vector4(5.0f));
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Checks a button that shows a press by lowering its face and caption and hiding its base. The
 * fixture builds the parts, hands them to the button and offers one check for the whole released
 * look and one for the whole pressed look. The tests press and release through the pointer, and in
 * between grey out, disable, destroy or unload the button to see which look remains.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "support/Testing.h"
#include "ui/SpriteButton.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::UiFixture;

/// A sprite button whose raised face sits 20 px above its pressed place, with a caption.
class SpriteButtonTest : public UiFixture {
 protected:
  // Make has to run before `root` is bound, so `button` must stay declared ahead of `root`.
  SpriteButtonTest() : button(&Make("Play")), root(button->GetEntity()) { world.Frame(); }

  /// A button with its face, base and caption under it. Added disabled so that its parts are set before
  /// it reads them, as a file would.
  SpriteButton& Make(const std::string& name) {
    Entity& at = Box(name, {0, 0}, {300, 120}).GetEntity();
    // Face and caption start at y 10 and the base at y -10; the button is expected to take the
    // first as its released place and the second as its pressed one.
    auto& face = Box("Face", kRaised, {300, 100}, &at);
    auto& base = Box("Base", kLowered, {300, 100}, &at);
    auto& caption = Element("Caption", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, kRaised, {200, 60}, &at);
    caption.AddComponent<Text>().SetText("Play");
    auto& made = at.AddComponent<SpriteButton>();
    made.SetEnabled(false);
    made.foreground = face.GetRectTransform();
    made.background = base.GetRectTransform();
    made.text = caption.GetComponent<Text>();
    made.SetEnabled(true);
    return made;
  }
  RectTransform& Face() { return *button->foreground.Get(); }
  // The fixture assigns only `text`; the button fills in textRect itself. This dereferences it
  // unchecked, so it can't be used on a button that never had a caption.
  RectTransform& Caption() { return *button->textRect.Get(); }
  Entity& Base() { return button->background.Get()->GetEntity(); }
  void Down() {
    world.PointerDown(CenterPlus({0, 0}));
    world.Frame();
  }
  void Up() {
    world.PointerUp(CenterPlus({0, 0}));
    world.Frame();
  }
  void ExpectReleased() {
    EXPECT_FALSE(button->IsPressedLook());
    EXPECT_EQ(Face().GetAnchoredPosition(), kRaised);
    EXPECT_EQ(Caption().GetAnchoredPosition(), kRaised);
    EXPECT_TRUE(Base().IsActiveSelf());
  }
  void ExpectPressed() {
    EXPECT_TRUE(button->IsPressedLook());
    EXPECT_EQ(Face().GetAnchoredPosition(), kLowered);
    EXPECT_EQ(Caption().GetAnchoredPosition(), kLowered);
    EXPECT_FALSE(Base().IsActiveSelf());
  }

  static constexpr Vector2 kRaised{0, 10};
  static constexpr Vector2 kLowered{0, -10};
  SpriteButton* button = nullptr;
  Entity& root;
};

TEST_F(SpriteButtonTest, PressMovesTheFaceAndCaptionDownAndHidesTheBase) {
  EXPECT_EQ(button->releasePosition, Vector3(0, 10, 0));
  EXPECT_EQ(button->pressPosition, Vector3(0, -10, 0));
  ASSERT_NE(button->textRect.Get(), nullptr);
  ExpectReleased();
  Down();
  ExpectPressed();
  Up();
  ExpectReleased();
}

// A greyed-out button misses the release, so nothing raises the face again. Making it interactive
// doesn't reset the look either; that takes a full press and release.
TEST_F(SpriteButtonTest, GreyedOutWhileHeldItStaysPressedUntilTheNextPressAndRelease) {
  Down();
  button->IsInteractive(false);
  Up();
  ExpectPressed();
  Down();
  Up();
  ExpectPressed();  // still greyed out: nothing heard
  button->IsInteractive(true);
  Down();
  Up();
  ExpectReleased();
}

TEST_F(SpriteButtonTest, DisabledWhileHeldItComesBackReleasedWithItsPlacesIntact) {
  Down();
  button->SetEnabled(false);
  // Checked without running a frame: disabling itself must put the parts back.
  ExpectReleased();
  Up();  // not heard: the button is disabled
  button->SetEnabled(true);
  // Had the face stayed lowered, enabling could have taken y -10 for the raised place, and the
  // button would no longer move when pressed.
  EXPECT_EQ(button->releasePosition, Vector3(0, 10, 0));
  Down();
  ExpectPressed();
  Up();
  ExpectReleased();
  // Disabled, it no longer follows the pointer.
  button->SetEnabled(false);
  Down();
  EXPECT_FALSE(button->IsPressedLook());
  EXPECT_EQ(Face().GetAnchoredPosition(), kRaised);
}

TEST_F(SpriteButtonTest, DestroyedOrUnloadedWhileHeldItGoesQuietly) {
  Down();
  world.engine.Destroy(root);
  // The entity is gone after this frame, so `button` and `root` must not be used any more, nor the
  // helpers that read them; the rest of the test works with `next`.
  world.Frame();
  EXPECT_EQ(world.engine.Find<SpriteButton>(), nullptr);

  // Held again in a fresh button when its scene goes away.
  world.engine.Scenes().SetBuild({"Menu", "Next"});
  // The scene's builder creates nothing, so a SpriteButton found after the load could only be one
  // left over from the old scene.
  world.engine.Scenes().Register("Next", [](Scene&) {});
  // Ends the press begun at the top of the test; otherwise the pointer would still be down and the
  // next Down would be no new press.
  world.PointerUp(CenterPlus({0, 0}));
  SpriteButton& next = Make("Again");
  world.Frame();
  Down();
  ASSERT_TRUE(next.IsPressedLook());
  world.engine.Scenes().LoadNow("Next");
  world.Frame();
  EXPECT_EQ(world.engine.Find<SpriteButton>(), nullptr);
}

TEST_F(SpriteButtonTest, WithoutACaptionOnlyTheFaceMoves) {
  // Fetched while the button still has its caption, because textRect may no longer lead to it once
  // `text` is cleared and the button enabled again.
  RectTransform& caption = Caption();
  button->SetEnabled(false);
  button->text = nullptr;
  button->SetEnabled(true);
  Down();
  EXPECT_EQ(Face().GetAnchoredPosition(), kLowered);
  EXPECT_EQ(caption.GetAnchoredPosition(), kRaised);
}

}  // namespace
}  // namespace pelorin::testing

#include <gtest/gtest.h>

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
  SpriteButtonTest() : root(Box("Play", {0, 0}, {300, 120}).GetEntity()) {
    auto& face = Box("Face", kRaised, {300, 100}, &root);
    auto& base = Box("Base", kLowered, {300, 100}, &root);
    auto& caption = Element("Caption", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, kRaised, {200, 60}, &root);
    caption.AddComponent<Text>().SetText("Play");
    // Added disabled so that its parts are set before it reads them, as a file would.
    button = &root.AddComponent<SpriteButton>();
    button->SetEnabled(false);
    button->foreground = face.GetRectTransform();
    button->background = base.GetRectTransform();
    button->text = caption.GetComponent<Text>();
    button->SetEnabled(true);
    world.Frame();
  }
  RectTransform& Face() { return *button->foreground.Get(); }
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
  Entity& root;
  SpriteButton* button = nullptr;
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
  ExpectReleased();
  Up();  // not heard: the button is disabled
  button->SetEnabled(true);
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

TEST_F(SpriteButtonTest, WithoutACaptionOnlyTheFaceMoves) {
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

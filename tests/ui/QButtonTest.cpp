/*
 * Checks which pointer events a button passes on, in what order, and how its interactivity changes
 * alpha. The fixture's listeners append each event's name to one journal, and helpers feed the
 * pointer and run a frame after each step. Tests clear the journal once the setup is done, then
 * compare what was heard with the expected sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "support/Testing.h"
#include "ui/QButton.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::UiFixture;

/// A 300 x 120 button in the middle of the screen with a child icon, every event written to a journal.
class QButtonTest : public UiFixture {
 protected:
  QButtonTest()
      : image(Box("Button", {0, 0}, {300, 120})),
        icon(Box("Icon", {0, 0}, {60, 60}, &image.GetEntity())),
        button(image.GetEntity().AddComponent<QButton>()) {
    button.Clicked.AddListener([this] { heard.emplace_back("Clicked"); });
    button.PointerDown.AddListener([this] { heard.emplace_back("PointerDown"); });
    button.PointerUp.AddListener([this] { heard.emplace_back("PointerUp"); });
    button.MouseEnter.AddListener([this] { heard.emplace_back("MouseEnter"); });
    button.MouseExit.AddListener([this] { heard.emplace_back("MouseExit"); });
    // Parks the pointer off the button, so that the first move onto it raises MouseEnter.
    world.PointerMove(kAway);
    world.Frame();
  }
  // Press and release each get their own frame, so the button meets them as separate steps and the
  // journal can be read in between.
  void Down(Vector2 p = CenterPlus({0, 0})) {
    world.PointerDown(p);
    world.Frame();
  }
  void Up(Vector2 p = CenterPlus({0, 0})) {
    world.PointerUp(p);
    world.Frame();
  }
  void TapAndLeave() {
    world.PointerMove(CenterPlus({0, 0}));
    world.Frame();
    Down();
    Up();
    world.PointerMove(kAway);
    world.Frame();
  }
  using Journal = std::vector<std::string>;

  static constexpr Vector2 kAway{100, 100};
  // Members are initialised in the order of declaration: the image must come before the icon and
  // the button, which are both built on its entity.
  Image& image;
  Image& icon;
  QButton& button;
  Journal heard;
};

TEST_F(QButtonTest, ATapRaisesEachEventInPointerOrder) {
  TapAndLeave();
  EXPECT_EQ(heard, (Journal{"MouseEnter", "PointerDown", "PointerUp", "Clicked", "MouseExit"}));

  // Released beside the button: the press still ends with PointerUp, but it is no click.
  heard.clear();
  // The release lies 400 px to the side, well past the button's half width of 150. Single events
  // are counted instead of comparing the whole journal, as the pointer's travel may add enter and
  // exit events.
  Down();
  Up(CenterPlus({400, 0}));
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "PointerUp"), 1);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Clicked"), 0);
}

TEST_F(QButtonTest, PointerDownAsClickRaisesClickedOnTheDownOnly) {
  button.SetPointerDownAsClick();
  EXPECT_TRUE(button.ClickIsPointerDown());
  world.PointerMove(CenterPlus({0, 0}));
  world.Frame();
  // Drops the MouseEnter from moving onto the button, leaving only what the press itself raises.
  heard.clear();
  Down();
  EXPECT_EQ(heard, (Journal{"PointerDown", "Clicked"}));
  Up();  // the engine's click that follows raises nothing more
  EXPECT_EQ(heard, (Journal{"PointerDown", "Clicked", "PointerUp"}));
}

TEST_F(QButtonTest, ANonInteractiveButtonRaisesNothing) {
  // Both click modes are tried, since a click on the press and a click on the release must each be
  // held back.
  for (const bool clickOnDown : {false, true}) {
    button._clickIsPointerDown = clickOnDown;
    button.IsInteractive(false);
    heard.clear();
    TapAndLeave();
    EXPECT_TRUE(heard.empty()) << clickOnDown;

    // Greyed out while held: the release is not heard either.
    button.IsInteractive(true);
    // This press happens while the button is still interactive and is heard; the journal is
    // cleared afterwards so that only the release is judged.
    Down();
    button.IsInteractive(false);
    heard.clear();
    Up();
    EXPECT_TRUE(heard.empty()) << clickOnDown;
    button.IsInteractive(true);
  }
}

// The alpha reaches the button's own image and its active children. One box is a child but
// inactive, the other is active but no child, and both must keep an alpha of 1.
TEST_F(QButtonTest, InteractivitySetsTheAlphaOfTheActiveHierarchyOnlyOnAChange) {
  Image& hidden = Box("Hidden", {0, 0}, {10, 10}, &image.GetEntity());
  hidden.GetEntity().SetActive(false);
  Image& outside = Box("Outside", {0, 300}, {10, 10});
  button._disabledAlpha = 0.4f;

  button.IsInteractive(false);
  EXPECT_FALSE(button.IsInteractive());
  EXPECT_FLOAT_EQ(image.GetAlpha(), 0.4f);
  EXPECT_FLOAT_EQ(icon.GetAlpha(), 0.4f);
  EXPECT_FLOAT_EQ(hidden.GetAlpha(), 1.0f);  // inactive when the change came
  EXPECT_FLOAT_EQ(outside.GetAlpha(), 1.0f);

  // The same value again leaves a designer's alpha alone.
  icon.SetAlpha(0.25f);
  button.IsInteractive(false);
  EXPECT_FLOAT_EQ(icon.GetAlpha(), 0.25f);

  // A real change overwrites whatever alpha was set by hand: the icon goes from 0.25 to 1, not
  // back to its earlier value.
  button.IsInteractive(true);
  EXPECT_FLOAT_EQ(image.GetAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(icon.GetAlpha(), 1.0f);
  icon.SetAlpha(0.25f);
  button.IsInteractive(true);
  EXPECT_FLOAT_EQ(icon.GetAlpha(), 0.25f);
}

// The call flips the flag instead of setting it, so a second call undoes the first.
TEST(QButtonModeTest, NumericModeTogglesTheEditorFlag) {
  TestWorld world;
  auto& button = world.Create("b").AddComponent<QButton>();
  button.SetModeToNumeric();
  EXPECT_TRUE(button.needShowAdvancedProperties);
  button.SetModeToNumeric();
  EXPECT_FALSE(button.needShowAdvancedProperties);
}

}  // namespace
}  // namespace pelorin::testing

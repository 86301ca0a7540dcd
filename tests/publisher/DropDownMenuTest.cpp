/*
 * Drives the drop-down debug menu by simulated taps and by direct calls, then reads back its panel
 * size, gear angle, flags and what a pointer would hit. Most tests use the menu that the start-up
 * step creates; the later ones assemble their own to vary the opening axis or leave the panel out.
 * A tap or call flips the collapsed flag immediately, while the panel and gear move over the
 * following frames, so time has to be run before sizes and angles are checked.
 */
#include "publisher/DropDownMenu.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "publisher/VantoroInitializeSettings.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class DropDownMenuTest : public ::testing::Test {
 protected:
  DropDownMenuTest() : ui(world.engine.AddModule<UiSystem>()) { world.engine.GetInput().SetScreenSize({1080, 1920}); }

  /// The shipped debug menu, as the start-up step makes it.
  DropDownMenu& ShippedMenu() {
    // The frame lets the new menu settle into its closed state before a test looks at it. The
    // exception fails the test with a readable reason, since a reference can't stand for a missing
    // menu.
    VantoroInitializeSettings::Initialize();
    world.Frame();
    DropDownMenu* menu = world.engine.Find<DropDownMenu>();
    if (!menu) throw std::runtime_error("the root manager carries no drop-down menu");
    return *menu;
  }

  // Press and release get a frame each, so the UI sees the pointer down before it sees it up.
  void Tap(Vector2 at) {
    world.PointerDown(at);
    world.Frame();
    world.PointerUp(at);
    world.Frame();
  }
  static Vector2 Centre(const Rect& r) { return (r.min + r.max) * 0.5f; }
  Rect ScreenRectOf(Entity& e) { return e.GetComponent<RectTransform>()->GetScreenRect(); }
  float GearAngle(DropDownMenu& menu) { return menu.settingsButton->GetTransform().GetEulerAngles().z; }
  Vector2 PanelSize(DropDownMenu& menu) { return menu.dropDownRectTransform->GetSizeDelta(); }
  /// Whether the pointer would hit this element now.
  bool Hittable(Entity& e) {
    // The hit must be this very entity; nothing at its centre, or another element there, gives
    // false.
    const Ref<Graphic> hit = ui.Raycast(Centre(ScreenRectOf(e)));
    return hit && &hit->GetEntity() == &e;
  }

  // Must stay declared before `ui`, whose initialiser takes the module from this world's engine.
  TestWorld world;
  UiSystem& ui;
};

TEST_F(DropDownMenuTest, TheGearOpensAndClosesThePanelAndTurnsWithIt) {
  DropDownMenu& menu = ShippedMenu();
  Entity& gear = menu.settingsButton->GetEntity();
  Entity& feedback = menu.dropDownRectTransform->GetTransform().FindChild("Feedback")->GetEntity();
  const Vector2 open = menu.openSize;
  ASSERT_GT(open.y, 0.0f);

  // Closed at start: the open width kept, no height, the gear at its closed angle, the buttons hidden.
  EXPECT_TRUE(menu.optionsMenuCollapsed);
  EXPECT_EQ(PanelSize(menu), Vector2(open.x, 0.0f));
  EXPECT_NEAR(GearAngle(menu), 90.0f, 1e-3f);
  EXPECT_FALSE(Hittable(feedback));

  Tap(Centre(ScreenRectOf(gear)));
  // The flag tells where the menu is heading, not where it is: it changes at the tap, while
  // `isAnimating` stays true until the panel arrives.
  EXPECT_FALSE(menu.optionsMenuCollapsed);
  EXPECT_TRUE(menu.isAnimating);
  world.RunFor(0.5);
  EXPECT_FALSE(menu.isAnimating);
  EXPECT_EQ(PanelSize(menu), open);
  EXPECT_NEAR(GearAngle(menu), 45.0f, 0.01f);
  EXPECT_TRUE(Hittable(feedback));

  // A tap on the gear of an open menu must count once. Closing and then reopening would leave the
  // flag false below.
  Tap(Centre(ScreenRectOf(gear)));
  world.RunFor(0.5);
  EXPECT_TRUE(menu.optionsMenuCollapsed);
  EXPECT_EQ(PanelSize(menu), Vector2(open.x, 0.0f));
  EXPECT_NEAR(GearAngle(menu), 90.0f, 0.01f);
}

TEST_F(DropDownMenuTest, ATapOnTheMenuKeepsItOpenAndATapElsewhereClosesIt) {
  DropDownMenu& menu = ShippedMenu();
  Entity& panel = menu.dropDownRectTransform->GetEntity();
  Entity& privacy = panel.GetTransform().FindChild("PrivacyPolicy")->GetEntity();
  ASSERT_TRUE(privacy.CompareTag(DropDownMenu::kMenuTag));
  menu.openCollapseMenu();
  world.RunFor(0.5);
  ASSERT_FALSE(menu.optionsMenuCollapsed);

  Tap(Centre(ScreenRectOf(privacy)));
  // Gives a close that had wrongly begun time to show in the panel size.
  world.RunFor(0.3);
  EXPECT_FALSE(menu.optionsMenuCollapsed) << "a tagged element of the menu";
  EXPECT_EQ(PanelSize(menu), menu.openSize);

  // The panel's own background takes no press, so nothing tagged is selected: that counts as outside.
  const Rect panelRect = ScreenRectOf(panel);
  // Four units above the panel's bottom edge, on bare background and not on a button.
  Tap({Centre(panelRect).x, panelRect.min.y + 4.0f});
  EXPECT_TRUE(menu.optionsMenuCollapsed);

  menu.openCollapseMenu();
  world.RunFor(0.5);
  Tap({700, 600});  // empty screen
  EXPECT_TRUE(menu.optionsMenuCollapsed);
  world.RunFor(0.5);
  EXPECT_EQ(PanelSize(menu).y, 0.0f);

  // With the switch off a tap elsewhere leaves it open.
  menu.autoCollapseOnScreenPress = false;
  // The menu was closed by the tap before, so this call opens it.
  menu.openCollapseMenu();
  world.RunFor(0.5);
  Tap({700, 600});
  EXPECT_FALSE(menu.optionsMenuCollapsed);
}

TEST_F(DropDownMenuTest, OpeningAgainWhileItMovesTurnsItBack) {
  DropDownMenu& menu = ShippedMenu();
  menu.openCollapseMenu();
  world.Frames(6);  // 0.1 s at 2000 units a second: partly open
  const float partly = PanelSize(menu).y;
  EXPECT_GT(partly, 0.0f);
  EXPECT_LT(partly, menu.openSize.y);
  menu.openCollapseMenu();
  EXPECT_TRUE(menu.optionsMenuCollapsed);
  // The way back starts from the height reached so far; after one frame the panel is already lower
  // than `partly`.
  world.Frame();
  EXPECT_LT(PanelSize(menu).y, partly);
  world.RunFor(0.3);
  EXPECT_EQ(PanelSize(menu).y, 0.0f);
  EXPECT_FALSE(menu.isAnimating);
  // Unlike openCollapseMenu this doesn't toggle, so it can't open a closed menu.
  menu.collapseMenu();  // already closed: nothing starts
  EXPECT_FALSE(menu.isAnimating);
}

// A panel opens along one axis only; the other keeps the size the panel had at start.
TEST_F(DropDownMenuTest, APanelOpensInHeightOrInWidthOnly) {
  struct Case {
    bool openVertical;
    // Along the opening axis the closed size comes from `collapsedSize`, across it from the panel:
    // 300 by 200 with 10 by 10 gives 300 by 10 when vertical and 10 by 200 when horizontal.
    Vector2 closed;
  };
  for (const Case& c : {Case{true, {300, 10}}, Case{false, {10, 200}}}) {
    SCOPED_TRACE(c.openVertical ? "vertical" : "horizontal");
    Entity& canvas = world.Create("Canvas");
    canvas.AddComponent<Canvas>();
    Entity& gear = world.Create("Gear", canvas);
    gear.AddComponent<RectTransform>();
    auto& button = gear.AddComponent<Button>();
    Entity& panel = world.Create("Panel", canvas);
    auto& rect = panel.AddComponent<RectTransform>();
    rect.SetSizeDelta({300, 200});
    auto& menu = canvas.AddComponent<DropDownMenu>();
    // All the settings are in place before the first frame, in which the menu records the panel's
    // size as `openSize` and collapses it.
    menu.settingsButton = button;
    menu.dropDownRectTransform = rect;
    menu.openVertical = c.openVertical;
    menu.collapsedSize = {10, 10};
    menu.collapseTime = 100.0f;
    world.Frame();
    EXPECT_EQ(rect.GetSizeDelta(), c.closed);
    EXPECT_EQ(menu.openSize, Vector2(300, 200));
    menu.openCollapseMenu();
    // The longer way is the horizontal one, from 10 to 300: 290 units within these three seconds.
    world.RunFor(3.0);
    EXPECT_EQ(rect.GetSizeDelta(), Vector2(300, 200));
    // Removes this case's menu before the next one is built in the same world.
    world.engine.DestroyNow(canvas);
  }
}

TEST_F(DropDownMenuTest, AMenuWithoutItsPanelSaysSoAndLeavesTheGearAlone) {
  Entity& e = world.Create("Menu");
  auto& menu = e.AddComponent<DropDownMenu>();
  world.Frame();
  EXPECT_TRUE(world.Logged(LogLevel::Error, "DropDownMenu on Menu has no panel (dropDownRectTransform)"));
  // Asking a menu without a panel to open must neither crash nor start an animation that has
  // nothing to move.
  menu.openCollapseMenu();
  world.Frames(3);
  EXPECT_FALSE(menu.isAnimating);
}

}  // namespace
}  // namespace pelorin::testing

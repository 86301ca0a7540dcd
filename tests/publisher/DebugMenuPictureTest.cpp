// The debug menu and the frame-rate overlay as the player sees them: drawn off-screen at phone size, the
// picture checked against the layout's rectangles.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/EglContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "publisher/DropDownMenu.h"
#include "publisher/VTFpsManager.h"
#include "publisher/VantoroInitializeSettings.h"
#include "support/ScreenPicture.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

Rect ScreenRectOf(Entity& e) { return e.GetComponent<RectTransform>()->GetScreenRect(); }

TEST(DebugMenuPictureTest, TheOpenMenuShowsItsButtonsUnderTheGearAndTheOverlayShowsTheFrameRate) {
  if (!EglContext::Create()) GTEST_SKIP() << "no off-screen OpenGL here";
  TestWorld world;
  world.engine.GetInput().SetScreenSize({kWidth, kHeight});
  world.engine.AddModule<UiSystem>();
  std::unique_ptr<OffscreenRenderer> offscreen = OffscreenRenderer::Create(world.engine, kWidth, kHeight);
  ASSERT_TRUE(offscreen);
  world.Frame();
  const std::optional<ScreenPicture> bare = ScreenPicture::Read(*offscreen);
  ASSERT_TRUE(bare);

  VantoroInitializeSettings::Initialize();
  VTFpsManager::Instance();  // the overlay shows once something asks for it
  world.Frames(2);
  const std::optional<ScreenPicture> closed = ScreenPicture::Read(*offscreen);
  DropDownMenu* menu = world.engine.Find<DropDownMenu>();
  ASSERT_TRUE(closed && menu);
  menu->openCollapseMenu();
  world.RunFor(0.5);
  const auto shot = std::filesystem::temp_directory_path() / "pelorin-debug-menu.png";
  ASSERT_TRUE(offscreen->SaveScreenshot(shot.string()));
  const std::optional<ScreenPicture> open = ScreenPicture::Read(*offscreen);
  ASSERT_TRUE(open);

  Entity& panel = menu->dropDownRectTransform->GetEntity();
  Entity& gear = menu->settingsButton->GetEntity();
  const Rect panelRect = ScreenRectOf(panel);
  const Rect gearRect = ScreenRectOf(gear);
  auto item = [&](const char* name) { return ScreenRectOf(panel.GetTransform().FindChild(name)->GetEntity()); };
  const Rect feedback = item("Feedback"), privacy = item("PrivacyPolicy"), followUs = item("FollowUs");

  // The layout: the gear at the top left under the level bar, the panel hanging below it, the buttons
  // stacked inside the panel.
  EXPECT_LT(gearRect.max.x, kWidth / 3.0f);
  EXPECT_GT(gearRect.min.y, kHeight * 0.75f);
  EXPECT_LT(panelRect.max.y, (gearRect.min.y + gearRect.max.y) / 2 - 25);  // the gear's box grows as it turns
  for (const Rect& r : {feedback, privacy, followUs}) {
    EXPECT_GE(r.min.x, panelRect.min.x);
    EXPECT_LE(r.max.x, panelRect.max.x);
    EXPECT_GE(r.min.y, panelRect.min.y - 0.5f);
    EXPECT_LE(r.max.y, panelRect.max.y + 0.5f);
  }
  EXPECT_GT(feedback.min.y, privacy.max.y - 0.5f);
  EXPECT_GT(privacy.min.y, followUs.max.y - 0.5f);

  // Each button in its colour, with white letters on it; the panel dark around them.
  auto green = [](Color c) { return c.g > 0.6f && c.r < 0.45f && c.b < 0.5f; };
  auto blue = [](Color c) { return c.b > 0.75f && c.r < 0.4f; };
  auto orange = [](Color c) { return c.r > 0.85f && c.g > 0.45f && c.g < 0.75f && c.b < 0.35f; };
  auto white = [](Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
  auto dark = [](Color c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.25f; };
  EXPECT_GT(open->ShareIn(ScreenPicture::Inset(feedback, 8), green), 0.5f);
  EXPECT_GT(open->ShareIn(ScreenPicture::Inset(privacy, 8), blue), 0.5f);
  EXPECT_GT(open->ShareIn(ScreenPicture::Inset(followUs, 8), orange), 0.5f);
  for (const Rect& r : {feedback, privacy, followUs}) {
    const float ink = open->ShareIn(r, white);
    EXPECT_GT(ink, 0.03f);
    EXPECT_LT(ink, 0.5f);
  }
  const Rect gap{{panelRect.min.x + 4, privacy.max.y + 2}, {panelRect.max.x - 4, feedback.min.y - 2}};
  EXPECT_GT(open->ShareIn(gap, dark), 0.9f);

  // Closed, the panel and its buttons are gone and the gear stands alone.
  EXPECT_LT(closed->ShareDiffering(panelRect, *bare, 0.02f), 0.01f);
  EXPECT_GT(closed->ShareDiffering(gearRect, *bare, 0.05f), 0.2f);
  EXPECT_GT(open->ShareDiffering(gearRect, *bare, 0.05f), 0.2f);

  // The frame-rate label: orange letters in its box at the top, just left of the middle.
  const Rect fpsBox = ScreenRectOf(VTFpsManager::Instance().Label()->GetEntity());
  EXPECT_NEAR(fpsBox.min.x, 230.0f, 0.5f);  // half the width less 40 pixels
  const float letters = open->ShareIn(fpsBox, orange);
  EXPECT_GT(letters, 0.01f);
  EXPECT_LT(bare->ShareIn(fpsBox, orange), 0.001f);

  // Nothing else of the screen changes.
  EXPECT_LT(open->ShareDifferingOutside({panelRect, gearRect, fpsBox}, *bare, 2.0f / 255.0f), 0.002f);
}

}  // namespace
}  // namespace pelorin::testing

// The level interface as the player sees it: Level_1 with its interface drawn off-screen at phone size,
// the picture checked against the layout's rectangles.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameProgressionDatabase.h"
#include "engine/assets/SceneFile.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/EglContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/CommonLazyFacade.h"
#include "framework/ComponentQueries.h"
#include "framework/MainCanvasMark.h"
#include "support/ScreenPicture.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class LevelInterfaceTest : public ::testing::Test {
 protected:
  /// A level set up as the game runs it, on a portrait phone screen, with the interface system.
  bool LoadLevel(const std::string& scene) {
    Engine& engine = world.GetEngine();
    engine.GetInput().SetScreenSize({kWidth, kHeight});
    PhysicsWorld::Of(engine);
    engine.AddModule<UiSystem>();
    return SceneFile::Load(world.ActiveScene(), scene);
  }

  Entity& At(const std::string& path) {
    Entity* root = world.ActiveScene().FindRoot("LevelInterface");
    if (!root) throw std::runtime_error("the level has no LevelInterface");
    if (path.empty()) return *root;
    Transform* found = root->GetTransform().FindChild(path);
    if (!found) throw std::runtime_error("the interface has no " + path);
    return found->GetEntity();
  }
  Rect ScreenRectOf(const std::string& path) { return At(path).GetComponent<RectTransform>()->GetScreenRect(); }

  TestWorld world;
};

// Every level carries one interface, on the main canvas, whose labels show the saved money and the
// level being played.
class EveryLevelInterfaceTest : public LevelInterfaceTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryLevelInterfaceTest, ShowsTheMoneyAndTheLevelNumber) {
  ASSERT_TRUE(LoadLevel(GetParam()));
  ASSERT_EQ(ComponentQueries::Finds<MainCanvasMark>().size(), 1u);
  CommonLazyFacade::_db()->PassedLevels.Value(4);
  CommonLazyFacade::_db()->Money.Value(250.0f);
  world.Frames(20);
  EXPECT_EQ(At("HUD/MoneyBar/Money").GetComponent<Text>()->GetText(), "250");
  EXPECT_EQ(At("HUD/LevelBar/Level").GetComponent<Text>()->GetText(), "LEVEL 5");
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, "")) << "the interface loads and runs without an error";
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevelInterfaceTest, ::testing::Values("Level_1", "Level_2", "Level_3"));

// The picture: the coin icon's area is the coin's gold, the money's and the level's areas carry text
// pixels, and everywhere else the screen is the scene, pixel for pixel as it is without the interface.
TEST_F(LevelInterfaceTest, TheHudIsDrawnWhereItsLayoutSays) {
  if (!EglContext::Create()) GTEST_SKIP() << "no off-screen OpenGL here";
  ASSERT_TRUE(LoadLevel("Level_1"));
  std::unique_ptr<OffscreenRenderer> offscreen = OffscreenRenderer::Create(world.GetEngine(), kWidth, kHeight);
  ASSERT_TRUE(offscreen);
  CommonLazyFacade::_db()->Money.Value(1234.0f);
  world.Frames(30);
  const auto shot = std::filesystem::temp_directory_path() / "pelorin-level-interface.png";
  ASSERT_TRUE(offscreen->SaveScreenshot(shot.string()));
  const std::optional<ScreenPicture> withHud = ScreenPicture::Read(*offscreen);
  ASSERT_TRUE(withHud);
  ASSERT_EQ(withHud->Width(), kWidth);

  const Rect coin = ScreenRectOf("HUD/MoneyBar/Coin");
  const Rect money = ScreenRectOf("HUD/MoneyBar/Money");
  const Rect moneyBar = ScreenRectOf("HUD/MoneyBar");
  const Rect levelBar = ScreenRectOf("HUD/LevelBar");
  // The layout itself: the money at the top right, the level at the top left, clear of each other.
  EXPECT_GT(coin.min.x, kWidth / 2.0f);
  EXPECT_LT(levelBar.max.x, kWidth / 2.0f);
  for (const Rect& bar : {moneyBar, levelBar}) EXPECT_GT(bar.min.y, kHeight * 0.85f);
  EXPECT_GT(coin.Width(), 50.0f) << "a coin a thumb can see";

  // The same frame drawn again without the interface: the scene alone.
  At("").SetActive(false);
  world.Frame(0.0f);
  const std::optional<ScreenPicture> sceneOnly = ScreenPicture::Read(*offscreen);
  ASSERT_TRUE(sceneOnly);

  auto gold = [](Color c) { return c.r > 0.75f && c.g > 0.45f && c.b < 0.45f && c.r > c.g; };
  // The coin is round: its disc fills about two thirds of its square, more towards the middle.
  EXPECT_GT(withHud->ShareIn(coin, gold), 0.5f);
  EXPECT_GT(withHud->ShareIn(ScreenPicture::Inset(coin, coin.Width() * 0.3f), gold), 0.9f);
  EXPECT_LT(sceneOnly->ShareIn(coin, gold), 0.1f) << "the gold is the icon's, not the scene's";

  // Digits: white strokes on the dark bar, a part of the area but not all of it.
  auto white = [](Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
  for (const Rect& text : {money, ScreenRectOf("HUD/LevelBar/Level")}) {
    const float ink = withHud->ShareIn(text, white);
    EXPECT_GT(ink, 0.04f);
    EXPECT_LT(ink, 0.6f);
  }
  EXPECT_LT(sceneOnly->ShareIn(money, white), 0.01f);
  // The bars darken what lies behind them, all of it between their round ends.
  for (const Rect& bar : {moneyBar, levelBar})
    EXPECT_GT(withHud->ShareDiffering(ScreenPicture::Inset(bar, bar.Height() / 2, 2), *sceneOnly, 0.05f), 0.98f);

  // Outside the elements (the coin overhangs its bar) the interface draws nothing.
  EXPECT_LT(withHud->ShareDifferingOutside({moneyBar, coin, levelBar}, *sceneOnly, 2.0f / 255.0f), 0.001f);
}

}  // namespace
}  // namespace pelorin::testing

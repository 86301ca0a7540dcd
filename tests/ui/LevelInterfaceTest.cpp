// The level interface as the player sees it: Level_1 with its interface drawn off-screen at phone size,
// the picture checked against the layout's rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameProgressionDatabase.h"
#include "core/GameStateMachine.h"
#include "core/Level.h"
#include "core/LoseState.h"
#include "core/RunningState.h"
#include "core/WinState.h"
#include "engine/assets/BuildFile.h"
#include "engine/assets/SceneFile.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/EglContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/CommonGameplayFacade.h"
#include "framework/CommonLazyFacade.h"
#include "framework/ComponentQueries.h"
#include "framework/MainCanvasMark.h"
#include "support/ScreenPicture.h"
#include "support/TestWorld.h"
#include "support/Testing.h"
#include "ui/ClaimRewardOnClick.h"
#include "ui/Tutorial.h"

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

  // Outside the elements (the coin overhangs its bar) the interface draws nothing: before the first touch
  // that is the HUD, the progress bar and the tutorial's hand and line; the finish windows are shut.
  const std::vector<Rect> drawn{moneyBar,
                                coin,
                                levelBar,
                                ScreenRectOf("ProgressBar"),
                                ScreenRectOf("Tutorial/Hand"),
                                ScreenRectOf("Tutorial/Strip")};
  EXPECT_LT(withHud->ShareDifferingOutside(drawn, *sceneOnly, 2.0f / 255.0f), 0.001f);
}

// The finish windows, drawn: hidden while the level is played, each opens a second after its end with its
// panel, its title and its button where the layout puts them.
class FinishWindowPictureTest : public LevelInterfaceTest {
 protected:
  /// Loads Level_1 with an off-screen screen of phone size; false (with a skip) without OpenGL.
  bool Start() {
    if (!EglContext::Create()) return false;
    if (!LoadLevel("Level_1")) return false;
    offscreen = OffscreenRenderer::Create(world.GetEngine(), kWidth, kHeight);
    return offscreen != nullptr;
  }
  ScreenPicture Shot(const std::string& name) {
    const auto file = std::filesystem::temp_directory_path() / ("pelorin-" + name + ".png");
    offscreen->SaveScreenshot(file.string());
    std::optional<ScreenPicture> picture = ScreenPicture::Read(*offscreen);
    if (!picture) throw std::runtime_error("the frame can't be read back");
    return *picture;
  }
  /// The panel's own white, in its margins left and right of `content` (the middle row of the panel).
  static float PanelWhite(const ScreenPicture& picture, const Rect& panel, const Rect& content) {
    auto white = [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; };
    const Rect left{{panel.min.x + 12, content.min.y}, {content.min.x - 4, content.max.y}};
    const Rect right{{content.max.x + 4, content.min.y}, {panel.max.x - 12, content.max.y}};
    return std::min(picture.ShareIn(left, white), picture.ShareIn(right, white));
  }
  static float DarkInk(const ScreenPicture& picture, const Rect& text) {
    return picture.ShareIn(text, [](Color c) { return c.r < 0.3f && c.g < 0.3f && c.b < 0.4f; });
  }

  std::unique_ptr<OffscreenRenderer> offscreen;
};

TEST_F(FinishWindowPictureTest, TheWinWindowOpensAfterTheWinWithItsRewardAndClaimButton) {
  if (!Start()) GTEST_SKIP() << "no off-screen OpenGL here";
  GameStateMachine* machine = CommonLazyFacade::_stateMachine();
  world.Frames(10);
  EXPECT_FALSE(At("WinWindow").IsActiveInHierarchy());
  EXPECT_FALSE(At("LoseWindow").IsActiveInHierarchy());
  At("Tutorial").GetComponent<Tutorial>()->Confirm();
  ASSERT_TRUE(machine->Last() && machine->Last()->Is<RunningState>());
  machine->Push<WinState>();
  world.Frames(30);
  EXPECT_FALSE(At("WinWindow").IsActiveInHierarchy()) << "half a second after the win the window is still shut";
  At("WinWindow").SetActive(true);
  world.Frame(0.0f);
  const Rect panel = ScreenRectOf("WinWindow/Panel");
  const Rect title = ScreenRectOf("WinWindow/Panel/Title");
  const Rect reward = ScreenRectOf("WinWindow/Panel/Reward");
  const Rect amount = ScreenRectOf("WinWindow/Panel/Reward/Amount");
  const Rect claim = ScreenRectOf("WinWindow/Panel/Claim");
  At("WinWindow").SetActive(false);
  world.Frame(0.0f);
  const ScreenPicture shut = Shot("win-shut");
  EXPECT_LT(PanelWhite(shut, panel, reward), 0.2f) << "no panel before the window opens";

  world.Frames(40);
  ASSERT_TRUE(At("WinWindow").IsActiveInHierarchy()) << "open a second after the win";
  const ScreenPicture open = Shot("win-window");

  // The layout: the panel inside the screen, title above the reward above the button, all inside it.
  EXPECT_TRUE(open.Whole().Contains(panel.min) && open.Whole().Contains(panel.max));
  for (const Rect& part : {title, reward, claim}) {
    EXPECT_GE(part.min.x, panel.min.x);
    EXPECT_LE(part.max.x, panel.max.x);
  }
  EXPECT_GT(title.min.y, reward.max.y);
  EXPECT_GT(reward.min.y, claim.max.y);
  EXPECT_GT(claim.min.y, panel.min.y);

  EXPECT_GT(PanelWhite(open, panel, reward), 0.9f) << "the panel's white beside the reward";
  const float ink = DarkInk(open, title);
  EXPECT_GT(ink, 0.05f) << "the title's letters";
  EXPECT_LT(ink, 0.6f);
  auto white = [](Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
  EXPECT_GT(open.ShareIn(amount, white), 0.04f) << "the reward's digits";
  EXPECT_EQ(At("WinWindow/Panel/Reward/Amount").GetComponent<Text>()->GetText(),
            std::to_string(static_cast<int>(CommonGameplayFacade::_level()->Reward())));
  auto green = [](Color c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f; };
  EXPECT_GT(open.ShareIn(ScreenPicture::Inset(claim, claim.Width() * 0.1f, claim.Height() * 0.15f), green), 0.5f)
      << "the claim button";
  EXPECT_GT(open.ShareIn(ScreenPicture::Inset(claim, claim.Width() * 0.3f, claim.Height() * 0.3f), white), 0.05f)
      << "its caption";
}

TEST_F(FinishWindowPictureTest, TheLoseWindowOpensAfterTheDefeatWithItsReplayButton) {
  if (!Start()) GTEST_SKIP() << "no off-screen OpenGL here";
  GameStateMachine* machine = CommonLazyFacade::_stateMachine();
  At("Tutorial").GetComponent<Tutorial>()->Confirm();
  machine->Push<LoseState>();
  world.Frames(30);
  EXPECT_FALSE(At("LoseWindow").IsActiveInHierarchy());
  world.Frames(40);
  ASSERT_TRUE(At("LoseWindow").IsActiveInHierarchy());
  EXPECT_FALSE(At("WinWindow").IsActiveInHierarchy());
  const ScreenPicture open = Shot("lose-window");
  const Rect panel = ScreenRectOf("LoseWindow/Panel");
  const Rect title = ScreenRectOf("LoseWindow/Panel/Title");
  const Rect replay = ScreenRectOf("LoseWindow/Panel/Replay");
  EXPECT_GT(title.min.y, replay.max.y);
  EXPECT_GT(PanelWhite(open, panel, replay), 0.9f);
  EXPECT_GT(DarkInk(open, title), 0.05f);
  auto orange = [](Color c) { return c.r > 0.8f && c.g > 0.4f && c.g < 0.7f && c.b < 0.35f; };
  EXPECT_GT(open.ShareIn(ScreenPicture::Inset(replay, replay.Width() * 0.1f, replay.Height() * 0.1f), orange), 0.3f);
  // The arrow in the middle of the button is white.
  auto white = [](Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
  EXPECT_GT(open.ShareIn(ScreenPicture::Inset(replay, replay.Width() * 0.3f, replay.Height() * 0.3f), white), 0.1f);
}

// The real win window of a level: the claim pays the level's reward once, however the player taps on
// during the claim: again on the button, or anywhere (the window's way on, which lets the claim's own tap
// pass and loads on the next one, the claim paid as the scene goes), or not at all.
TEST_F(LevelInterfaceTest, TheWinWindowsClaimPaysOnceWhateverTheTapsThatFollow) {
  struct Case {
    const char* name;
    std::optional<Vector2> secondTap;  // none: the claim's own button; else a point
    bool tapsAgain;
  };
  const Case cases[] = {{"on the button again", std::nullopt, true},
                        {"anywhere", Vector2(20, 20), true},
                        {"no second tap", std::nullopt, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld level;
    Engine& engine = level.GetEngine();
    engine.GetInput().SetScreenSize({kWidth, kHeight});
    PhysicsWorld::Of(engine);
    engine.AddModule<UiSystem>();
    BuildFile::Install(engine);
    ASSERT_TRUE(SceneFile::Load(level.ActiveScene(), "Level_1"));
    const std::string played = level.ActiveScene().GetName();
    CommonLazyFacade::_db()->Money.Value(40.0f);
    level.Frames(5);
    Transform& root = level.ActiveScene().FindRoot("LevelInterface")->GetTransform();
    root.FindChild("Tutorial")->GetEntity().GetComponent<Tutorial>()->Confirm();
    CommonLazyFacade::_stateMachine()->Push<WinState>();
    level.RunFor(1.1);
    Entity& button = root.FindChild("WinWindow/Panel/Claim")->GetEntity();
    ASSERT_TRUE(button.IsActiveInHierarchy());
    const float reward = CommonGameplayFacade::_level()->Reward();
    Ref<ClaimRewardOnClick> claim(button.GetComponent<ClaimRewardOnClick>());
    const Vector2 onButton = button.GetComponent<RectTransform>()->GetScreenRect().Center();
    auto tap = [&](Vector2 at) {
      level.PointerDown(at);
      level.Frame();
      level.PointerUp(at);
      level.Frame();
    };
    tap(onButton);
    ASSERT_TRUE(claim && claim->IsClaimed());
    EXPECT_FALSE(claim->IsRewarded()) << "the money comes a moment after the tap";
    if (c.tapsAgain) tap(c.secondTap.value_or(onButton));
    for (int frame = 0; frame < 600 && level.ActiveScene().GetName() == played; ++frame) level.Frame();
    ASSERT_NE(level.ActiveScene().GetName(), played) << "the window goes on to the next level";
    EXPECT_FLOAT_EQ(CommonLazyFacade::_db()->Money.Value(), 40.0f + reward);
    EXPECT_FALSE(level.log.Contains(LogLevel::Error, ""));
  }
}

// Both ways of holding the phone: every part of the interface on the screen, the windows' panels clear of
// the bars at the top.
TEST_F(LevelInterfaceTest, EveryPartFitsTheScreenUprightAndSideways) {
  for (const Vector2 size : {Vector2(540, 960), Vector2(960, 540)}) {
    SCOPED_TRACE(size.x);
    TestWorld level;
    level.GetEngine().GetInput().SetScreenSize(size);
    PhysicsWorld::Of(level.GetEngine());
    level.GetEngine().AddModule<UiSystem>();
    ASSERT_TRUE(SceneFile::Load(level.ActiveScene(), "Level_1"));
    Transform& root = level.ActiveScene().FindRoot("LevelInterface")->GetTransform();
    for (const char* window : {"WinWindow", "LoseWindow"}) root.FindChild(window)->GetEntity().SetActive(true);
    level.Frame();
    const Rect screen{Vector2(0.0f), size};
    auto rectOf = [&](const char* path) {
      return root.FindChild(path)->GetEntity().GetComponent<RectTransform>()->GetScreenRect();
    };
    for (const char* path :
         {"HUD/MoneyBar", "HUD/LevelBar", "ProgressBar", "Tutorial/Strip", "Tutorial/Hand", "WinWindow/Panel",
          "WinWindow/Panel/Star", "WinWindow/Panel/Claim", "LoseWindow/Panel", "LoseWindow/Panel/Replay"}) {
      SCOPED_TRACE(path);
      const Rect r = rectOf(path);
      EXPECT_TRUE(screen.Contains(r.min) && screen.Contains(r.max));
      EXPECT_GT(r.Height(), 20.0f) << "big enough to read";
    }
    for (const char* bar : {"HUD/MoneyBar", "HUD/LevelBar"})
      for (const char* panel : {"WinWindow/Panel", "LoseWindow/Panel"}) {
        const Rect a = rectOf(bar), b = rectOf(panel);
        EXPECT_FALSE(a.max.x > b.min.x && b.max.x > a.min.x && a.max.y > b.min.y && b.max.y > a.min.y)
            << bar << " over " << panel;
      }
  }
}

}  // namespace
}  // namespace pelorin::testing

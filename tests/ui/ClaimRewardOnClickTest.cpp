#include "ui/ClaimRewardOnClick.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreSettings.h"
#include "core/GameProgressionDatabase.h"
#include "core/GameStateMachine.h"
#include "core/Level.h"
#include "core/SceneLoader.h"
#include "core/SceneLoading.h"
#include "engine/core/Time.h"
#include "engine/store/Stores.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CommonLazyFacade.h"
#include "publisher/AdPresenter.h"
#include "publisher/ConstStringKey.h"
#include "support/TestWorld.h"
#include "support/Testing.h"
#include "ui/LoadLevelOnClick.h"
#include "ui/QButton.h"

namespace pelorin::testing {
namespace {

constexpr float kReward = 100.0f;
constexpr const char* kInterstitialAsked = "VantoroAdManager ShowInterstitial";

/// An ad presenter that keeps the interstitial's callback instead of calling it: the ad manager never
/// calls back until the test says so.
class HeldAdPresenter : public AdPresenter {
 public:
  explicit HeldAdPresenter(std::shared_ptr<std::function<void()>> held) : _held(std::move(held)) {}
  void ShowFullScreen(const std::string&, float, std::function<void()> done) override { *_held = std::move(done); }

 private:
  std::shared_ptr<std::function<void()>> _held;
};

/// A build of a start scene and three levels, each with a win window holding the claim button: a body
/// with two images (one of them switched off), a popup with its label, an effect and a raw image. Every
/// level pays 100. Loads are counted by scene name.
class ClaimRewardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = *CoreSettings::Instance();
    CoreSettings& core = *CoreSettings::Instance();
    core.veryFirstNextLevelLoadDelay = 0.0f;
    core.levelTransitionDuration = 0.0f;
    core.loadNextSceneDelayForClaimButton = 0.5f;
    core.winReward._chunks.clear();
    core.winReward._startOffset = kReward;
    world.engine.Scenes().SetBuild({"Start", "Level_1", "Level_2", "Level_3"});
    world.engine.Scenes().Register("Start", [](Scene&) {});
    for (int n = 1; n <= 3; ++n)
      world.engine.Scenes().Register("Level_" + std::to_string(n), [this, n](Scene& s) { BuildLevel(s, n); });
  }
  void TearDown() override {
    *CoreSettings::Instance() = saved;
    AdPresenter::Install(nullptr);
  }

  void BuildLevel(Scene& s, int n) {
    loaded.push_back(s.GetName());
    s.CreateEntity("Level").AddComponent<Level>()._sceneNumber = n;
    window = &s.CreateEntity("WinWindow");
    window->SetActive(false);
    Entity& button = s.CreateEntity("Claim", &window->GetTransform());
    clickable = &button.AddComponent<QButton>();
    claim = &button.AddComponent<ClaimRewardOnClick>();
    body = &s.CreateEntity("Body", &button.GetTransform());
    faces = {&body->AddComponent<Image>(), &s.CreateEntity("Face", &body->GetTransform()).AddComponent<Image>()};
    Entity& hidden = s.CreateEntity("Hidden", &body->GetTransform());
    hiddenFace = &hidden.AddComponent<Image>();
    hidden.SetActive(false);
    Entity& popup = s.CreateEntity("Popup", &window->GetTransform());
    popup.SetActive(false);
    label = &s.CreateEntity("Label", &popup.GetTransform()).AddComponent<Text>();
    Entity& effect = s.CreateEntity("Effect", &window->GetTransform());
    effect.SetActive(false);
    Entity& raw = s.CreateEntity("RawImage", &window->GetTransform());
    claim->_body = body;
    claim->_popupLabel = label;
    claim->_popup = &popup;
    claim->_rewardEffect = &effect;
    claim->_rawImage = &raw;
  }

  /// Loads level 1 (its PassedLevels already counted), opens the win window and lets it start.
  void PlayLevelOne(bool showWindow = true) {
    world.engine.Scenes().LoadNow("Level_1");
    money0 = Money();
    if (showWindow) window->SetActive(true);
    world.Frame();
  }
  float Money() { return CommonLazyFacade::_db()->Money.Value(); }
  int AdsAsked() const {
    int n = 0;
    for (const LogLine& line : world.log.Lines())
      if (line.level == LogLevel::Info && line.text.starts_with(kInterstitialAsked)) ++n;
    return n;
  }
  void Click() { clickable->Clicked.Raise(); }
  /// Holds the interstitial's callback; call it to end the ad.
  std::shared_ptr<std::function<void()>> HoldAds() {
    auto held = std::make_shared<std::function<void()>>();
    AdPresenter::Install(std::make_unique<HeldAdPresenter>(held));
    return held;
  }

  TestWorld world;
  CoreSettings saved;
  std::vector<std::string> loaded;
  Entity* window = nullptr;
  Entity* body = nullptr;
  std::vector<Image*> faces;
  Image* hiddenFace = nullptr;
  Text* label = nullptr;
  QButton* clickable = nullptr;
  ClaimRewardOnClick* claim = nullptr;
  float money0 = 0.0f;
};

TEST_F(ClaimRewardTest, AClaimShowsThePopupPaysThenAsksForTheAdAndLoadsTheNextLevel) {
  PlayLevelOne();
  Entity* popup = claim->_popup.Get();
  Entity* effect = claim->_rewardEffect.Get();
  Entity* raw = claim->_rawImage.Get();
  Click();
  EXPECT_TRUE(claim->IsClaimed());
  EXPECT_FALSE(claim->IsRewarded());
  EXPECT_TRUE(popup->IsActiveSelf());
  EXPECT_TRUE(effect->IsActiveSelf());
  EXPECT_FALSE(raw->IsActiveSelf());
  EXPECT_EQ(label->GetText(), "+100");
  EXPECT_FLOAT_EQ(Money(), money0);

  world.RunFor(0.35);
  EXPECT_TRUE(claim->IsRewarded());
  EXPECT_FLOAT_EQ(Money(), money0 + kReward);

  world.RunFor(2.0);
  EXPECT_EQ(
      world.LogCount(LogLevel::Info, kInterstitialAsked + (" " + ConstStringKey::VANTORO_SDK_INTERID()) + " at Test"),
      1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Level_1", "Level_2"}));
  // Leaving the claimed level pays nothing more.
  EXPECT_FLOAT_EQ(Money(), money0 + kReward);
}

TEST_F(ClaimRewardTest, ThePopupShowsTheRewardAsAFloatReads) {
  struct Case {
    float reward;
    const char* shown;
  } cases[] = {{100.0f, "+100"}, {12.5f, "+12.5"}, {0.0f, "+0"}};
  for (const Case& c : cases) {
    CoreSettings::Instance()->winReward._startOffset = c.reward;
    PlayLevelOne();
    Click();
    EXPECT_EQ(label->GetText(), c.shown) << c.reward;
  }
}

// The claim's own steps wait in game time, so slow motion stretches them; the wait after the ad counts
// real time.
TEST_F(ClaimRewardTest, TheClaimPaysAfterPointThreeAsksAfterTheDelayAndLoadsPointSevenRealSecondsAfterTheAd) {
  for (const float scale : {1.0f, 0.5f}) {
    loaded.clear();
    world.log.Clear();
    PlayLevelOne();
    world.engine.GetTime().SetTimeScale(scale);
    const double t0 = world.engine.GetTime().UnscaledTime();
    Click();
    double paid = -1, asked = -1, left = -1;
    while (world.engine.GetTime().UnscaledTime() - t0 < 4.0 && left < 0) {
      world.Frame();
      const double t = world.engine.GetTime().UnscaledTime() - t0;
      if (paid < 0 && Money() != money0) paid = t;
      if (asked < 0 && AdsAsked() > 0) asked = t;
      if (left < 0 && loaded.size() == 2) left = t;
    }
    constexpr double frame = TestWorld::kFrame;
    EXPECT_NEAR(paid, 0.3 / scale, 1.5 * frame) << scale;
    EXPECT_NEAR(asked, 0.8 / scale, 1.5 * frame) << scale;
    // The ad calls back in the frame after it was asked for; the level loads 0.7 s later.
    EXPECT_NEAR(left - asked, 0.7, 3.5 * frame) << scale;
    world.engine.GetTime().SetTimeScale(1.0f);
  }
}

TEST_F(ClaimRewardTest, MoreClicksPayNothingMoreAndAskForNoSecondAd) {
  PlayLevelOne();
  Click();
  Click();
  world.RunFor(0.1);
  Click();  // during the claim animation
  world.RunFor(0.4);
  Click();  // after the money
  world.RunFor(2.0);
  EXPECT_FLOAT_EQ(Money(), money0 + kReward);
  EXPECT_EQ(AdsAsked(), 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Level_1", "Level_2"}));
}

TEST_F(ClaimRewardTest, ASceneLoadDuringTheClaimAnimationPaysOnceAndEndsTheClaim) {
  PlayLevelOne();
  Click();
  world.RunFor(0.1);
  CommonLazyFacade::_sceneLoader()->LoadLevel(3);
  // SceneLoading pays at once, before the scene goes.
  EXPECT_FLOAT_EQ(Money(), money0 + kReward);
  world.RunFor(3.0);
  EXPECT_FLOAT_EQ(Money(), money0 + kReward);
  EXPECT_EQ(AdsAsked(), 0);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Level_1", "Level_3"}));
}

TEST_F(ClaimRewardTest, AnAdThatEndsAfterThePlayerLeftByAnotherButtonLoadsNothingMore) {
  auto endAd = HoldAds();
  PlayLevelOne();
  Click();
  world.RunFor(1.0);
  ASSERT_TRUE(*endAd);
  CommonLazyFacade::_sceneLoader()->LoadLevel(3);
  world.Frames(3);
  ASSERT_EQ(loaded, (std::vector<std::string>{"Level_1", "Level_3"}));
  (*endAd)();
  world.RunFor(2.0);
  // Level 3's own next level is not the claim's business.
  EXPECT_EQ(loaded, (std::vector<std::string>{"Level_1", "Level_3"}));
  EXPECT_FLOAT_EQ(Money(), money0 + kReward);
}

TEST_F(ClaimRewardTest, WithoutTheAdCallingBackTheClaimLoadsNothingAndOtherButtonsStillLoad) {
  HoldAds();
  PlayLevelOne();
  Click();
  world.RunFor(5.0);
  EXPECT_EQ(loaded, std::vector<std::string>{"Level_1"});
  EXPECT_FLOAT_EQ(Money(), money0 + kReward);

  Entity& next = world.Create("Next");
  auto& button = next.AddComponent<QButton>();
  next.AddComponent<LoadLevelOnClick>().levelNumber = 2;
  button.Clicked.Raise();
  world.Frames(2);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Level_1", "Level_2"}));
  EXPECT_FLOAT_EQ(Money(), money0 + kReward);
}

TEST_F(ClaimRewardTest, LeavingAWonLevelWithoutClaimingPaysOnceAndALevelNeverWonPaysNothing) {
  struct Case {
    bool windowShown;
    float paid;
  } cases[] = {{true, kReward}, {false, 0.0f}};
  for (const Case& c : cases) {
    PlayLevelOne(c.windowShown);
    ClaimRewardOnClick* unclaimed = claim;
    GameStateMachine* machine = CommonLazyFacade::_stateMachine();
    CommonLazyFacade::_sceneLoader()->LoadLevel(2);
    EXPECT_EQ(unclaimed->IsRewarded(), c.windowShown);
    EXPECT_FALSE(unclaimed->IsClaimed());
    // The machine refuses every state after SceneLoading, so a second leave cannot pay again; a second
    // AddRewardToMoney does nothing either.
    if (c.windowShown) unclaimed->AddRewardToMoney();
    EXPECT_EQ(machine->Count<SceneLoading>(), 1);
    EXPECT_FLOAT_EQ(Money(), money0 + c.paid) << c.windowShown;
    world.Frames(2);
    EXPECT_FLOAT_EQ(Money(), money0 + c.paid) << c.windowShown;
  }
}

TEST_F(ClaimRewardTest, TheBodyFadesAndGrowsWithTheAnimationAndVanishesAtOnceWithout) {
  struct Case {
    bool animated;
    float alphaRightAfter;
    float scaleAfter;
  } cases[] = {{true, 1.0f, 1.3f}, {false, 0.0f, 1.0f}};
  for (const Case& c : cases) {
    PlayLevelOne();
    claim->_pickWithAnimation = c.animated;
    Click();
    for (Image* face : faces) EXPECT_FLOAT_EQ(face->GetAlpha(), c.alphaRightAfter) << c.animated;
    world.RunFor(0.25);
    if (c.animated)
      for (Image* face : faces) {
        EXPECT_GT(face->GetAlpha(), 0.0f);
        EXPECT_LT(face->GetAlpha(), 1.0f);
      }
    world.RunFor(0.3);
    for (Image* face : faces) EXPECT_FLOAT_EQ(face->GetAlpha(), 0.0f) << c.animated;
    // A graphic switched off in the body is not part of what shows, and is left alone.
    EXPECT_FLOAT_EQ(hiddenFace->GetAlpha(), 1.0f) << c.animated;
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(body->GetTransform().GetLocalScale()[axis], c.scaleAfter, 1e-4f) << c.animated;
  }
}

// The money of a claim is on disk the moment it is paid: the program is killed right after it, without
// any shutdown, and the next run finds it.
TEST(ClaimRewardDurabilityTest, TheMoneyOfAClaimSurvivesTheProgramBeingKilledRightAfterIt) {
  const auto folder = std::filesystem::temp_directory_path() / ("pelorin-claim-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  const auto file = folder / "progress.db";
  // Forked, so the child writes the file this test reads back.
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        TestWorld world;
        Stores::Of(world.engine).OpenFile(file);
        CoreSettings::Instance()->winReward._chunks.clear();
        CoreSettings::Instance()->winReward._startOffset = kReward;
        world.Create("Level").AddComponent<Level>()._sceneNumber = 1;
        Entity& e = world.Create("Claim");
        auto& button = e.AddComponent<QButton>();
        auto& claim = e.AddComponent<ClaimRewardOnClick>();
        world.Frame();
        button.Clicked.Raise();
        while (!claim.IsRewarded()) world.Frame();
        std::_Exit(CommonLazyFacade::_db()->Money.Value() == kReward ? 7 : 1);
      },
      ::testing::ExitedWithCode(7), "");
  {
    TestWorld world;
    Stores::Of(world.engine).OpenFile(file);
    EXPECT_FLOAT_EQ(CommonLazyFacade::_db()->Money.Value(), kReward);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Checks how a rewarded video request ends: in the success action, the failure action or neither,
 * and with which popup. The statuses the video will report are scripted on the ad manager first,
 * then ShowRV is called and frames are run until they have arrived. Most cases read the popups
 * from the log; the windowed test installs a presenter with real interface elements and closes the
 * popup by its button. The last tests cover how the single reward ad is made, kept across scene
 * loads, or adopted from a scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "publisher/AdPresenter.h"
#include "publisher/PublisherSettings.h"
#include "publisher/UiAdPresenter.h"
#include "publisher/VTRewardAd.h"
#include "publisher/VantoroAdManager.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::engine::LogLevel;

/// What one rewarded video ended in, as the caller and the player saw it.
struct Outcome {
  int successes = 0;
  int failures = 0;
  std::vector<std::string> popups;
};

// Plays one request to its end and returns what came of it. The statuses must be scripted before
// ShowRV, which is what starts the video.
Outcome Watch(TestWorld& world, std::vector<VantoroVideoStatus> statuses, bool showPop, bool withFailureAction = true) {
  // Shared with the callbacks by value, so a callback kept beyond this function still has a live
  // Outcome to count in.
  auto outcome = std::make_shared<Outcome>();
  // Callers reuse one world, so lines of an earlier request would otherwise be counted as this
  // one's popups.
  world.log.Clear();
  VantoroAdManager::Instance().ScriptNextVideo(std::move(statuses));
  // Stays empty when no failure action is wanted, which hands ShowRV a function that can't be
  // called.
  std::function<void()> failure;
  if (withFailureAction) failure = [outcome] { ++outcome->failures; };
  VTRewardAd::Instance().ShowRV(
      "revive", [outcome] { ++outcome->successes; }, failure, showPop);
  world.Frames(3);
  // The prefix "Publisher popup: " is 17 characters long, so substr(17) leaves just the message.
  for (const auto& line : world.log.Lines())
    if (line.text.starts_with("Publisher popup: ")) outcome->popups.push_back(line.text.substr(17));
  return *outcome;
}

const std::string kNoNet = "No internet connection. Please try again later.";
const std::string kNotReady = "The video is not ready yet. Please try again in a moment.";
const std::string kBreak = "The video was not watched to the end, so there is no reward this time.";

TEST(VTRewardAdTest, EachStatusEndsInItsActionAndItsPopup) {
  using S = VantoroVideoStatus;
  struct Case {
    std::vector<S> statuses;
    bool showPop;
    int successes;
    int failures;
    std::vector<std::string> popups;
  };
  // SUCCESS alone is enough for the reward; SHOW and CLOSE around it change nothing. FAIL and
  // CANCEL share one popup text, and showPop decides about the popup but not about the failure
  // action.
  const Case cases[] = {
      {{S::SUCCESS}, true, 1, 0, {}},        {{S::SHOW, S::SUCCESS, S::CLOSE}, true, 1, 0, {}},
      {{S::SHOW, S::CLOSE}, true, 0, 0, {}},  // shown and closed without a reward: neither action
      {{S::NONET}, false, 0, 1, {}},          // no popup: the failure at once
      {{S::NONET}, true, 0, 1, {kNoNet}},    {{S::NOREADY}, true, 0, 1, {kNotReady}},
      {{S::FAIL}, true, 0, 1, {kBreak}},     {{S::CANCEL}, true, 0, 1, {kBreak}},
      {{S::CANCEL}, false, 0, 1, {}},
  };
  TestWorld world;
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.statuses.front()) + (c.showPop ? " with popup" : " without popup"));
    const Outcome outcome = Watch(world, c.statuses, c.showPop);
    EXPECT_EQ(outcome.successes, c.successes);
    EXPECT_EQ(outcome.failures, c.failures);
    EXPECT_EQ(outcome.popups, c.popups);
    // The log still holds this case's lines, because Watch clears it at its start and not at its
    // end.
    for (S status : c.statuses)
      EXPECT_TRUE(world.Logged(LogLevel::Info, "VantoroAdManager VTRewardAd " + ToString(status)));
  }
}

TEST(VTRewardAdTest, AFailureWithoutAnActionStillExplainsItself) {
  TestWorld world;
  const Outcome outcome = Watch(world, {VantoroVideoStatus::NOREADY}, true, false);
  EXPECT_EQ(outcome.successes, 0);
  EXPECT_EQ(outcome.popups, std::vector<std::string>{kNotReady});
  EXPECT_EQ(Watch(world, {VantoroVideoStatus::FAIL}, false, false).popups.size(), 0u);
}

// In windowed play the popup stays up until the player closes it, and only then does the failure run;
// without the popup the failure runs as soon as the video reports, and nothing is left on screen.
TEST(VTRewardAdTest, TheFailureWaitsForThePopupToCloseAndOnlyForIt) {
  // Puts the windowed presenter in place for this test and takes it out again in the destructor,
  // so an ASSERT that returns early doesn't leave it installed for later tests. Being declared
  // before the loop, it also outlives both worlds.
  struct Windowed {
    Windowed() { AdPresenter::Install(std::make_unique<UiAdPresenter>()); }
    ~Windowed() { AdPresenter::Install(nullptr); }
  } windowed;
  for (const bool showPop : {true, false}) {
    SCOPED_TRACE(showPop ? "with popup" : "without popup");
    // A fresh world per pass, so the popup of the first can't be found in the second.
    TestWorld world;
    VantoroAdManager::Instance().ScriptNextVideo({VantoroVideoStatus::NONET});
    int failures = 0;
    VTRewardAd::Instance().ShowRV(
        "revive", [] {}, [&] { ++failures; }, showPop);
    // Runs 0.1 s past the video's length, so its status has been reported by the time the screen
    // is checked.
    world.RunFor(PublisherSettings::Instance().videoSeconds + 0.1);
    bool shown = false;
    for (auto* text : world.engine.Finds<Text>()) shown |= text->GetText() == kNoNet;
    EXPECT_EQ(shown, showPop);
    // With the popup up the failure is still held back; without it the failure has already run.
    EXPECT_EQ(failures, showPop ? 0 : 1);
    auto* ok = world.engine.Find<Button>();
    // The test places no Button itself, so finding one means the popup is on screen.
    ASSERT_EQ(ok != nullptr, showPop);
    if (!ok) continue;
    ok->Clicked().Raise();
    world.Frame();
    EXPECT_EQ(failures, 1);
  }
}

TEST(VTRewardAdTest, OneRewardAdPerRunAskedWithItsPosition) {
  TestWorld world;
  VTRewardAd& ad = VTRewardAd::Instance();
  world.engine.Scenes().Register("Next", [](Scene&) {});
  world.engine.Scenes().LoadScene("Next");
  world.Frame();
  EXPECT_EQ(&VTRewardAd::Instance(), &ad);
  EXPECT_EQ(ad.GetEntity().GetName(), "VTRewardAd");
  ad.ShowRV("double_coins", [] {});
  EXPECT_TRUE(world.Logged(LogLevel::Info, "VantoroAdManager ShowVideo at double_coins"));
}

}  // namespace
}  // namespace pelorin::testing

namespace pelorin::testing {
namespace {

// A reward ad placed in a scene is the one in use while that scene lasts; it is not kept across a load,
// and the next request makes the run's own.
TEST(VantoroSingleBehaviourTest, APlacedInstanceIsAdoptedForItsSceneOnly) {
  TestWorld world;
  world.engine.Scenes().Register("Shop", [](Scene& scene) { scene.CreateEntity("Ads").AddComponent<VTRewardAd>(); });
  world.engine.Scenes().Register("Next", [](Scene&) {});
  world.engine.Scenes().LoadScene("Shop");
  world.Frame();
  // The lower-case instance() reports the current one without searching, so it is still null
  // although the scene holds a reward ad; GetInstance does the search.
  EXPECT_EQ(VTRewardAd::instance(), nullptr);
  VTRewardAd& placed = VTRewardAd::GetInstance();
  EXPECT_EQ(placed.GetEntity().GetName(), "Ads");
  EXPECT_EQ(&VTRewardAd::Instance(), &placed);
  // Adoption must not also make the run's own reward ad.
  EXPECT_EQ(world.engine.Scenes().Persistent().FindRoot("VTRewardAd"), nullptr);
  world.engine.Scenes().LoadScene("Next");
  world.Frame();
  // The adopted one went with its scene, and the stored instance has to read as null then, not
  // point at a destroyed component.
  EXPECT_EQ(VTRewardAd::instance(), nullptr);
  Entity& own = VTRewardAd::Instance().GetEntity();
  EXPECT_EQ(&own, world.engine.Scenes().Persistent().FindRoot("VTRewardAd"));
}

}  // namespace
}  // namespace pelorin::testing

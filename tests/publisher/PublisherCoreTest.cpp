/*
 * Exercises the publisher layer inside a TestWorld, whose frames are stepped by hand, and checks
 * callbacks, log lines, stored events and opened links. Ads and popups answer only after frames
 * have run, so a test asks, advances time and then asserts. Link tests swap the world's LinkOpener
 * backend for a recorder, while the event and rating tests work on the current store. The
 * presenter tests at the end either drive a UiAdPresenter directly or install one for the manager,
 * and that installation must be undone because it outlasts a single world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LinkOpener.h"
#include "engine/store/EventLog.h"
#include "engine/store/Stores.h"
#include "publisher/ConstStringKey.h"
#include "publisher/PopupView.h"
#include "publisher/PublisherLinks.h"
#include "publisher/VantoroAdManager.h"
#include "publisher/VantoroAnalyticsManager.h"
#include "publisher/VantoroUtils.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

using namespace pelorin::testing;

namespace {

using pelorin::engine::LogLevel;
using pelorin::testing::TestWorld;

TEST(VantoroAdManagerTest, InterstitialCallsBackOnceFromTheFrameLoop) {
  TestWorld world;
  std::vector<VantoroIntersitialStatus> heard;
  // The callback writes to heard by reference, so heard has to outlive the frames in which the
  // manager may still call back.
  VantoroAdManager::Instance().ShowInterstitial([&](VantoroIntersitialStatus s) { heard.push_back(s); },
                                                ConstStringKey::VANTORO_SDK_INTERID(), "Test");
  EXPECT_TRUE(heard.empty());  // never inside the call that asked
  world.Frames(3);
  // Comparing the whole vector checks value and count together: a second CLOSE would make two
  // elements and fail.
  EXPECT_EQ(heard, (std::vector<VantoroIntersitialStatus>{VantoroIntersitialStatus::CLOSE}));
  EXPECT_FALSE(VantoroAdManager::Instance().IsShowingAd());
  EXPECT_EQ(ConstStringKey::VANTORO_SDK_INTERID(), "pelorin-interstitial");
}

TEST(VantoroAdManagerTest, TheManagerSurvivesSceneLoadsAndVideosReportTheirOutcome) {
  TestWorld world;
  VantoroAdManager* manager = &VantoroAdManager::Instance();
  world.engine.Scenes().Register("Next", [](Scene&) {});
  world.engine.Scenes().LoadScene("Next");
  // A frame runs after LoadScene so that the scene change can take effect before the manager is
  // looked up again.
  world.Frame();
  EXPECT_EQ(&VantoroAdManager::Instance(), manager);
  int calls = 0;
  // Starting from FAIL means SUCCESS can only have come from the callback.
  VantoroVideoStatus status = VantoroVideoStatus::FAIL;
  manager->ShowVideo(
      [&](VantoroVideoStatus s) {
        ++calls;
        status = s;
      },
      VantoroVideoPlace("revive", "revive", "revive"));
  world.Frames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(status, VantoroVideoStatus::SUCCESS);
  EXPECT_EQ(ToString(status), "SUCCESS");
}

TEST(PopupViewTest, ClosesOnceWithoutAWindow) {
  TestWorld world;
  int closed = 0;
  PopupView::Show([&] { ++closed; }, false, "No internet", true);
  // An empty std::function throws when called, so closing has to cope with a popup that brought no
  // callback. This popup leaves the count alone, which is why closed stays 1 for two popups.
  PopupView::Show({}, false, "No callback", true);
  world.Frames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(world.Logged(LogLevel::Info, "Publisher popup: No internet"));
}

TEST(VantoroAnalyticsManagerTest, DesignEventsAreAppendedInOrderAndOnlyFirstIsHonoured) {
  TestWorld world;
  // Four calls leave three rows. The third asks for first-only and repeats Basic/Click/Start,
  // which the second already stored, so it is dropped. The fourth also asks for first-only but is
  // new, so it becomes events[2].
  VantoroAnalyticsManager::DesignEvent("Basic", "Pre_Start", "Pre_Start", false, "");
  VantoroAnalyticsManager::DesignEvent("Basic", "Click", "Start", false, "");
  VantoroAnalyticsManager::DesignEvent("Basic", "Click", "Start", true, "");
  VantoroAnalyticsManager::DesignEvent("Stage", "Enter", "1", true, "");
  const auto events = EventLog(Stores::Current().Database()).All();
  // The assertion ends the test on a wrong count, before the indexing below could run past the
  // end.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, "Pre_Start");
  EXPECT_EQ(events[1].position, "Start");
  EXPECT_EQ(events[2].sort, "Stage");
  // The length adds up as 10 for the date, 1 for T, 8 for the time and 1 for Z.
  EXPECT_EQ(events[2].time.size(), 20u);  // YYYY-MM-DDTHH:MM:SSZ
}

TEST(EventLogTest, EventsSurviveAReopenOfTheDatabaseFile) {
  // The process id keeps test processes running at the same time out of each other's database.
  const auto folder = std::filesystem::temp_directory_path() / ("pelorin-events-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  {
    // This world is destroyed at the end of its block, before the second one opens the same file,
    // so the event found later has come from disk.
    TestWorld world;
    Stores::Of(world.engine).OpenFile(folder / "progress.db");
    EventLog(Stores::Current().Database()).Append("Stage", "Finish", "4");
  }
  {
    TestWorld world;
    Stores::Of(world.engine).OpenFile(folder / "progress.db");
    const auto events = EventLog(Stores::Current().Database()).All();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].position, "4");
  }
  std::filesystem::remove_all(folder);
}

/// A desktop browser that writes down what it was asked to open.
std::shared_ptr<const std::vector<std::string>> RecordLinks(TestWorld& world, bool accepts = true) {
  // The backend and the caller share ownership of the list. The caller gets a const view that sees
  // links added later, and the list stays valid whichever side goes first.
  auto opened = std::make_shared<std::vector<std::string>>();
  LinkOpener::Of(world.engine).SetBackend([opened, accepts](const std::string& url, std::string& whyNot) {
    opened->push_back(url);
    if (!accepts) whyNot = "no browser installed";
    return accepts;
  });
  return opened;
}

TEST(VantoroUtilsTest, TheRatingPromptIsOfferedUntilItWasShown) {
  TestWorld world;
  EXPECT_TRUE(VantoroUtils::FirstShowReview());
  // Recording the showing is what turns the answer to false, and it does so within the same run.
  VantoroUtils::AddReviewLog();
  EXPECT_FALSE(VantoroUtils::FirstShowReview());
  const auto opened = RecordLinks(world);
  VantoroUtils::OpenPrivacyURL();
  EXPECT_EQ(*opened, (std::vector<std::string>{"https://example.com/pelorin/privacy"}));
  EXPECT_TRUE(world.Logged(LogLevel::Info, "Open URL https://example.com/pelorin/privacy"));
}

TEST(PublisherLinksTest, OnlyWebAddressesReachTheBrowser) {
  TestWorld world;
  const auto opened = RecordLinks(world);
  struct Case {
    const char* url;
    bool opened;
  } cases[] = {{"https://example.com/a", true},
               {"http://example.com", true},
               {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},
               {"https://exa mple.com", false},
               {"", false},
               {"https://", false},
               {"https:///etc/passwd", false},
               {"HTTPS-ish://example.com", false}};
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(PublisherLinks::Open(c.url), c.opened) << c.url;
    // Logged has to compare whole lines here: for the empty url the text is just "Open URL ",
    // which is a fragment of the lines that the accepted rows have already logged.
    EXPECT_EQ(world.Logged(LogLevel::Info, std::string("Open URL ") + c.url), c.opened) << c.url;
    if (c.opened) expected.push_back(c.url);
    else EXPECT_TRUE(world.log.Contains(LogLevel::Error, std::string("'") + c.url + "'")) << c.url;
  }
  // One recorder serves the whole table, so this also proves that refused links never reached the
  // backend and that accepted ones arrived once, in order.
  EXPECT_EQ(*opened, expected);
}

// Nothing opened is never reported as opened: not where no browser exists, nor where the desktop fails.
TEST(PublisherLinksTest, ALinkNothingCouldOpenIsReportedAsNotOpened) {
  {
    // No backend is set on this world, which is the case of a run without a browser.
    TestWorld headless;
    EXPECT_FALSE(PublisherLinks::Open("https://example.com/a"));
    EXPECT_TRUE(
        headless.Logged(LogLevel::Info, "No browser in this run: the link https://example.com/a was not opened"));
    EXPECT_FALSE(headless.log.Contains(LogLevel::Info, "Open URL"));
  }
  {
    TestWorld windowed;
    const auto opened = RecordLinks(windowed, false);
    EXPECT_FALSE(PublisherLinks::Open("https://example.com/a"));
    // The browser was asked exactly once: a refusal is reported, not retried.
    EXPECT_EQ(opened->size(), 1u);
    EXPECT_TRUE(
        windowed.Logged(LogLevel::Error, "The link https://example.com/a could not be opened: no browser installed"));
    EXPECT_FALSE(windowed.log.Contains(LogLevel::Info, "Open URL"));
  }
}

}  // namespace

#include <functional>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "publisher/AdPresenter.h"
#include "publisher/PublisherSettings.h"
#include "publisher/UiAdPresenter.h"

using namespace pelorin::testing;

using namespace pelorin::testing;

using namespace pelorin::testing;

namespace {

TEST(UiAdPresenterTest, TheInterstitialCardCoversTheScreenForItsTimeThenCallsBack) {
  pelorin::testing::TestWorld world;
  UiAdPresenter presenter;
  int done = 0;
  presenter.ShowFullScreen("Interstitial", 0.5f, [&] { ++done; });
  world.Frame();
  // The card is a root of the persistent scene, not of the active one, so loading another scene
  // does not take it away.
  Entity* overlay = world.engine.Scenes().Persistent().FindRoot("Ad placeholder");
  ASSERT_NE(overlay, nullptr);
  // The Ref turns false when the entity is destroyed, so the last check need not touch the raw
  // pointer, which may dangle by then.
  Ref<Entity> ref(overlay);
  // 0.4 s stays below the 0.5 s asked for; the next 0.2 s brings the total past it.
  world.RunFor(0.4);
  EXPECT_EQ(done, 0);
  world.RunFor(0.2);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(ref);
}

/// Windowed play's presenter while it lives, the default one again afterwards.
struct WindowedPresenter {
  WindowedPresenter() { AdPresenter::Install(std::make_unique<UiAdPresenter>()); }
  // Being a destructor, this also runs when an ASSERT leaves the test early, so later tests do not
  // inherit the windowed presenter.
  ~WindowedPresenter() { AdPresenter::Install(nullptr); }
};

// The publisher core lives across scene loads: whatever the game does to its scenes and tweens while the
// interstitial shows, the placeholder goes when its time is up and the callback hears CLOSE once.
TEST(UiAdPresenterTest, AnInterstitialCallsBackOnceWhateverHappensToTheSceneMeanwhile) {
  struct Case {
    const char* name;
    std::function<void(pelorin::testing::TestWorld&)> meanwhile;
  };
  const Case cases[] = {
      {"every tween killed", [](pelorin::testing::TestWorld&) { Tweens::KillAll(); }},
      {"every tween completed", [](pelorin::testing::TestWorld&) { Tweens::KillAll(true); }},
      {"the scene left, its tweens killed",
       [](pelorin::testing::TestWorld& world) {
         Tweens::KillAll();
         world.engine.Scenes().LoadScene("Next");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pelorin::testing::TestWorld world;
    world.engine.Scenes().Register("Next", [](Scene&) {});
    // Declared after the world and therefore destroyed before it, so the default presenter is back
    // when the world is torn down.
    WindowedPresenter windowed;
    const float seconds = PublisherSettings::Instance().interstitialSeconds;
    int heard = 0;
    VantoroAdManager::Instance().ShowInterstitial([&](VantoroIntersitialStatus) { ++heard; },
                                                  ConstStringKey::VANTORO_SDK_INTERID(), "Test");
    world.Frame();
    ASSERT_NE(world.engine.Scenes().Persistent().FindRoot("Ad placeholder"), nullptr);
    c.meanwhile(world);
    world.Frame();
    EXPECT_EQ(heard, 0);  // the ad is not cut short either
    world.RunFor(seconds + 0.1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(world.engine.Scenes().Persistent().FindRoot("Ad placeholder"), nullptr);
    EXPECT_FALSE(VantoroAdManager::Instance().IsShowingAd());
    // Another full ad length passes to catch a late second callback.
    world.RunFor(seconds);
    EXPECT_EQ(heard, 1);
  }
}

TEST(UiAdPresenterTest, APopupClosesOnItsButtonOnce) {
  pelorin::testing::TestWorld world;
  UiAdPresenter presenter;
  int closed = 0;
  presenter.ShowPopup("No internet", false, [&] { ++closed; });
  auto* button = world.engine.Find<Button>();
  ASSERT_NE(button, nullptr);
  bool hasText = false;
  for (auto* text : world.engine.Finds<Text>()) hasText |= text->GetText() == "No internet";
  EXPECT_TRUE(hasText);
  button->Clicked().Raise();
  // The second click comes before any frame has run, so the button must still exist and the popup
  // must remember that it has already closed.
  button->Clicked().Raise();
  world.Frame();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(world.engine.Find<Button>(), nullptr);
}

}  // namespace

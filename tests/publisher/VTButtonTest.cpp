/*
 * Loads small scenes from JSON text and checks what a click on a publisher button does: which
 * listeners it reaches, how the banner and native buttons flip the ad manager and their labels,
 * what the video buttons log, and what a missing reference leads to. A test loads its scene, runs
 * a frame, clicks entities by path and then reads labels, flags or the log. The ad manager's state
 * carries from click to click within a test, so the order of the clicks matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "publisher/BannerButton.h"
#include "publisher/InterVideoButton.h"
#include "publisher/NativeButton.h"
#include "publisher/RewardVideoButton.h"
#include "publisher/VTButton.h"
#include "publisher/VantoroAdManager.h"
#include "support/ComponentFileTest.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::engine::LogLevel;

/// A publisher button that counts its clicks.
class CountingButton : public VTButton {
 public:
  void OnClick() override { ++clicks; }
  int clicks = 0;
};

class VTButtonTest : public ComponentFileTest {
 protected:
  // Raises the click event directly, so no pointer position or hit test takes part. A wrong path
  // or a missing Button throws from Get and fails the test.
  void Click(const std::string& path) { Get<Button>(path).OnClick().Raise(); }
  std::string Label(const std::string& path) { return Get<Text>(path).GetText(); }
};

// The button takes over the standard button's click: listeners code had added go, the designer's calls
// stay, and a button the entity lacked is added.
TEST_F(VTButtonTest, TheClickReachesOnClickAlone) {
  Load(R"({"entities": [
    {"id": 1, "name": "Flag", "active": false},
    {"name": "Wired", "components": [{"type": "Pelorin.Button", "fields": {"_onClick": [{"target": 1, "method": "SetActive", "argument": true}]}}]},
    {"name": "Bare"}
  ]})");
  int stale = 0;
  // Added before the CountingButton, so the takeover has an earlier listener to drop.
  Get<Button>("Wired").OnClick().AddListener([&] { ++stale; });
  auto& wired = Find("Wired").AddComponent<CountingButton>();
  auto& bare = Find("Bare").AddComponent<CountingButton>();
  world->Frame();
  // Bare has no Button in the scene text, so a set reference here means one was added.
  ASSERT_TRUE(bare.button);
  EXPECT_EQ(bare.button.Get(), Find("Bare").GetComponent<Button>());
  Click("Wired");
  Click("Bare");
  EXPECT_EQ(wired.clicks, 1);
  EXPECT_EQ(bare.clicks, 1);
  EXPECT_EQ(stale, 0);
  // Flag starts inactive and the designer's SetActive(true) is what turns it on, so this shows
  // that the call from the scene text survived.
  EXPECT_TRUE(Find("Flag").IsActiveSelf());
}

TEST_F(VTButtonTest, TheTestButtonsLoadByTheirFieldsAndToggleWhatTheyShow) {
  Load(R"({"entities": [
    {"id": 1, "name": "Native", "components": [{"type": "NativeAd"}]},
    {"id": 2, "name": "BannerLabel", "components": [{"type": "Pelorin.RectTransform"}, {"type": "Pelorin.Text"}]},
    {"id": 3, "name": "NativeLabel", "components": [{"type": "Pelorin.RectTransform"}, {"type": "Pelorin.Text"}]},
    {"name": "Banner", "components": [{"type": "BannerButton", "fields": {"text": {"entity": 2, "component": "Pelorin.Text"}}}]},
    {"name": "ShowNative", "components": [{"type": "NativeButton", "fields": {"text": {"entity": 3, "component": "Pelorin.Text"}, "nativeAd": {"entity": 1, "component": "NativeAd"}}}]},
    {"name": "Inter1", "components": [{"type": "InterVideoButton", "fields": {"iVNumber": "Inter1"}}]},
    {"name": "Inter2", "components": [{"type": "InterVideoButton", "fields": {"iVNumber": "Inter2"}}]},
    {"name": "Reward", "components": [{"type": "RewardVideoButton"}]}
  ]})");
  world->Frame();
  VantoroAdManager& ads = VantoroAdManager::Instance();
  EXPECT_EQ(Label("BannerLabel"), "Banner");
  EXPECT_EQ(Label("NativeLabel"), "Native");
  EXPECT_FALSE(Find("Inter2").IsActiveSelf());

  // The rows build on one another: banner on, native on beside it, banner off, native off. A label
  // names what the next click does, so it reads "HideBanner" while the banner is shown.
  const struct Step {
    const char* button;
    bool banner;
    bool native;
    const char* bannerLabel;
    const char* nativeLabel;
  } steps[] = {{"Banner", true, false, "HideBanner", "Native"},
               {"ShowNative", true, true, "HideBanner", "HideNative"},
               {"Banner", false, true, "Banner", "HideNative"},
               {"ShowNative", false, false, "Banner", "Native"}};
  for (const Step& step : steps) {
    Click(step.button);
    EXPECT_EQ(ads.IsBannerShown(), step.banner);
    EXPECT_EQ(ads.IsNativeShown(), step.native);
    EXPECT_EQ(Label("BannerLabel"), step.bannerLabel);
    EXPECT_EQ(Label("NativeLabel"), step.nativeLabel);
  }

  Click("Inter1");
  EXPECT_TRUE(world->Logged(LogLevel::Info, "VantoroAdManager ShowInterstitial pelorin-interstitial at test1"));
  world->Frames(2);
  Click("Reward");
  world->Frames(3);
  EXPECT_TRUE(world->Logged(LogLevel::Info, "VantoroAdManager ShowVideo at test"));
  EXPECT_TRUE(world->Logged(LogLevel::Info, std::string("Publisher popup: ") + RewardVideoButton::kRewardText));
}

TEST_F(VTButtonTest, ANativeButtonWithoutItsAdChangesNothing) {
  Load(R"({"entities": [{"name": "ShowNative", "components": [{"type": "NativeButton"}]}]})");
  world->Frame();
  Click("ShowNative");
  // The flag has to stay false too: if it flipped without an ad, the button and the manager would
  // disagree.
  EXPECT_FALSE(Get<NativeButton>("ShowNative").show);
  EXPECT_FALSE(VantoroAdManager::Instance().IsNativeShown());
  EXPECT_TRUE(world->Logged(LogLevel::Error, "NativeButton 'ShowNative' has no native ad to show"));
}

}  // namespace
}  // namespace pelorin::testing

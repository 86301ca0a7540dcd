#include "ui/FinishScreenSceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreSettings.h"
#include "core/Level.h"
#include "engine/core/Entity.h"
#include "support/ComponentFileTest.h"
#include "support/TestWorld.h"
#include "support/Testing.h"
#include "ui/ClaimRewardOnClick.h"
#include "ui/GoNextLevelOnClick.h"
#include "ui/QButton.h"
#include "ui/ReloadCurrentLevelOnClick.h"

namespace pelorin::testing {
namespace {

/// A finish loader that counts what it would load.
class CountingLoader : public FinishScreenSceneLoader {
 public:
  int loads = 0;
  bool HasFired() const { return Was(); }

 protected:
  void LoadScene() override { ++loads; }
};

/// A build of a start scene and three levels, each level with its Level; loads are recorded by scene
/// name. The loader leaves at once, so a load lands at the end of the frame that asked for it.
class FinishScreenSceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = *CoreSettings::Instance();
    CoreSettings::Instance()->veryFirstNextLevelLoadDelay = 0.0f;
    CoreSettings::Instance()->levelTransitionDuration = 0.0f;
    world.engine.Scenes().SetBuild({"Start", "Level_1", "Level_2", "Level_3"});
    world.engine.Scenes().Register("Start", [](Scene&) {});
    for (int n = 1; n <= 3; ++n)
      world.engine.Scenes().Register("Level_" + std::to_string(n), [this, n](Scene& s) {
        loaded.push_back(s.GetName());
        s.CreateEntity("Level").AddComponent<Level>()._sceneNumber = n;
      });
  }
  void TearDown() override { *CoreSettings::Instance() = saved; }

  /// Opens a level without counting it as a load.
  void Open(int level) {
    world.engine.Scenes().LoadNow("Level_" + std::to_string(level));
    loaded.clear();
  }

  /// A loader on a button of its own.
  template <class L>
  L& MakeLoader(bool isButton) {
    Entity& e = world.Create("Next");
    button = &e.AddComponent<QButton>();
    L& loader = e.AddComponent<L>();
    loader._isButton = isButton;
    return loader;
  }
  /// The win window's claim button, not yet pressed.
  ClaimRewardOnClick& MakeClaim() {
    Entity& e = world.Create("Claim");
    claimButton = &e.AddComponent<QButton>();
    return e.AddComponent<ClaimRewardOnClick>();
  }

  /// A tap somewhere on the screen that is no button: pressed in one frame, released in the next.
  void TapAnywhere() {
    world.PointerDown({100, 100});
    world.Frame();
    world.PointerUp({100, 100});
    world.Frame();
  }
  void ClickLoaderButton() {
    button->Clicked.Raise();
    world.Frame();
  }

  TestWorld world;
  CoreSettings saved;
  std::vector<std::string> loaded;
  QButton* button = nullptr;
  QButton* claimButton = nullptr;
};

// Without _isButton a release anywhere fires it; with it only its button does. Either way it fires once.
TEST_F(FinishScreenSceneLoaderTest, FiresOnceOnItsTrigger) {
  Open(1);
  auto& anywhere = MakeLoader<CountingLoader>(false);
  TapAnywhere();
  EXPECT_EQ(anywhere.loads, 1);
  EXPECT_TRUE(anywhere.HasFired());
  TapAnywhere();
  ClickLoaderButton();
  EXPECT_EQ(anywhere.loads, 1) << "further taps and clicks do nothing";

  auto& onButton = MakeLoader<CountingLoader>(true);
  TapAnywhere();
  EXPECT_EQ(onButton.loads, 0) << "a release away from the button is not a click";
  EXPECT_FALSE(onButton.HasFired());
  ClickLoaderButton();
  ClickLoaderButton();
  EXPECT_EQ(onButton.loads, 1);
}

// A pointer held down and never released is no trigger; a release while the loader's window is hidden
// is none either (the loader does not tick).
TEST_F(FinishScreenSceneLoaderTest, OnlyAReleaseWhileShownTriggers) {
  Open(1);
  auto& loader = MakeLoader<CountingLoader>(false);
  world.PointerDown({100, 100});
  world.Frames(5);
  EXPECT_EQ(loader.loads, 0);
  loader.GetEntity().SetActive(false);
  world.PointerUp({100, 100});
  world.Frame();
  EXPECT_EQ(loader.loads, 0);
  loader.GetEntity().SetActive(true);
  TapAnywhere();
  EXPECT_EQ(loader.loads, 1);
}

// After a claim the first trigger (the release of the claim tap itself) is let pass and the second loads;
// without a claim button, or before its press, the first trigger loads.
TEST_F(FinishScreenSceneLoaderTest, LetsOneTriggerPassAfterAClaim) {
  struct Case {
    const char* name;
    bool hasClaimButton;
    bool claimed;
    int loadsAfterFirst;
  } cases[] = {
      {"no claim button", false, false, 1},
      {"claim not pressed", true, false, 1},
      {"claim pressed", true, true, 0},
  };
  for (const Case& c : cases) {
    Open(1);
    if (c.hasClaimButton) {
      ClaimRewardOnClick& claim = MakeClaim();
      if (c.claimed) claimButton->Clicked.Raise();
      ASSERT_EQ(claim.IsClaimed(), c.claimed) << c.name;
    }
    auto& loader = MakeLoader<CountingLoader>(false);
    TapAnywhere();
    EXPECT_EQ(loader.loads, c.loadsAfterFirst) << c.name;
    EXPECT_EQ(loader.HasFired(), c.loadsAfterFirst == 1) << c.name << ": a trigger let pass leaves it ready";
    TapAnywhere();
    TapAnywhere();
    EXPECT_EQ(loader.loads, 1) << c.name << ": one trigger only is let pass";
  }
}

// The tap that claims is the trigger let pass, whichever way it reaches the loader: the claim button's
// click comes in the input, the release anywhere in the frame tick of the same frame.
TEST_F(FinishScreenSceneLoaderTest, TheClaimTapItselfIsTheTriggerLetPass) {
  Open(1);
  MakeClaim();
  auto& loader = MakeLoader<CountingLoader>(false);
  world.PointerDown({100, 100});
  world.Frame();
  world.PointerUp({100, 100});
  claimButton->Clicked.Raise();
  world.Frame();
  EXPECT_EQ(loader.loads, 0);
  TapAnywhere();
  EXPECT_EQ(loader.loads, 1);
}

TEST_F(FinishScreenSceneLoaderTest, GoNextLoadsTheLevelsNextNumber) {
  struct Case {
    const char* name;
    int from;
    bool looped;
    Vector2 loopRange;
    const char* loads;
  } cases[] = {
      {"a level before the last", 1, true, {1, 3}, "Level_2"},
      {"the last level, looping", 3, true, {2, 2}, "Level_2"},
      {"the last level, not looping", 3, false, {1, 3}, "Level_3"},
  };
  for (const Case& c : cases) {
    CoreSettings::Instance()->scenesLooped = c.looped;
    CoreSettings::Instance()->loopRangeLevel = c.loopRange;
    Open(c.from);
    MakeLoader<GoNextLevelOnClick>(true);
    ClickLoaderButton();
    world.Frame();
    EXPECT_EQ(loaded, std::vector<std::string>{c.loads}) << c.name;
  }
}

TEST_F(FinishScreenSceneLoaderTest, ReloadLoadsTheCurrentLevelAgain) {
  Open(2);
  MakeLoader<ReloadCurrentLevelOnClick>(false);
  TapAnywhere();
  world.Frame();
  EXPECT_EQ(loaded, std::vector<std::string>{"Level_2"});
}

TEST_F(FinishScreenSceneLoaderTest, GoNextWithoutALevelLoadsNothingAndSaysSo) {
  world.engine.Scenes().LoadNow("Start");
  loaded.clear();
  MakeLoader<GoNextLevelOnClick>(true);
  ClickLoaderButton();
  world.Frame();
  EXPECT_TRUE(loaded.empty());
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "no level"));
}

class FinishScreenSceneLoaderFileTest : public ComponentFileTest {};

TEST_F(FinishScreenSceneLoaderFileTest, LoadsBothLoadersByTheirFieldNames) {
  Load(R"({"entities": [
    {"name": "Next", "components": [{"type": "Qorra.UI.QButton"},
                                    {"type": "Qorra.UI.GoNextLevelOnClick", "fields": {"_isButton": true}}]},
    {"name": "Replay", "components": [{"type": "Qorra.UI.QButton"},
                                      {"type": "Qorra.UI.ReloadCurrentLevelOnClick", "fields": {"_isButton": false}}]}
  ]})");
  EXPECT_TRUE(Get<GoNextLevelOnClick>("Next")._isButton);
  EXPECT_FALSE(Get<ReloadCurrentLevelOnClick>("Replay")._isButton);
}

}  // namespace
}  // namespace pelorin::testing

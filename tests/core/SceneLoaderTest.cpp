/*
 * Runs the scene loader against a registered build and checks which scenes really load, when, and
 * with which log lines. A request goes out at once or waits for the configured delays, and another
 * one made during the wait is dropped. Leaving a level pushes SceneLoading on its state machine;
 * leaving the start scene does not. The scene builders append their names to a shared list, so the
 * list shows loads that took place, not loads asked for.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/CoreSettings.h"
#include "core/GameProgressionDatabase.h"
#include "core/GameStateMachine.h"
#include "core/LastLevelSceneLoader.h"
#include "core/Level.h"
#include "core/SceneLoader.h"
#include "core/SceneLoading.h"
#include "core/SceneTransitionAnimations.h"
#include "engine/store/EventLog.h"
#include "engine/store/Stores.h"
#include "engine/tween/Tweens.h"
#include "framework/CommonLazyFacade.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::engine::LogLevel;
using pelorin::testing::TestWorld;

// Matched with the loader's log lines, so the text has to stay the same as there, spelling
// included.
constexpr const char* kLessThanOne = "You tried to load level with number less than 1! I wll load level 1";
constexpr const char* kMoreThanCount = "You tried to load level more than count of levels in game! I will load 1 level";

/// A build of a start scene and ten levels; each level scene has its Level and a loader. Loads are
/// counted by scene name. Settings changed by a test are put back after it.
class SceneLoaderTest : public ::testing::Test {
 protected:
  TestWorld world;
  std::vector<std::string> loaded;
  CoreSettings saved;

  void SetUp() override {
    ASSERT_NE(CoreSettings::Instance(), nullptr);
    // A copy by value: CoreSettings is one shared object that outlives the test, and TearDown
    // writes this copy back into it.
    saved = *CoreSettings::Instance();
    std::vector<std::string> build{"Start"};
    for (int n = 1; n <= 10; ++n) build.push_back("Level_" + std::to_string(n));
    // Ten levels after the start scene: this makes 10 the last valid number and 11 out of range.
    world.engine.Scenes().SetBuild(build);
    world.engine.Scenes().Register("Start", [this](Scene&) { loaded.push_back("Start"); });
    for (int n = 1; n <= 10; ++n)
      world.engine.Scenes().Register("Level_" + std::to_string(n), [this, n](Scene& s) {
        loaded.push_back(s.GetName());
        s.CreateEntity("Level").AddComponent<Level>()._sceneNumber = n;
      });
  }
  void TearDown() override { *CoreSettings::Instance() = saved; }

  CoreSettings& Settings() { return *CoreSettings::Instance(); }
  void Load(const std::string& name) {
    world.engine.Scenes().LoadNow(name);
    // The starting scene's own entry is cleared, so a test sees just the loads that follow.
    loaded.clear();
  }
  // The builders add no loader, so a test that begins by pressing R calls this first to have one
  // listening.
  SceneLoader& Loader() { return *CommonLazyFacade::_sceneLoader(); }
};

TEST_F(SceneLoaderTest, OutOfRangeLevelsLoadLevelOneWithTheirLine) {
  struct Case {
    int number;
    const char* line;
    const char* scene;
  } cases[] = {{0, kLessThanOne, "Level_1"},
               {-3, kLessThanOne, "Level_1"},
               {11, kMoreThanCount, "Level_1"},
               {10, nullptr, "Level_10"},
               {4, nullptr, "Level_4"}};
  for (const Case& c : cases) {
    Load("Start");
    world.log.Clear();
    Loader().LoadLevel(c.number);
    world.Frame();
    EXPECT_EQ(loaded, std::vector<std::string>{c.scene}) << c.number;
    if (c.line) EXPECT_EQ(world.LogCount(LogLevel::Error, c.line), 1) << c.number;
    else EXPECT_TRUE(world.log.Lines().empty()) << c.number;
  }
}

TEST_F(SceneLoaderTest, LeavingALevelPushesSceneLoadingAndWaitsBothDelaysInGameTime) {
  Settings().veryFirstNextLevelLoadDelay = 0.25f;
  Settings().levelTransitionDuration = 0.25f;
  Load("Level_3");
  auto* machine = CommonLazyFacade::_stateMachine();
  bool postgameHeard = false;
  machine->On<SceneLoading>([&] { postgameHeard = true; });
  // The delays add up to 0.5 s of game time, which is 1 s of real time at half speed: 0.9 s falls
  // short of it and 1.1 s is past it.
  world.engine.GetTime().SetTimeScale(0.5f);
  Loader().LoadLevel(4);
  EXPECT_TRUE(postgameHeard);
  EXPECT_TRUE(machine->Last()->Is<SceneLoading>());
  world.RunFor(0.9);  // 0.45 s of game time
  EXPECT_TRUE(loaded.empty());
  world.RunFor(0.2);
  EXPECT_EQ(loaded, std::vector<std::string>{"Level_4"});
}

TEST_F(SceneLoaderTest, WithoutDelaysTheLoadIsAskedForInTheSameFrameAndTweensAreKilled) {
  Load("Level_2");
  float value = 0.0f;
  Tweens::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 10.0f);
  Loader().LoadScene("Level_5");
  EXPECT_EQ(world.engine.Scenes().PendingLoad(), std::optional<std::string>("Level_5"));
  world.Frame();
  EXPECT_EQ(loaded, std::vector<std::string>{"Level_5"});
  EXPECT_EQ(value, 0.0f);  // the tween died before it moved
}

TEST_F(SceneLoaderTest, TheFirstRequestWinsAndRTwiceReloadsOnce) {
  Settings().levelTransitionDuration = 0.2f;
  Load("Level_7");
  Loader();  // the scene's loader, which listens for R
  world.PressKey(Key::R);
  world.PressKey(Key::R);
  Loader().LoadLevel(3);
  world.RunFor(0.3);
  // The first R asks for Level_7 itself; the second R and the call for level 3 arrive during the
  // 0.2 s wait and are dropped.
  EXPECT_EQ(loaded, std::vector<std::string>{"Level_7"});
  // No refused transition in the log: the dropped requests did not try to push SceneLoading again.
  EXPECT_EQ(world.LogCount(LogLevel::Info, "SceneLoading can't go after SceneLoading"), 0);
}

TEST_F(SceneLoaderTest, SwitchingTheLoaderOffDoesNotHoldItsRequestUp) {
  enum class Off { BeforeTheRequest, DuringTheWait, ItsEntityDuringTheWait };
  for (Off off : {Off::BeforeTheRequest, Off::DuringTheWait, Off::ItsEntityDuringTheWait}) {
    Settings().levelTransitionDuration = 0.2f;
    Load("Level_3");
    SceneLoader& loader = Loader();
    if (off == Off::BeforeTheRequest) loader.SetEnabled(false);
    loader.LoadLevel(4);
    world.RunFor(0.1);
    if (off == Off::DuringTheWait) loader.SetEnabled(false);
    if (off == Off::ItsEntityDuringTheWait) loader.GetEntity().SetActive(false);
    // A switch-off during the wait comes 0.1 s into its 0.2 s. The 0.3 s in all is enough only if
    // the wait goes on while the loader is off.
    world.RunFor(0.2);
    EXPECT_EQ(loaded, std::vector<std::string>{"Level_4"}) << static_cast<int>(off);
    EXPECT_EQ(SceneLoader::CurrentSceneName(), "Level_4") << static_cast<int>(off);
  }
}

TEST_F(SceneLoaderTest, ARequestForAMissingSceneEndsAndTheNextOneIsHeard) {
  struct Case {
    const char* from;
    float delay;
  } cases[] = {{"Start", 0.0f}, {"Level_3", 0.0f}, {"Level_3", 0.2f}};
  for (const Case& c : cases) {
    Settings().levelTransitionDuration = c.delay;
    Load(c.from);
    world.log.Clear();
    // The reference turns null when its entity is destroyed, so it shows that the failed load did
    // not tear the scene down.
    Ref<Entity> kept(Loader().GetEntity());
    Loader().LoadScene("Level_99");
    world.RunFor(c.delay + 0.1);
    EXPECT_TRUE(loaded.empty()) << c.from << c.delay;
    EXPECT_TRUE(kept) << c.from << c.delay;
    EXPECT_EQ(SceneLoader::CurrentSceneName(), c.from) << c.from << c.delay;
    EXPECT_EQ(world.LogCount(LogLevel::Error, "Scene 'Level_99' couldn't be loaded: no such scene"), 1)
        << c.from << c.delay;
    EXPECT_FALSE(Loader().IsSceneLoading()) << c.from << c.delay;

    // A request still marked as loading would swallow this R; the reload shows that the loader
    // takes requests again.
    world.PressKey(Key::R);
    world.RunFor(c.delay + 0.1);
    EXPECT_EQ(loaded, std::vector<std::string>{c.from}) << c.from << c.delay;
  }
}

TEST_F(SceneLoaderTest, LeavingTheStartSceneIsImmediateAndPushesNothing) {
  Load("Start");
  Loader().LoadLevel(2);
  // Checked before the frame, while the start scene is still active: the loader must not have
  // created a machine just to push a state.
  EXPECT_EQ(world.engine.Find<GameStateMachine>(), nullptr);
  world.Frame();
  EXPECT_EQ(loaded, std::vector<std::string>{"Level_2"});
}

TEST_F(SceneLoaderTest, NextLevelAfterTheLastLoopsOrRepeats) {
  Load("Level_10");
  Level& level = *world.engine.Find<Level>();
  EXPECT_TRUE(level.IsLast());
  Settings().scenesLooped = false;
  EXPECT_EQ(level.GetNextSceneNumber(), 10);
  Settings().scenesLooped = true;
  Settings().loopRangeLevel = Vector2(1, 3);  // a new asset's range
  std::map<int, int> seen;
  // The shares match a uniform number from 1 to 3 rounded to the nearest: 2 covers 1.5 to 2.5,
  // half of the range, and 1 and 3 a quarter each. Over 4000 draws a share's standard deviation is
  // about 0.008 at most, so the tolerance of 0.05 leaves wide room.
  for (int i = 0; i < 4000; ++i) ++seen[level.GetNextSceneNumber()];
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[2] / 4000.0, 0.5, 0.05);
  EXPECT_NEAR(seen[1] / 4000.0, 0.25, 0.05);
  level._sceneNumber = 4;
  EXPECT_EQ(level.GetNextSceneNumber(), 5);
}

TEST_F(SceneLoaderTest, AnUnsetSceneNumberAsksForLevelZero) {
  Load("Level_1");
  Level& level = *world.engine.Find<Level>();
  // The next number after -1 is 0, which is below 1 and so ends at level 1 with the error line.
  level._sceneNumber = -1;
  Loader().LoadLevel(level.GetNextSceneNumber());
  world.Frame();
  EXPECT_EQ(loaded, std::vector<std::string>{"Level_1"});
  EXPECT_EQ(world.LogCount(LogLevel::Error, kLessThanOne), 1);
}

TEST_F(SceneLoaderTest, RewardFollowsPassedLevelsAndTheMultiplier) {
  Settings().winReward._startOffset = 10.0f;
  Settings().winReward._chunks = {{5, 1}, {20, 3}};
  Load("Level_1");
  Level& level = *world.engine.Find<Level>();
  CommonLazyFacade::_db()->PassedLevels.Value(4);  // 10 + 5 + 5 + 20 + 20
  EXPECT_FLOAT_EQ(level.Reward(), 60.0f);
  // The multiplier covers the start offset too: 2 * (10 + 50) = 120.
  level.RewardMultiplier.Value(2.0f);
  EXPECT_FLOAT_EQ(level.Reward(), 120.0f);
}

TEST_F(SceneLoaderTest, ActiveSceneNumberReadsTheNamesLastPiece) {
  Load("Level_9");
  EXPECT_EQ(Level::ActiveSceneNumber(), 9);
  Load("Start");
  EXPECT_EQ(Level::ActiveSceneNumber(), -1);
}

TEST_F(SceneLoaderTest, StartSceneSendsTwoEventsThenLoadsTheLastLevelPlayed) {
  world.engine.Scenes().Register("Boot",
                                 [](Scene& s) { s.CreateEntity("Loader").AddComponent<LastLevelSceneLoader>(); });
  Stores::Current().GetSaveFile().SaveInt("LastSceneNumber", 6);
  Load("Boot");
  world.Frame();
  const auto events = EventLog(Stores::Current().Database()).All();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].sort + events[0].type + events[0].position, "BasicPre_StartPre_Start");
  EXPECT_EQ(events[1].sort + events[1].type + events[1].position, "BasicClickStart");
  // The load waits a tenth of a second: nothing yet after 0.05 s, and loaded by 0.15 s.
  world.RunFor(0.05);
  EXPECT_TRUE(loaded.empty());
  world.RunFor(0.1);
  EXPECT_EQ(loaded, std::vector<std::string>{"Level_6"});
  world.Frame();
  EXPECT_EQ(CommonLazyFacade::_db()->LastSceneNumber.Value(), 6);
}

TEST_F(SceneLoaderTest, AStartScreenThatWaitsForPlayLoadsATenthOfASecondAfterTheFirstPlay) {
  // Points into the Boot scene, so it may be used only until Level_4 replaces that scene.
  LastLevelSceneLoader* boot = nullptr;
  world.engine.Scenes().Register("Boot", [&boot](Scene& s) {
    boot = &s.CreateEntity("Loader").AddComponent<LastLevelSceneLoader>();
    boot->_waitForPlay = true;
  });
  Stores::Current().GetSaveFile().SaveInt("LastSceneNumber", 4);
  Load("Boot");
  world.Frame();
  EXPECT_EQ(EventLog(Stores::Current().Database()).All().size(), 2u) << "the start events go at once";
  world.RunFor(2.0);
  EXPECT_TRUE(loaded.empty()) << "the start screen stays until the player plays";
  EXPECT_FALSE(boot->IsLoadAsked());
  boot->Play();
  world.RunFor(0.05);
  boot->Play();  // a second tap neither loads twice nor restarts the wait
  EXPECT_TRUE(loaded.empty());
  world.RunFor(0.1);
  EXPECT_EQ(loaded, std::vector<std::string>{"Level_4"});
  world.RunFor(0.3);
  EXPECT_EQ(loaded, std::vector<std::string>{"Level_4"});
}

TEST_F(SceneLoaderTest, FadeOutComesOnAfterTheFirstDelayInRealTime) {
  Settings().veryFirstNextLevelLoadDelay = 0.3f;
  Load("Level_1");
  Entity& overlay = world.Create("Fade");
  overlay.SetActive(false);
  world.Create("Transitions").AddComponent<SceneTransitionAnimations>()._fadeOut = Ref<Entity>(overlay);
  world.Frame();
  // At a tenth of the speed, 0.35 s is 0.035 s of game time, far short of the 0.3 s delay, so a
  // fade timed in game time would still be off. The load itself waits in game time, so the
  // overlay's scene is still standing at the last check.
  world.engine.GetTime().SetTimeScale(0.1f);
  Loader().LoadLevel(2);
  world.RunFor(0.2);
  EXPECT_FALSE(overlay.IsActiveSelf());
  world.RunFor(0.15);
  EXPECT_TRUE(overlay.IsActiveSelf());
}

}  // namespace
}  // namespace pelorin::testing

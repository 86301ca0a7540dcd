/*
 * Checks how a ButtonListener follows the QButton on its own entity, and what two listeners that
 * load levels do when clicked. The first tests raise Clicked directly and count the calls, with no
 * pointer input or UI module involved. The level tests register small scenes that record their
 * names as they load, so a click is judged by which scenes were built after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CoreSettings.h"
#include "core/GameProgressionDatabase.h"
#include "core/Level.h"
#include "engine/core/Entity.h"
#include "framework/CommonLazyFacade.h"
#include "support/TestWorld.h"
#include "support/Testing.h"
#include "ui/ButtonListener.h"
#include "ui/GoRecentLevelOnClick.h"
#include "ui/LoadLevelOnClick.h"
#include "ui/QButton.h"

namespace pelorin::testing {
namespace {

using pelorin::engine::LogLevel;
using pelorin::testing::TestWorld;

// Makes the protected side of ButtonListener visible to the tests: Seen() returns the button it
// found, and clicks counts the OnClick calls.
class CountingListener : public ButtonListener {
 public:
  int clicks = 0;
  QButton* Seen() const { return Button(); }

 protected:
  void OnClick() override { ++clicks; }
};

TEST(ButtonListenerTest, HearsItsOwnButtonOnlyWhileEnabled) {
  TestWorld world;
  Entity& e = world.Create("Claim");
  auto& button = e.AddComponent<QButton>();
  auto& other = world.Create("Other").AddComponent<QButton>();
  auto& listener = e.AddComponent<CountingListener>();
  EXPECT_EQ(listener.Seen(), &button);

  button.Clicked.Raise();
  other.Clicked.Raise();
  EXPECT_EQ(listener.clicks, 1);

  listener.SetEnabled(false);
  button.Clicked.Raise();
  EXPECT_EQ(listener.clicks, 1);
  // Enabled again it listens once, not twice.
  listener.SetEnabled(true);
  button.Clicked.Raise();
  EXPECT_EQ(listener.clicks, 2);
}

TEST(ButtonListenerTest, WithoutAButtonItDoesNothing) {
  TestWorld world;
  Entity& e = world.Create("Lonely");
  auto& listener = e.AddComponent<CountingListener>();
  EXPECT_EQ(listener.Seen(), nullptr);
  listener.SetEnabled(false);
  listener.SetEnabled(true);
  world.Frame();
  EXPECT_EQ(listener.clicks, 0);

  // A button destroyed before its listener leaves the listener's disabling harmless.
  auto& button = world.Create("Gone").AddComponent<QButton>();
  Entity& withButton = button.GetEntity();
  auto& late = withButton.AddComponent<CountingListener>();
  world.engine.Destroy(button);
  world.Frame();
  late.SetEnabled(false);
  EXPECT_EQ(late.clicks, 0);
}

/// A build of a start scene and three levels; loads are counted by scene name.
class LevelButtonsTest : public ::testing::Test {
 protected:
  // CoreSettings is shared by the whole process, so a copy is taken before anything changes and
  // TearDown puts it back. With both delays at zero, a load fits into the two frames that Click()
  // runs.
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
    world.engine.Scenes().LoadNow("Start");
  }
  void TearDown() override { *CoreSettings::Instance() = saved; }

  // Adds the QButton before the listener, and keeps it in clicked for Click(), which must not be
  // called before this.
  template <class L>
  L& MakeButton() {
    Entity& e = world.Create("Button");
    clicked = &e.AddComponent<QButton>();
    return e.AddComponent<L>();
  }
  void Click() {
    clicked->Clicked.Raise();
    world.Frames(2);
  }

  TestWorld world;
  CoreSettings saved;
  std::vector<std::string> loaded;
  QButton* clicked = nullptr;
};

TEST_F(LevelButtonsTest, GoRecentLevelLoadsTheLevelPlayedLast) {
  CommonLazyFacade::_db()->LastSceneNumber.Value(3);
  MakeButton<GoRecentLevelOnClick>();
  Click();
  EXPECT_EQ(loaded, std::vector<std::string>{"Level_3"});
}

TEST_F(LevelButtonsTest, LoadLevelLoadsItsNumberAndLevelOneOutOfRange) {
  struct Case {
    int number;
    const char* scene;
    bool logged;
  } cases[] = {{2, "Level_2", false}, {0, "Level_1", true}, {4, "Level_1", true}};
  for (const Case& c : cases) {
    world.engine.Scenes().LoadNow("Start");
    loaded.clear();
    // Without clearing, the error logged for 0 would still be there for 4 and satisfy its check
    // even if 4 logged nothing.
    world.log.Clear();
    // The number is set after the component is added, so it has to be read at the click and not
    // when the listener starts.
    MakeButton<LoadLevelOnClick>().levelNumber = c.number;
    Click();
    EXPECT_EQ(loaded, std::vector<std::string>{c.scene}) << c.number;
    const auto& lines = world.log.Lines();
    EXPECT_EQ(std::any_of(lines.begin(), lines.end(), [](const LogLine& l) { return l.level == LogLevel::Error; }),
              c.logged)
        << c.number;
  }
}

}  // namespace
}  // namespace pelorin::testing

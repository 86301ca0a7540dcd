#include "enemies/SampleAI.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "enemies/EnemyUnit.h"
#include "enemies/GeneralAISettings.h"
#include "enemies/UnitHasher.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/DebugConsole.h"
#include "support/ComponentFileTest.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class SampleAITest : public ::testing::Test {
 protected:
  // One test switches the debug label on in the shared settings, so they are dropped after each
  // test.
  ~SampleAITest() override { GeneralAISettings::Forget(); }

  static std::string Current(const SampleAI& ai) { return ai.Fsm()->CurrentState()->Commentary(); }

  TestWorld world;
};

TEST_F(SampleAITest, KeysPressedOnLaterFramesSwitchItsThreeStates) {
  using K = Key;
  struct Case {
    std::vector<K> keys;
    const char* expected;
  };
  const Case cases[] = {
      {{}, "Idle"},
      {{K::O}, "Run"},
      {{K::O, K::Y}, "Rush"},
      {{K::O, K::I}, "Idle"},
      {{K::O, K::Y, K::Q}, "Run"},
      {{K::Y, K::Q, K::I}, "Idle"},  // keys of other states
      {{K::O, K::Y, K::I, K::O}, "Rush"},
  };
  for (const Case& c : cases) {
    // A new world for each case, so the AI starts in Idle again.
    TestWorld w;
    auto& ai = w.Create("Sample").AddComponent<SampleAI>();
    w.Frame();
    std::string keys;
    for (K key : c.keys) {
      // Keys go in one at a time with a frame after each, so every change of state is finished
      // before the next key arrives.
      w.PressKey(key);
      w.Frame();
      keys += std::string(KeyName(key));
    }
    EXPECT_EQ(Current(ai), c.expected) << "keys " << keys;
  }
}

TEST_F(SampleAITest, AKeyHeldDownCountsOnlyOnTheFrameItGoesDown) {
  auto& ai = world.Create("Sample").AddComponent<SampleAI>();
  world.KeyDown(Key::O);
  world.Frame();
  ASSERT_EQ(Current(ai), "Run");
  world.KeyDown(Key::I);
  // Three frames are run because a held O, if it counted, would take the AI back to Run on the
  // frame after it reached Idle.
  world.Frames(3);
  EXPECT_EQ(Current(ai), "Idle") << "O, still held, does not take it back to Run";
}

TEST_F(SampleAITest, EachStatePublishesTheFrameTimeUnderItsName) {
  world.Create("Sample").AddComponent<SampleAI>();
  DebugConsole& console = DebugConsole::Of(world.engine);
  // The frame time is given explicitly so that the published text is known; the expected text is
  // formatted from the same float.
  world.Frame(0.025f);
  const std::string* idle = console.TryGetWatch("Idle");
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(*idle, fmt::format("{}", 0.025f));
  EXPECT_EQ(console.TryGetWatch("Run"), nullptr);

  world.KeyDown(Key::O);
  // The key changes the state and Run publishes within this same frame. Idle does not, so its
  // watch keeps 0.025.
  world.Frame(0.03f);
  ASSERT_NE(console.TryGetWatch("Run"), nullptr);
  EXPECT_EQ(*console.TryGetWatch("Run"), fmt::format("{}", 0.03f));
  EXPECT_EQ(*console.TryGetWatch("Idle"), fmt::format("{}", 0.025f)) << "the last value Idle published";
  ASSERT_EQ(console.Watches().size(), 2u);
  EXPECT_EQ(console.Watches()[0].name, "Idle") << "watches keep the order their names came in";
}

TEST_F(SampleAITest, TheTemplateIsAListedEnemyUnitWhoseLabelShowsItsState) {
  GeneralAISettings* settings = GeneralAISettings::Instance();
  ASSERT_NE(settings, nullptr);
  // Switched on before the unit is created, so that it gets its label.
  settings->fsmDebugEnabled = true;  // the shipped label template
  Entity& sample = Instantiate("SampleAI");
  auto* ai = sample.GetComponent<SampleAI>();
  ASSERT_NE(ai, nullptr);
  ASSERT_NE(sample.GetComponent<EnemyUnit>(), nullptr);
  world.Frame();
  // The test places no list itself, yet one must exist after the first frame and hold just this
  // unit.
  auto* hasher = world.engine.Find<UnitHasher>();
  ASSERT_NE(hasher, nullptr);
  std::vector<EnemyUnit*> listed;
  for (EnemyUnit* unit : hasher->Enemies()) listed.push_back(unit);
  EXPECT_EQ(listed, std::vector<EnemyUnit*>{sample.GetComponent<EnemyUnit>()});
  ASSERT_NE(ai->StateLabel(), nullptr);
  EXPECT_EQ(ai->StateLabel()->GetText(), "Idle");
  world.PressKey(Key::O);
  // The label is read right after the key press, with no further frame asked for here.
  EXPECT_EQ(ai->StateLabel()->GetText(), "Run");
  for (const LogLine& line : world.log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

using SampleAIFileTest = ComponentFileTest;

TEST_F(SampleAIFileTest, TheThinkPeriodIsReadFromFiles) {
  Load(R"({"entities": [{"name": "Units", "components": [{"type": "Qorra.UnitHasher"}]},
           {"name": "Sample", "components": [
           {"type": "Qorra.Enemy"}, {"type": "Qorra.SampleAI", "fields": {"_tickDelay": 0.25}}]}]})");
  EXPECT_FLOAT_EQ(Get<SampleAI>("Sample")._tickDelay, 0.25f);
  // A frame is run before counting, so a second list made while the AI starts up would be found.
  world->Frame();
  EXPECT_EQ(world->engine.Finds<UnitHasher>().size(), 1u)
      << "the scene's own list, placed before its AIs, is used: none is made";
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Checks the update loop shared by AI units: a state machine ticked each frame, a slower think
 * tick, the switches that hold or end both, the debug label and the search for a unit in reach. A
 * probe subclass supplies two states and counts both kinds of tick, so a test creates one, steps
 * the world and compares the counters. The AI reads a shared settings instance, which the fixture
 * sets to known values before a test and drops after it.
 */
#include "enemies/AIBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameStateMachine.h"
#include "core/LoseState.h"
#include "core/RunningState.h"
#include "core/WinState.h"
#include "enemies/EnemyUnit.h"
#include "enemies/GeneralAISettings.h"
#include "enemies/LambdaState.h"
#include "enemies/UnitHasher.h"
#include "engine/camera/Camera.h"
#include "framework/MainCameraMark.h"
#include "player/Unit.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

/// Two states, "Idle" and one without a commentary, and counters for the machine's ticks and the think
/// ticks.
class ProbeAI : public AIBase {
 public:
  // Both states add to this one counter, so it counts machine ticks whichever state is current.
  int machineTicks = 0;
  int thinks = 0;
  // The condition for going from idle to busy. There is no transition back.
  bool goBusy = false;
  std::string extra;

  UnitHasher* Hasher() const { return _hasher.Get(); }
  template <class Units, class Predicate>
  Transform* Nearest(Units&& units, float distance, Predicate&& predicate) const {
    return GetNearest(std::forward<Units>(units), distance, std::forward<Predicate>(predicate));
  }

 protected:
  // The lambdas keep a bare pointer to this probe, which is fine because the probe owns the
  // machine that holds them. The second state is given no commentary, so that the label has to
  // fall back on the class name.
  void InitStateMachine() override {
    _fsm = std::make_unique<game::StateMachine>(0.0f);
    auto idle = std::make_shared<LambdaState>([this] { ++machineTicks; }, "Idle");
    auto busy = std::make_shared<LambdaState>([this] { ++machineTicks; });
    At(idle, busy, [this] { return goBusy; });
    _fsm->SetState(idle);
  }
  void Tick() override { ++thinks; }
  std::string GetAdditionalFsmDebugInfo() override { return extra; }
};

class AIBaseTest : public ::testing::Test {
 protected:
  // GoogleTest's fatal assertions can't be used in a constructor, so missing settings are reported
  // by throwing. Both switches are set here so that the results don't depend on the values in the
  // asset.
  AIBaseTest() {
    settings = GeneralAISettings::Instance();
    if (!settings) throw std::runtime_error("the tests need the shipped GeneralAISettings asset");
    settings->isAIEnabled = true;
    settings->fsmDebugEnabled = false;
  }
  // Tests change the shared instance in place, so it is dropped to keep those changes from the
  // next test.
  ~AIBaseTest() override { GeneralAISettings::Forget(); }

  // Takes the world as an argument so that table tests can give each case a fresh one. The delay
  // is set after the component is added but before the first frame runs.
  static ProbeAI& MakeAI(TestWorld& w, float tickDelay, const std::string& name = "AI") {
    auto& ai = w.Create(name).AddComponent<ProbeAI>();
    ai._tickDelay = tickDelay;
    return ai;
  }
  ProbeAI& MakeAI(float tickDelay) { return MakeAI(world, tickDelay); }

  GeneralAISettings* settings = nullptr;
  TestWorld world;
};

// A think tick is due once the time is later than the last tick plus the delay. With 0.25 s, the
// tick at 0.1 makes the next one due after 0.35, hence 0.4, then 0.7 and 1.0. With time standing
// still, a zero delay is never exceeded, while a negative one lies in the past on every frame.
TEST_F(AIBaseTest, TicksItsMachineEveryFrameAndThinksAtItsPeriodOfScaledTime) {
  struct Case {
    const char* name;
    float tickDelay;
    float timeScale;
    int thinks;
  };
  // Ten frames of 0.1 s: with 0.25 s the think ticks fall at 0.1, 0.4, 0.7 and 1.0 s.
  const Case cases[] = {
      {"a period: the first frame, then each frame past the period", 0.25f, 1.0f, 4},
      {"zero: every frame whose time is later", 0.0f, 1.0f, 10},
      {"zero while time stands still: never", 0.0f, 0.0f, 0},
      {"negative: every frame", -1.0f, 1.0f, 10},
      {"negative while time stands still: every frame still", -1.0f, 0.0f, 10},
  };
  for (const Case& c : cases) {
    TestWorld w;
    w.engine.GetTime().SetTimeScale(c.timeScale);
    ProbeAI& ai = MakeAI(w, c.tickDelay);
    w.Frames(10, 0.1f);
    EXPECT_EQ(ai.thinks, c.thinks) << c.name;
    // The machine's ticks depend on neither the period nor the time scale: ten frames give ten
    // ticks.
    EXPECT_EQ(ai.machineTicks, 10) << c.name;
  }
}

TEST_F(AIBaseTest, StopsForGoodWhenTheGameIsWonOrLost) {
  for (bool win : {true, false}) {
    TestWorld w;
    // A negative delay makes it think on each frame, so without the stop the five frames after the
    // end would bring the count to 6.
    ProbeAI& ai = MakeAI(w, -1.0f);
    GameStateMachine& machine = *ai.StateMachine();
    machine.Push<RunningState>();
    w.Frame();
    ASSERT_EQ(ai.thinks, 1);
    if (win) machine.Push<WinState>();
    else machine.Push<LoseState>();
    w.Frames(5);
    EXPECT_FALSE(ai.IsEnabled()) << (win ? "win" : "lose");
    EXPECT_EQ(ai.thinks, 1) << (win ? "win" : "lose");
    EXPECT_EQ(ai.machineTicks, 1) << (win ? "win" : "lose");
  }
}

// Unlike a win or a loss, this switch only pauses: three frames pass without a tick, and the first
// frame after it is back on counts again.
TEST_F(AIBaseTest, TheSettingsSwitchHoldsEveryAIAndLetsThemGoOn) {
  ProbeAI& ai = MakeAI(-1.0f);
  settings->isAIEnabled = false;
  world.Frames(3);
  EXPECT_EQ(ai.machineTicks, 0);
  EXPECT_EQ(ai.thinks, 0);
  settings->isAIEnabled = true;
  world.Frame();
  EXPECT_EQ(ai.machineTicks, 1);
  EXPECT_EQ(ai.thinks, 1);
}

TEST_F(AIBaseTest, TheDebugLabelSitsOnTheUnitFacesTheCameraAndNamesTheState) {
  // Set before the AI is added, because the label is asked for right after that, with no frame in
  // between.
  settings->fsmDebugEnabled = true;
  settings->debugCanvasPrefab = TemplateRef("AIStateLabel");
  Entity& cameraEntity = world.Create("Camera");
  cameraEntity.AddComponent<Camera>();
  cameraEntity.AddComponent<MainCameraMark>();
  // The camera looks along +x and the unit along +z, so a label that merely turned with its unit
  // would have a forward x of 0 instead of -1.
  cameraEntity.GetTransform().LookAt({1, 0, 0});

  Entity& unit = world.Create("Unit");
  unit.GetTransform().SetPosition({0, 0, 4});
  unit.GetTransform().LookAt({0, 0, 10});
  auto& ai = unit.AddComponent<ProbeAI>();
  ai.extra = " 3m";
  Text* label = ai.StateLabel();
  ASSERT_NE(label, nullptr);
  // The unit was given no children of its own, so the first one is the root of the cloned label.
  Transform& root = *unit.GetTransform().Children().front();
  EXPECT_EQ(root.GetLocalPosition(), Vector3(0.0f)) << "cloned under the unit at its origin";

  world.Frame();
  EXPECT_EQ(label->GetText(), "Idle 3m") << "the commentary, then the additional information";
  const Vector3 forward = root.Forward();
  EXPECT_NEAR(forward.x, -1.0f, 1e-4f) << "turned to the camera, whichever way the unit faces";

  // The transition and the new text both have to show within the same frame.
  ai.goBusy = true;
  world.Frame();
  EXPECT_EQ(label->GetText(), "LambdaState 3m") << "a state without commentary shows its class";
}

// An unset template and an unknown name are reported with different errors, both naming the
// entity. Neither may stop the AI, which still thinks in its first frame.
TEST_F(AIBaseTest, ALabelThatCantBeMadeIsReportedAndTheAIRunsWithoutIt) {
  struct Case {
    const char* prefab;
    const char* error;
  };
  const Case cases[] = {
      {"", "The AI state label of AI can't be shown: debugCanvasPrefab is not set"},
      {"NoSuchLabel", "The AI state label of AI can't be made: Template 'NoSuchLabel' not found"},
  };
  settings->fsmDebugEnabled = true;
  for (const Case& c : cases) {
    TestWorld w;
    settings->debugCanvasPrefab = TemplateRef(c.prefab);
    ProbeAI& ai = MakeAI(w, -1.0f);
    w.Frame();
    EXPECT_TRUE(w.Logged(LogLevel::Error, c.error)) << c.prefab;
    EXPECT_EQ(ai.StateLabel(), nullptr);
    EXPECT_EQ(ai.thinks, 1) << c.prefab;
  }
}

// The search returns the first unit in list order that passes, so First at 3 m wins over Closer at
// 1 m. The AI's own unit leads the list at distance 0; with a reach of 0.5 m it is the only one
// near enough, and the result is still null.
TEST_F(AIBaseTest, GetNearestTakesTheFirstUnitInOrderWithinReachNotTheClosest) {
  ProbeAI& ai = MakeAI(1.0f);
  auto& self = ai.GetEntity().AddComponent<EnemyUnit>();
  auto place = [&](const char* name, float z) -> EnemyUnit& {
    Entity& e = world.Create(name);
    e.GetTransform().SetPosition({0, 0, z});
    return e.AddComponent<EnemyUnit>();
  };
  EnemyUnit& far = place("Far", 10);
  EnemyUnit& first = place("First", 3);
  EnemyUnit& closer = place("Closer", 1);
  const std::vector<EnemyUnit*> units{&self, &far, &first, &closer};
  const auto any = [](const EnemyUnit&) { return true; };

  EXPECT_EQ(ai.Nearest(units, 5.0f, any), &first.GetTransform()) << "its own entity is passed over";
  EXPECT_EQ(ai.Nearest(units, 5.0f, [&](const EnemyUnit& u) { return &u != &first; }), &closer.GetTransform());
  EXPECT_EQ(ai.Nearest(units, 3.0f, any), &closer.GetTransform()) << "reach is strict: 3 m away is out of 3 m";
  EXPECT_EQ(ai.Nearest(units, 0.5f, any), nullptr);
}

// The list is rebuilt once a frame, so new units and changes of activity show after the next
// frame. Destroyed units are skipped whenever the list is read, because a pointer to one must not
// be handed out even before the rebuild.
TEST_F(AIBaseTest, TheUnitListFollowsTheSceneAndSkipsUnitsDestroyedSinceItsRebuild) {
  ProbeAI& ai = MakeAI(1.0f);
  // The test creates no hasher, so the one found here was made on the AI's behalf.
  UnitHasher* hasher = ai.Hasher();
  ASSERT_NE(hasher, nullptr);
  EXPECT_EQ(hasher->GetEntity().GetName(), "UnitHasher [created at runtime]");
  const auto listed = [&] {
    std::vector<std::string> names;
    for (EnemyUnit* e : hasher->Enemies()) names.push_back(e->GetEntity().GetName());
    return names;
  };
  // A plain Unit, there to show that only enemy units are listed.
  world.Create("Player").AddComponent<Unit>();
  Entity& a = world.Create("A");
  a.AddComponent<EnemyUnit>();
  Entity& b = world.Create("B");
  b.AddComponent<EnemyUnit>();
  EXPECT_TRUE(listed().empty()) << "not listed before the next rebuild";
  world.Frame();
  EXPECT_EQ(listed(), (std::vector<std::string>{"A", "B"})) << "enemy units only";

  world.engine.DestroyNow(a);
  EXPECT_EQ(listed(), (std::vector<std::string>{"B"})) << "a destroyed unit is skipped at once";
  b.SetActive(false);
  world.Frame();
  EXPECT_TRUE(listed().empty()) << "an inactive unit is out after the rebuild";
  b.SetActive(true);
  world.Frame();
  EXPECT_EQ(listed(), (std::vector<std::string>{"B"}));
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Sets out the rules of the state machine. A pushed state is accepted or refused by looking at the
 * last accepted state alone; accepted states form a history that the queries read, and refusals
 * leave it unchanged. An accepted push calls the subscribers before it returns, those of the exact
 * class first and those of GameState after them. Because that walk is synchronous, callbacks may
 * push states or subscribe again while it runs, and the tests fix what then happens.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/CustomStateC.h"
#include "core/GameStateMachine.h"
#include "core/HookProp.h"
#include "core/LoseState.h"
#include "core/PauseState.h"
#include "core/RunningState.h"
#include "core/SceneLoading.h"
#include "core/UnhookProp.h"
#include "core/WinState.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::engine::LogLevel;
using pelorin::testing::TestWorld;

// Makes a new state for each push, since the machine takes ownership. An unknown name throws, so a
// typing error in the table fails its test instead of pushing a null state. The short names here
// differ from what ToString() returns, which is what the tables expect back.
std::unique_ptr<GameState> Make(const std::string& name) {
  if (name == "Running") return std::make_unique<RunningState>();
  if (name == "Pause") return std::make_unique<PauseState>();
  if (name == "Win") return std::make_unique<WinState>();
  if (name == "Lose") return std::make_unique<LoseState>();
  if (name == "Loading") return std::make_unique<SceneLoading>();
  if (name == "Hook") return std::make_unique<HookProp>();
  if (name == "Unhook") return std::make_unique<UnhookProp>();
  if (name == "C") return std::make_unique<CustomStateC>();
  throw std::invalid_argument(name);
}

class GameStateMachineTest : public ::testing::Test {
 protected:
  TestWorld world;
  // Declared after world because its initializer uses it; members are initialized in the order of
  // declaration.
  GameStateMachine& machine = world.Create("machine").AddComponent<GameStateMachine>();

  std::vector<std::string> History() const {
    std::vector<std::string> names;
    for (const auto& s : machine.States()) names.push_back(s->ToString());
    return names;
  }
};

struct SequenceCase {
  const char* name;
  std::vector<std::string> pushes;
  std::vector<std::string> accepted;
  std::vector<std::string> refusals;  // the logged lines, in order
};

class RefusalTable : public GameStateMachineTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(RefusalTable, AcceptsOrRefusesByTheLastStateOnly) {
  const SequenceCase& c = GetParam();
  for (const auto& p : c.pushes) machine.Push(Make(p));
  EXPECT_EQ(History(), c.accepted);
  std::vector<std::string> logged;
  // Refusals are logged at Info level. Lines of other levels are left out, so they neither help
  // nor fail a case.
  for (const auto& line : world.log.Lines())
    if (line.level == LogLevel::Info) logged.push_back(line.text);
  EXPECT_EQ(logged, c.refusals);
}

// OnlyLastCounts shows the rule at its clearest: LoseState is refused right after WinState, but
// accepted once HookProp lies between, although the win is still in the history. UnhookProp may
// follow itself and HookProp may not. The case names become part of the test names, so they have
// to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, RefusalTable,
    ::testing::Values(
        SequenceCase{"EmptyAcceptsLoading", {"Loading"}, {"SceneLoading"}, {}},
        SequenceCase{"EmptyAcceptsLose", {"Lose"}, {"LoseState"}, {}},
        SequenceCase{"WinTwice", {"Win", "Win"}, {"WinState"}, {"WinState can't go after WinState"}},
        SequenceCase{"LoseAfterWin", {"Win", "Lose"}, {"WinState"}, {"LoseState can't go after WinState"}},
        SequenceCase{"WinAfterLose", {"Lose", "Win"}, {"LoseState"}, {"WinState can't go after LoseState"}},
        SequenceCase{"NothingAfterLoading",
                     {"Loading", "Loading", "Running", "Unhook"},
                     {"SceneLoading"},
                     {"SceneLoading can't go after SceneLoading", "RunningState can't go after SceneLoading",
                      "UnhookProp can't go after SceneLoading"}},
        SequenceCase{"UnhookRepeats", {"Unhook", "Unhook"}, {"UnhookProp", "UnhookProp"}, {}},
        SequenceCase{"HookDoesNot", {"Hook", "Hook"}, {"HookProp"}, {"HookProp can't go after HookProp"}},
        SequenceCase{"OnlyLastCounts", {"Win", "Hook", "Lose"}, {"WinState", "HookProp", "LoseState"}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameStateMachineTest, SafePushesAreRefusedSilently) {
  machine.Push<WinState>();
  // The argument makes the push a safe one: it is refused by the same rule as a plain push, but
  // the Info line is not written.
  machine.Push<WinState>(true);
  EXPECT_EQ(machine.Count<WinState>(), 1);
  EXPECT_TRUE(world.log.Lines().empty());
}

TEST_F(GameStateMachineTest, QueriesFollowTheHistory) {
  EXPECT_TRUE(machine.IsEmpty());
  EXPECT_EQ(machine.Last(), nullptr);
  machine.Push<RunningState>();
  // The history keeps the state objects themselves, so this pointer can be compared with
  // GetLastOfType() after four more pushes.
  GameState* firstRunning = machine.Last();
  machine.Push<HookProp>();
  machine.Push<WinState>();
  // Needed between the two results: a LoseState directly after WinState would be refused, and
  // WasLose() would stay false.
  machine.Push<HookProp>();
  machine.Push<LoseState>();
  EXPECT_TRUE(machine.WasWin());
  EXPECT_TRUE(machine.WasLose());
  EXPECT_TRUE(machine.IsGameFinished());
  EXPECT_EQ(machine.Count<HookProp>(), 2);
  EXPECT_EQ(machine.GetLastOfType<RunningState>(), firstRunning);
  EXPECT_EQ(machine.GetLastOfType<PauseState>(), nullptr);
  EXPECT_FALSE(machine.Was<PauseState>());
  EXPECT_TRUE(machine.Last()->Is<LoseState>());
  // Is() compares the exact class, so the common base does not match. This differs from
  // On<GameState>, which hears states of the derived classes.
  EXPECT_FALSE(machine.Last()->Is<GameState>());
}

TEST_F(GameStateMachineTest, BaseClassSubscribersHearEveryAcceptedStateAfterTheExactClass) {
  std::vector<std::string> calls;
  // Subscribed first and still called last: for the win, the two callbacks bound to WinState run
  // before this one. The subscription to WinState and LoseState below is one callback serving two
  // classes.
  machine.On<GameState>([&] { calls.push_back("any:" + machine.Last()->ToString()); });
  machine.On<WinState>([&] { calls.push_back("win"); });
  machine.On<WinState, LoseState>([&] { calls.push_back("finish"); });
  machine.Push<RunningState>();
  machine.Push<WinState>();
  machine.Push<LoseState>();  // refused: never heard
  EXPECT_EQ(calls, (std::vector<std::string>{"any:RunningState", "win", "finish", "any:WinState"}));
}

TEST_F(GameStateMachineTest, FailingCallbacksAreSwallowedAndTheRestStillRun) {
  int after = 0;
  // The exception neither leaves Push() nor shows up in the log, and the state stays accepted. A
  // callback that throws halfway thus leaves no trace but its missing effects.
  machine.On<WinState>([] { throw std::runtime_error("boom"); });
  machine.On<WinState>([&] { ++after; });
  machine.Push<WinState>();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(machine.WasWin());
  EXPECT_TRUE(world.log.Lines().empty());
}

TEST_F(GameStateMachineTest, ReentrantPushRunsToItsEndBeforeTheOuterWalkResumes) {
  std::vector<std::string> calls;
  machine.On<WinState>([&] {
    calls.push_back("win1");
    machine.Push<HookProp>();
  });
  machine.On<WinState>([&] { calls.push_back("win2 sees " + machine.Last()->ToString()); });
  machine.On<HookProp>([&] { calls.push_back("hook"); });
  machine.On<GameState>([&] { calls.push_back("any:" + machine.Last()->ToString()); });
  machine.Push<WinState>();
  // The inner push finishes first, with "hook" and "any:HookProp". When the outer walk goes on,
  // Last() is already the HookProp, so its remaining callbacks name that state and "any:WinState"
  // never appears. A callback that needs the state it was called for can't rely on Last().
  EXPECT_EQ(calls, (std::vector<std::string>{"win1", "hook", "any:HookProp", "win2 sees HookProp", "any:HookProp"}));
}

TEST_F(GameStateMachineTest, SubscriptionAddedDuringTheWalkIsReachedInTheSameWalk) {
  int late = 0;
  // The list grows while it is being walked, so the walk has to check its end again at each step
  // and survive the addition. A further push would run the outer callback again and add one more
  // subscription.
  machine.On<UnhookProp>([&] { machine.On<UnhookProp>([&] { ++late; }); });
  machine.Push<UnhookProp>();
  EXPECT_EQ(late, 1);
}

class Listener : public Behaviour {
 public:
  int heard = 0;
};

TEST_F(GameStateMachineTest, CallbacksOfDestroyedComponentsAreDroppedNotCalled) {
  Listener& listener = world.Create("listener").AddComponent<Listener>();
  int* heard = &listener.heard;
  // The last argument names the component the callback belongs to. The lambda holds a bare pointer
  // into it, and calling it once the component is freed would write to dead memory; the reference
  // lets the machine drop it instead. For the same reason heard is not read afterwards.
  machine.On<WinState>([heard] { ++*heard; }, {}, Ref<Object>(&listener));
  int alive = 0;
  machine.On<WinState>([&] { ++alive; });
  world.engine.DestroyNow(listener.GetEntity());
  world.Frame();  // frees the listener
  machine.Push<WinState>();
  EXPECT_EQ(alive, 1);
}

TEST_F(GameStateMachineTest, StartStateRunningPushesBeforeTheFirstFrameTick) {
  GameStateMachine& running = world.Create("running").AddComponent<GameStateMachine>();
  // Set after the component is added and still in time, as the start state is not pushed until the
  // frame runs. The fixture's own machine has no start state set and stays empty.
  running._startState = CommonGameState::Running;
  EXPECT_TRUE(running.IsEmpty());
  world.Frame();
  EXPECT_EQ(running.Count<RunningState>(), 1);
  EXPECT_TRUE(machine.IsEmpty());
}

TEST_F(GameStateMachineTest, SpaceWinsAndIsRefusedAfterSceneLoading) {
  world.PressKey(Key::Space);
  EXPECT_TRUE(machine.WasWin());
  machine.Push<SceneLoading>();
  world.PressKey(Key::Space);
  EXPECT_EQ(machine.Count<WinState>(), 1);
  // The logged refusal shows that the second key press did push a WinState, so the count of 1 is
  // not due to a lost key.
  EXPECT_TRUE(world.Logged(LogLevel::Info, "WinState can't go after SceneLoading"));
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Exercises StateMachine with states that write their enter, tick and exit calls to a journal, so
 * one expected list of strings fixes both which state ran and in what order. Transitions are
 * guarded by flags that the test flips between ticks, which keeps each decision in the test's
 * hands. Separate tests cover the order in which transitions are tried, the delay between changes,
 * a machine with no state yet, and LambdaState on its own. Only the delay test moves the world's
 * clock; the other machines are built with a delay of zero.
 */
#include "enemies/StateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/LambdaState.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

/// Writes "<name>.enter", "<name>.tick" and "<name>.exit" to a shared journal.
class JournalState final : public AIState {
 public:
  // The journal is held by reference and has to outlive the state. The fixture's member does,
  // since the locals of a test body are destroyed before the fixture.
  JournalState(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
  void OnEnter() override { _journal.push_back(_name + ".enter"); }
  void Tick() override { _journal.push_back(_name + ".tick"); }
  void OnExit() override { _journal.push_back(_name + ".exit"); }

 private:
  std::vector<std::string>& _journal;
  std::string _name;
};

class StateMachineTest : public ::testing::Test {
 protected:
  std::shared_ptr<JournalState> State(const std::string& name) { return std::make_shared<JournalState>(journal, name); }
  // The predicate captures the caller's flag by reference, so a later assignment in the test
  // changes what the next Tick sees. The flag must live as long as the predicate may be called; a
  // temporary would leave it dangling.
  static StateMachine::Predicate When(const bool& flag) {
    return [&flag] { return flag; };
  }

  TestWorld world;  // the clock the decision delay counts
  std::vector<std::string> journal;
};

TEST_F(StateMachineTest, AChangeExitsTheOldStateEntersTheNewOneAndTicksItInTheSameTick) {
  StateMachine fsm(0.0f);
  auto a = State("a");
  auto b = State("b");
  bool go = false;
  fsm.AddTransition(a, b, When(go));
  fsm.SetState(a);
  fsm.Tick();
  go = true;
  fsm.Tick();
  // The first tick finds go false and ticks a. The second finds it true and runs exit, enter and
  // tick in one call, without ticking a again.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.enter", "a.tick", "a.exit", "b.enter", "b.tick"}));
  EXPECT_EQ(fsm.CurrentState(), b.get());

  journal.clear();
  fsm.SetState(b);
  EXPECT_TRUE(journal.empty()) << "setting the current state again neither exits nor enters it";
}

TEST_F(StateMachineTest, TakesTheFirstTransitionThatHoldsAnyStateTransitionsFirst) {
  struct Case {
    const char* name;
    bool anyToC, anyToA, ownToB, ownToD;
    const char* expected;
  };
  const Case cases[] = {
      {"nothing holds: stays", false, false, false, false, "a"},
      {"own transitions in the order added", false, false, true, true, "b"},
      {"the second own one when the first fails", false, false, false, true, "d"},
      {"an any-state transition beats the state's own", true, false, true, true, "c"},
      {"an any-state transition into the current state wins and changes nothing", false, true, true, true, "a"},
      {"any-state transitions in the order added", true, true, true, true, "c"},
  };
  for (const Case& c : cases) {
    // The journal belongs to the fixture and not to the case, so entries of the previous row have
    // to go first.
    journal.clear();
    StateMachine fsm(0.0f);
    auto a = State("a");
    auto b = State("b");
    auto cState = State("c");
    auto d = State("d");
    fsm.AddTransition(a, b, When(c.ownToB));
    fsm.AddTransition(a, d, When(c.ownToD));
    fsm.AddAnyTransition(cState, When(c.anyToC));
    // Added after the transition into c, so the last row, where all four flags hold, ends in c and
    // not in a.
    fsm.AddAnyTransition(a, When(c.anyToA));
    fsm.SetState(a);
    fsm.Tick();
    const std::string expected = c.expected;
    EXPECT_EQ(journal.back(), expected + ".tick") << c.name;
    // The last entry alone would not tell staying in a from leaving and re-entering it, as both
    // end in "a.tick"; the whole journal does.
    if (expected == "a") {
      EXPECT_EQ(journal, (std::vector<std::string>{"a.enter", "a.tick"})) << c.name;
    }
  }
}

TEST_F(StateMachineTest, StatesOfOneClassLeaveOnlyThroughTheirOwnTransitions) {
  StateMachine fsm(0.0f);
  int ticksA = 0;
  int ticksB = 0;
  // Both states are of class LambdaState, so the machine has to tell their transitions apart by
  // object and not by class.
  auto a = std::make_shared<LambdaState>([&] { ++ticksA; }, "A");
  auto b = std::make_shared<LambdaState>([&] { ++ticksB; }, "B");
  bool aToB = false;
  bool bToA = true;  // holds, but b is not the current state
  fsm.AddTransition(a, b, When(aToB));
  fsm.AddTransition(b, a, When(bToA));
  fsm.SetState(a);
  fsm.Tick();
  EXPECT_EQ(fsm.CurrentState(), a.get()) << "b's transition is filed under the same class, but is b's";
  aToB = true;
  bToA = false;
  fsm.Tick();
  EXPECT_EQ(fsm.CurrentState(), b.get());
  fsm.Tick();
  EXPECT_EQ(fsm.CurrentState(), b.get()) << "a's transition still holds, and b does not take it";
  // The first tick runs a; the second moves to b and runs it in the same call; the third runs b
  // again. That makes 1 and 2.
  EXPECT_EQ(ticksA, 1);
  EXPECT_EQ(ticksB, 2);
}

TEST_F(StateMachineTest, ADecisionDelayRefusesEarlyChangesAndAcceptsOnceItHasPassed) {
  StateMachine fsm(2.0f);
  auto a = State("a");
  auto b = State("b");
  bool go = false;
  fsm.AddTransition(a, b, When(go));
  world.Frame();
  fsm.SetState(a);  // the first change is free, and starts the delay
  ASSERT_EQ(fsm.CurrentState(), a.get());

  go = true;
  world.RunFor(1.0);
  fsm.Tick();
  EXPECT_EQ(fsm.CurrentState(), a.get()) << "refused one second after the last change";
  world.RunFor(0.9);
  fsm.Tick();
  EXPECT_EQ(fsm.CurrentState(), a.get()) << "still inside the delay";
  // Brings the time since SetState to about 2.05 seconds. The earlier tries came at 1.0 and 1.9,
  // short of the delay of 2, and the extra 0.05 keeps this one off the exact boundary.
  world.RunFor(0.15);
  fsm.Tick();
  EXPECT_EQ(fsm.CurrentState(), b.get()) << "tried again on a later tick and taken";
  // The two "a.tick" entries come from the two refused tries: a refused change still ticks the
  // state that stays current.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.enter", "a.tick", "a.tick", "a.exit", "b.enter", "b.tick"}));
}

TEST_F(StateMachineTest, AMachineWithoutAStateOnlyFollowsAnyStateTransitions) {
  StateMachine fsm(0.0f);
  auto a = State("a");
  bool any = false;
  fsm.AddAnyTransition(a, When(any));
  fsm.Tick();
  EXPECT_EQ(fsm.CurrentState(), nullptr);
  EXPECT_TRUE(journal.empty());
  any = true;
  fsm.Tick();
  EXPECT_EQ(fsm.CurrentState(), a.get());
  EXPECT_EQ(journal, (std::vector<std::string>{"a.enter", "a.tick"}));
}

TEST_F(StateMachineTest, ATransitionAddedWhileItsStateIsCurrentIsTakenOnTheNextTick) {
  StateMachine fsm(0.0f);
  auto a = State("a");
  auto b = State("b");
  // A machine that fixed its list of transitions on entering a state would miss the one added
  // below.
  fsm.SetState(a);  // no transitions of a's class yet
  fsm.AddTransition(a, b, [] { return true; });
  fsm.Tick();
  EXPECT_EQ(fsm.CurrentState(), b.get());
}

TEST_F(StateMachineTest, LambdaStatesRunTheirActionsAndTreatMissingOnesAsNothing) {
  std::vector<std::string> calls;
  LambdaState full([&] { calls.push_back("enter"); }, [&] { calls.push_back("tick"); },
                   [&] { calls.push_back("exit"); }, "Full");
  full.OnEnter();
  full.Tick();
  full.OnExit();
  EXPECT_EQ(calls, (std::vector<std::string>{"enter", "tick", "exit"}));
  EXPECT_EQ(full.Commentary(), "Full");

  LambdaState tickOnly([&] { calls.push_back("only"); });
  tickOnly.OnEnter();
  tickOnly.Tick();
  tickOnly.OnExit();
  EXPECT_EQ(calls.back(), "only");
  // Three calls came from full and one from tickOnly, so the missing enter and exit actions added
  // nothing.
  EXPECT_EQ(calls.size(), 4u);
  EXPECT_EQ(tickOnly.Commentary(), "");
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Tests the components that react to game states: users with a callback for each kind of moment,
 * and those that switch entities on or off, destroy them or change camera priorities. A user binds
 * to the scene's machine when it is created and brings a machine into being if there is none, so
 * the tests create a user first and then push states on the machine they look up. Callbacks run
 * within the push, while delays pass as the world runs; several tests slow the time scale to tell
 * real time from game time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DestroyOnPostgame.h"
#include "core/GameStateActivityToggler.h"
#include "core/GameStateMachineUser.h"
#include "core/HookProp.h"
#include "core/LoseState.h"
#include "core/PausablesHub.h"
#include "core/RunningState.h"
#include "core/SceneLoading.h"
#include "core/SetCameraPriorityAfter.h"
#include "core/SetCameraPriorityOnGameRun.h"
#include "core/SetCameraPriorityOnGameWin.h"
#include "core/SwitchOff.h"
#include "core/UnhookProp.h"
#include "core/WinState.h"
#include "core/Window.h"
#include "engine/camera/VirtualCamera.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::engine::Entity;
using pelorin::engine::Ref;
using pelorin::testing::TestWorld;

/// Notes every callback as "<name>.<Callback>".
class JournalUser : public GameStateMachineUser {
 public:
  // Null until AddUser() fills it in, so a callback that arrived while the component is being
  // added would be dropped instead of following an unset pointer.
  std::vector<std::string>* journal = nullptr;
  std::string name;
  void Note(const char* what) {
    if (journal) journal->push_back(name + "." + what);
  }
  void OnCustomStateA() override { Note("A"); }
  void OnCustomStateB() override { Note("B"); }
  void OnCustomStateC() override { Note("C"); }
  void OnGameRun() override { Note("Run"); }
  void OnGamePause() override { Note("Pause"); }
  void OnGameWin() override { Note("Win"); }
  void OnGameLose() override { Note("Lose"); }
  void OnPostgame() override { Note("Postgame"); }
  void OnGameFinish() override { Note("Finish"); }
};

class StateUsersTest : public ::testing::Test {
 protected:
  // Declared before world, so it is destroyed after it: the users hold a pointer to this list for
  // as long as the world exists.
  std::vector<std::string> journal;
  TestWorld world;

  JournalUser& AddUser(const std::string& name) {
    auto& user = world.Create(name).AddComponent<JournalUser>();
    user.journal = &journal;
    user.name = name;
    return user;
  }
  // Dereferences the result of the search, so a component that uses the machine has to exist
  // already; the test creates no machine on its own.
  GameStateMachine& Machine() { return *world.engine.Find<GameStateMachine>(); }
};

TEST_F(StateUsersTest, UsersBindAtCreationAndCreateTheMachineWhenTheSceneHasNone) {
  JournalUser& a = AddUser("a");
  ASSERT_NE(a.StateMachine(), nullptr);
  EXPECT_EQ(a.StateMachine()->GetEntity().GetName(), "GameStateMachine [created at runtime]");
  EXPECT_EQ(world.engine.Finds<GameStateMachine>().size(), 1u);
}

TEST_F(StateUsersTest, WinCallsEachUserWinThenFinishInBindingOrderWithDirectSubscribersBetween) {
  AddUser("a");
  Machine().On<WinState>([&] { journal.push_back("direct"); });
  AddUser("b");
  Machine().Push<WinState>();
  // A user gets Win and Finish back to back before the next subscriber is called. Code in one
  // user's OnGameFinish can't assume that the others have had their OnGameWin.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Win", "a.Finish", "direct", "b.Win", "b.Finish"}));
}

struct MappingCase {
  const char* name;
  // A function and not a value, because the state class is a template argument of Push() and can't
  // be stored in a table.
  std::function<void(GameStateMachine&)> push;
  std::vector<std::string> expected;
};

class StateMappingTest : public StateUsersTest, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(StateMappingTest, EachStateReachesItsCallbacks) {
  AddUser("u");
  GetParam().push(Machine());
  EXPECT_EQ(journal, GetParam().expected);
}

// The lambdas take auto&, which makes the type of m dependent, so the word template is needed
// before Push. The row for UnhookProp expects an empty journal: the state is accepted but reaches
// none of these callbacks.
INSTANTIATE_TEST_SUITE_P(
    Table, StateMappingTest,
    ::testing::Values(MappingCase{"Running", [](auto& m) { m.template Push<RunningState>(); }, {"u.Run"}},
                      MappingCase{"Lose", [](auto& m) { m.template Push<LoseState>(); }, {"u.Lose", "u.Finish"}},
                      MappingCase{"Loading", [](auto& m) { m.template Push<SceneLoading>(); }, {"u.Postgame"}},
                      MappingCase{"Hook", [](auto& m) { m.template Push<HookProp>(); }, {"u.A"}},
                      MappingCase{"Unhook", [](auto& m) { m.template Push<UnhookProp>(); }, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(StateUsersTest, AUserOfADestroyedMachineBindsToTheCurrentOneOnTheNextRead) {
  JournalUser& user = AddUser("user");
  // Lets the user outlive the scene change while the machine is left behind with its scene. "Next"
  // is registered empty, so it brings no machine of its own.
  world.engine.DontDestroyOnLoad(user.GetEntity());
  world.engine.Scenes().Register("Next", [](Scene&) {});
  world.engine.Scenes().LoadScene("Next");
  world.Frame();
  // This read is what binds the user to the new machine, so it comes before the push whose
  // callbacks are expected.
  GameStateMachine* fresh = user.StateMachine();
  ASSERT_NE(fresh, nullptr);
  fresh->Push<WinState>();
  EXPECT_EQ(journal, (std::vector<std::string>{"user.Win", "user.Finish"}));
}

struct SwitchOffCase {
  // The enum nested in SwitchOff, not the GameState class that the machine's states derive from.
  SwitchOff::GameState on;
  bool win;
  bool expectedActive;
  // Google Test finds this by argument-dependent lookup and uses it to describe the parameter;
  // without it the struct would be printed as raw bytes.
  friend void PrintTo(const SwitchOffCase& c, std::ostream* os) {
    *os << "on " << static_cast<int>(c.on) << (c.win ? " after a win" : " after a loss");
  }
};

class SwitchOffTest : public ::testing::TestWithParam<SwitchOffCase> {};

TEST_P(SwitchOffTest, SwitchesOffOnlyAtItsMoment) {
  TestWorld world;
  Entity& e = world.Create("e");
  e.AddComponent<SwitchOff>()._on = GetParam().on;
  auto& machine = *world.engine.Find<GameStateMachine>();
  if (GetParam().win) machine.Push<WinState>();
  else machine.Push<LoseState>();
  EXPECT_EQ(e.IsActiveSelf(), GetParam().expectedActive);
}

// GameFinish covers both outcomes, while Win and Lose answer to their own. The Running row stays
// active because the test pushes just a win or a loss.
INSTANTIATE_TEST_SUITE_P(Table, SwitchOffTest,
                         ::testing::Values(SwitchOffCase{SwitchOff::GameState::GameFinish, true, false},
                                           SwitchOffCase{SwitchOff::GameState::GameFinish, false, false},
                                           SwitchOffCase{SwitchOff::GameState::Win, false, true},
                                           SwitchOffCase{SwitchOff::GameState::Win, true, false},
                                           SwitchOffCase{SwitchOff::GameState::Lose, true, true},
                                           SwitchOffCase{SwitchOff::GameState::Running, true, true}));

TEST_F(StateUsersTest, TogglerUsesTheWindowsOwnDelayAndRealTime) {
  Entity& plain = world.Create("plain");
  Entity& window = world.Create("window");
  window.AddComponent<Window>()._openDelay = 1.0f;
  plain.SetActive(false);
  window.SetActive(false);
  auto& toggler = world.Create("toggler").AddComponent<GameStateActivityToggler>();
  toggler._delay = 0.2f;
  toggler._onWin = {Ref<Entity>(plain), Ref<Entity>(window)};
  // At a tenth of normal speed 0.3 s of real time is 0.03 s of game time, short of the 0.2 s
  // delay, so the plain entity could not be on yet if game time counted. The window goes by its
  // own 1 s: off at 0.3 s, on at 1.1 s.
  world.engine.GetTime().SetTimeScale(0.1f);
  Machine().Push<WinState>();
  world.RunFor(0.3);
  EXPECT_TRUE(plain.IsActiveSelf());
  EXPECT_FALSE(window.IsActiveSelf());
  world.RunFor(0.8);
  EXPECT_TRUE(window.IsActiveSelf());
}

TEST_F(StateUsersTest, TogglerDoesNothingWhenTheFirstEntryIsUnset) {
  Entity& later = world.Create("later");
  later.SetActive(false);
  auto& toggler = world.Create("toggler").AddComponent<GameStateActivityToggler>();
  // The unset first entry stops the whole list; the valid second entry is not reached.
  toggler._onWin = {Ref<Entity>(), Ref<Entity>(later)};
  Machine().Push<WinState>();
  world.RunFor(0.1);
  EXPECT_FALSE(later.IsActiveSelf());
}

TEST_F(StateUsersTest, DestroyOnPostgameCountsGameTime) {
  Entity& now = world.Create("now");
  now.AddComponent<DestroyOnPostgame>();
  Entity& later = world.Create("later");
  later.AddComponent<DestroyOnPostgame>()._delay = 1.0f;
  Ref<Entity> nowRef(now), laterRef(later);
  world.engine.GetTime().SetTimeScale(0.5f);
  // A loss sets the component off, although by the mapping table above a loss gives users Lose and
  // Finish, not Postgame. Even without a delay the entity survives the push and is gone after the
  // next frame.
  Machine().Push<LoseState>();
  EXPECT_TRUE(nowRef);
  world.Frame();
  EXPECT_FALSE(nowRef);
  world.RunFor(1.5);  // 0.75 s of game time
  EXPECT_TRUE(laterRef);
  // Adds 0.3 s of game time to the 0.75 s, which passes the delay of 1 s.
  world.RunFor(0.6);
  EXPECT_FALSE(laterRef);
}

TEST_F(StateUsersTest, CameraPrioritySettersPickTheLiveCamera) {
  Entity& a = world.Create("a");
  auto& camA = a.AddComponent<VirtualCamera>();
  camA._priority = 10;
  a.AddComponent<SetCameraPriorityOnGameWin>()._priority = 30;
  Entity& b = world.Create("b");
  auto& camB = b.AddComponent<VirtualCamera>();
  camB._priority = 5;
  b.AddComponent<SetCameraPriorityOnGameRun>()._priority = 20;
  auto& after = b.AddComponent<SetCameraPriorityAfter>();
  after._priority = 40;
  after._after = 0.5f;

  // The live camera is the one with the highest priority: 10 against 5 at first, then 20 for b
  // when the game runs, 30 for a on the win, and 40 for b after half a second. The pushes take no
  // time, so the delayed change comes last.
  EXPECT_EQ(VirtualCamera::FindLive(world.engine).Get(), &camA);
  Machine().Push<RunningState>();
  EXPECT_EQ(VirtualCamera::FindLive(world.engine).Get(), &camB);
  Machine().Push<WinState>();
  EXPECT_EQ(VirtualCamera::FindLive(world.engine).Get(), &camA);
  world.RunFor(0.6);
  EXPECT_EQ(camB.GetPriority(), 40);
  EXPECT_EQ(VirtualCamera::FindLive(world.engine).Get(), &camB);
}

TEST_F(StateUsersTest, DelayedCameraPriorityCountsGameTimeAndDiesWithItsEntity) {
  Entity& waiting = world.Create("waiting");
  auto& camera = waiting.AddComponent<VirtualCamera>();
  auto& after = waiting.AddComponent<SetCameraPriorityAfter>();
  after._priority = 3;
  after._after = 0.5f;
  Entity& stopped = world.Create("stopped");
  auto& stoppedCamera = stopped.AddComponent<VirtualCamera>();
  auto& stoppedAfter = stopped.AddComponent<SetCameraPriorityAfter>();
  stoppedAfter._priority = 3;
  stoppedAfter._after = 0.2f;
  world.engine.GetTime().SetTimeScale(0.5f);
  world.Frame();
  // The wait has begun with the frame above and is cut off here, well before its 0.2 s are over.
  stopped.SetActive(false);
  world.RunFor(0.9);  // 0.45 s of game time
  EXPECT_EQ(camera.GetPriority(), 10);
  // Brings the total to 0.55 s of game time, past the 0.5 s. The priority drops from 10 to 3: the
  // setter assigns its value even when it is lower.
  world.RunFor(0.2);
  EXPECT_EQ(camera.GetPriority(), 3);
  stopped.SetActive(true);
  // These are 0.25 s of game time, enough for a 0.2 s wait to end if activation had started it
  // again.
  world.RunFor(0.5);
  EXPECT_EQ(stoppedCamera.GetPriority(), 10) << "the wait ended with the deactivation";
}

TEST(PausablesTest, MembersOfAnUnloadedSceneStayUntilTheFirstPushOfTheNext) {
  TestWorld world;
  // One list shared by the whole process, so it is emptied here and again at the end, to keep
  // entries of this test and of others apart.
  auto& list = PausablesHub::Pausables();
  list.clear();
  world.Create("m1").AddComponent<PausablesMember>();
  world.Create("m2").AddComponent<PausablesMember>();
  ASSERT_EQ(list.size(), 2u);
  world.engine.Scenes().Register("Next", [](Scene& s) {
    s.CreateEntity("hub").AddComponent<PausablesHub>();
    s.CreateEntity("m3").AddComponent<PausablesMember>();
  });
  world.engine.Scenes().LoadScene("Next");
  world.Frame();
  // Two entries of the unloaded scene and the new m3. The old ones test false but keep their
  // places, so code that walks the list before the first push has to skip dead entries. The push
  // then clears them out and leaves m3.
  EXPECT_EQ(list.size(), 3u);
  EXPECT_FALSE(list[0]);
  world.engine.Find<GameStateMachine>()->Push<RunningState>();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list[0]);
  list.clear();
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Sends the agent, or the whole player rig, into a finish trigger and checks that the level is won
 * exactly once, with the flag raised and the gate grown. One fixture builds the gate by hand,
 * while the shipped test instantiates it from its template. The parametrized suite reuses the
 * hand-built gate but settles the game before the agent arrives, and expects no new win and no
 * celebration.
 */
#include "level/Finish.h"

#include <gtest/gtest.h>

#include <ostream>

#include "PlayerScene.h"
#include "core/HookProp.h"
#include "core/LoseState.h"
#include "core/SceneLoading.h"
#include "core/SingletonData.h"
#include "core/WinState.h"
#include "presentation/ScaleAnimation.h"
#include "presentation/TweenSettings.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// A finish gate 3 units ahead of the agent, with a grow animation of its own and a flag to raise on the
// win; the agent is sent into it at 6 units a second.
class FinishTest : public PlayerScene {
 protected:
  FinishTest() {
    // The settings are held statically, outside the test world, so they are dropped before and
    // after each test to keep one test's settings from reaching the next.
    SingletonData<TweenSettings>::Forget();
    Entity& gate = Fixture("Finish", {0, 0, 3}, Vector3(2), true);
    auto& grow = gate.AddComponent<ScaleAnimation>();
    grow.to = 2.0f;
    grow.duration = 0.2f;
    // The animation waits to be played, so a grown gate proves that the finish started it.
    grow._playMode = AnimationPlayMode::PlayByScript;
    finish = &gate.AddComponent<Finish>();
    flag = &world.Create("Flag");
    flag->SetActive(false);
    finish->_activateOnWin = flag;
    gate.SetActive(true);
    world.Frame();  // the level runs
  }
  ~FinishTest() override { SingletonData<TweenSettings>::Forget(); }

  // Stops at the first frame in which the finish reports something inside, after 60 frames at
  // most. A failed ASSERT leaves only this helper, not the test that called it.
  void RunIntoTheFinish() {
    Agent({0, 0, 0}, {0, 0, 6});
    for (int i = 0; i < 60 && !finish->IsObjectInside(); ++i) world.Frame();
    ASSERT_TRUE(finish->IsObjectInside()) << "the agent never reached the finish";
  }
  float GateScale() const { return finish->GetTransform().GetLocalScale().x; }

  Finish* finish = nullptr;
  Entity* flag = nullptr;
};

TEST_F(FinishTest, ReachingItWinsTheLevelOnceAndCelebrates) {
  // Other routines may be running already, so the slow motion is looked for as one more than this
  // baseline.
  const std::size_t routines = RoutineRunner::Of(world.engine).RunningCount();
  RunIntoTheFinish();
  EXPECT_EQ(machine->Count<WinState>(), 1);
  EXPECT_EQ(db->PassedLevels.Value(), 1) << "the win callbacks ran";
  EXPECT_TRUE(flag->IsActiveInHierarchy());
  EXPECT_GE(RoutineRunner::Of(world.engine).RunningCount(), routines + 1) << "the slow motion runs";
  world.RunFor(0.3);
  EXPECT_NEAR(GateScale(), 2.0f, 1e-4f);
  // Still inside, touching, re-entering: the finish has done its part.
  world.Frames(30);
  // Called by hand because the test needs a fresh entry whatever the agent's body is doing by now.
  finish->OnTriggerEnter(*player->Get<SphereCollider>());
  EXPECT_EQ(machine->Count<WinState>(), 1);
  EXPECT_EQ(db->PassedLevels.Value(), 1);
}

using ShippedFinishTest = PlayerScene;

TEST_F(ShippedFinishTest, WinsWhenThePlayerRigArrives) {
  world.Frame();  // the level runs
  Entity& gate = Instantiate("Finish", Vector3(0, 0, 4), Quaternion(1, 0, 0, 0));
  Entity& confetti = gate.GetTransform().FindChild("Confetti")->GetEntity();
  EXPECT_FALSE(confetti.IsActiveInHierarchy());
  Rig({0, 1, -6}, {0, 0, 8});
  for (int i = 0; i < 120 && !machine->WasWin(); ++i) world.Frame();
  EXPECT_EQ(machine->Count<WinState>(), 1);
  EXPECT_TRUE(confetti.IsActiveInHierarchy());
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, ""));
}

// The settle function brings the game into its state before the agent arrives. The wins are the
// total at the end, including a WinState that settle pushes itself.
struct SettledCase {
  const char* what;
  void (*settle)(GameStateMachine& machine, Player& player);
  int wins;
};
// GoogleTest finds this by argument lookup and prints the case's text instead of the struct's raw
// bytes.
void PrintTo(const SettledCase& c, std::ostream* os) { *os << c.what; }

const SettledCase kSettled[] = {
    {"the agent was killed", [](GameStateMachine&, Player& player) { player.ApplyDamage(); }, 0},
    {"won already, then a prop was hooked",
     [](GameStateMachine& machine, Player&) {
       // The HookProp pushed after it means the win is no longer the latest state, so the finish
       // can't rely on the latest state alone to know the level was won.
       machine.Push<WinState>();
       machine.Push<HookProp>();
     },
     1},
    {"the scene is being left", [](GameStateMachine& machine, Player&) { machine.Push<SceneLoading>(); }, 0},
};

class FinishOnASettledLevelTest : public FinishTest, public ::testing::WithParamInterface<SettledCase> {};

TEST_P(FinishOnASettledLevelTest, ReachingItNeitherWinsAgainNorCelebrates) {
  // The agent waits 20 units back, clear of the gate, until the game has been settled.
  Entity& agent = Agent({0, 0, -20});
  GetParam().settle(*machine, *player);
  // Read after settling, because a win pushed there may already have raised the count; only a
  // further rise would be wrong.
  const int passed = db->PassedLevels.Value();
  agent.GetTransform().SetPosition({0, 0, 0});
  agent.GetComponent<Rigidbody>()->SetVelocity({0, 0, 6});
  for (int i = 0; i < 60 && !finish->IsObjectInside(); ++i) world.Frame();
  ASSERT_TRUE(finish->IsObjectInside()) << "the agent never reached the finish";
  // Longer than the 0.2 s grow, so a celebration started by mistake would show in the scale.
  world.RunFor(0.3);
  EXPECT_EQ(machine->Count<WinState>(), GetParam().wins);
  EXPECT_EQ(db->PassedLevels.Value(), passed);
  EXPECT_FALSE(flag->IsActiveInHierarchy());
  EXPECT_NEAR(GateScale(), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FinishOnASettledLevelTest, ::testing::ValuesIn(kSettled));

}  // namespace
}  // namespace pelorin::testing

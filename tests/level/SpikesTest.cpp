/*
 * Checks what a touch on spikes does to a level: it pushes a LoseState, switches the impact entity
 * on and plays the player's blood effect. The fixture puts a GameStateMachine into RunningState,
 * and the two Make helpers build the agent and the spikes and store pointers to the parts that the
 * tests inspect. One test lets physics carry the agent into the spikes; the others call
 * OnTriggerEnter directly and run no frames. MakeAgent must run before bloodEffect is read, and
 * MakeSpikes before impact is.
 */
#include "level/Spikes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LevelObjectScene.h"
#include "core/GameStateMachine.h"
#include "core/LoseState.h"
#include "core/RunningState.h"
#include "core/WinState.h"
#include "engine/render/ParticleSystem.h"
#include "framework/PlayerColliderMark.h"
#include "player/Player.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// A running level, an agent body on the player's layer owned by a player unit (with a hand collider
// below it), and a row of spikes at z = 5 whose trigger or solid collider is touched.
class SpikesTest : public LevelObjectScene {
 protected:
  SpikesTest() {
    machine = &world.Create("Machine").AddComponent<GameStateMachine>();
    machine->Push<RunningState>();
  }

  Rigidbody& MakeAgent(const Vector3& at) {
    Entity& agent = world.Create("Agent");
    // Kept inactive until the effect is wired into the player, so the components come alive with
    // their references already set.
    agent.SetActive(false);
    agent.SetLayer(kPlayerLayer);
    agent.GetTransform().SetPosition(at);
    auto& body = agent.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    agent.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    agent.AddComponent<PlayerColliderMark>();
    Entity& blood = world.Create("Blood", agent);
    // Three units above the agent, so an effect left in place fails the height check of less than
    // 1 after a touch.
    blood.GetTransform().SetLocalPosition({0, 3, 0});
    bloodEffect = &blood.AddComponent<ParticleSystem>();
    // Without this the effect could start by itself, and IsPlaying would say nothing about the
    // touch.
    bloodEffect->_playOnAwake = false;
    player = &agent.AddComponent<Player>();
    player->_bloodEffect = Ref<ParticleSystem>(bloodEffect);
    agent.SetActive(true);
    return body;
  }

  Spikes& MakeSpikes(bool trigger) {
    Entity& e = world.Create("Spikes");
    e.SetActive(false);
    e.GetTransform().SetPosition({0, 0, 5});
    auto& collider = e.AddComponent<BoxCollider>();
    collider.SetSize({2, 1, 1});
    collider.SetTrigger(trigger);
    impact = &world.Create("Impact", e);
    impact->SetActive(false);
    auto& spikes = e.AddComponent<Spikes>();
    spikes._impactEffect = Ref<Entity>(impact);
    e.SetActive(true);
    return spikes;
  }

  GameStateMachine* machine = nullptr;
  Player* player = nullptr;
  ParticleSystem* bloodEffect = nullptr;
  Entity* impact = nullptr;
};

class SpikesKindTest : public SpikesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SpikesKindTest, TheAgentTouchingThemLosesTheLevel) {
  Rigidbody& agent = MakeAgent({0, 0, 2});
  MakeSpikes(GetParam());
  // The box fronts are at z = 2.25 and z = 4.5, so at 10 units a second they meet after about 0.23
  // s, well within the 30 frames.
  agent.SetVelocity({0, 0, 10});
  world.Frames(30);
  EXPECT_EQ(machine->Count<LoseState>(), 1);
  EXPECT_TRUE(impact->IsActiveSelf());
  EXPECT_TRUE(bloodEffect->IsPlaying());
  // The blood shows where the agent touched, not where the effect sat on the rig.
  EXPECT_LT(std::abs(bloodEffect->GetTransform().GetPosition().y), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(TriggerOrSolid, SpikesKindTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Trigger" : "Solid"; });

TEST_F(SpikesTest, AHandBelowTheMarkedBodyIsTheAgentToo) {
  Rigidbody& agent = MakeAgent({0, 0, -20});
  // The hand has a collider and the layer but no PlayerColliderMark; that sits on the agent above
  // it, so the touch has to be traced up to the parent.
  Entity& hand = world.Create("Hand", agent.GetEntity());
  hand.SetLayer(kPlayerLayer);
  auto& handCollider = hand.AddComponent<BoxCollider>();
  Spikes& spikes = MakeSpikes(true);
  spikes.OnTriggerEnter(handCollider);
  EXPECT_EQ(machine->Count<LoseState>(), 1);
}

struct TouchCase {
  const char* name;
  int layer;
  bool wonBefore;
  bool lostBefore;
};

class SpikesTouchTest : public SpikesTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(SpikesTouchTest, DoesNothing) {
  const TouchCase& c = GetParam();
  Rigidbody& agent = MakeAgent({0, 0, 2});
  // Replaces the layer given by MakeAgent. The mark and the player stay, so the layer is all that
  // sets the first case apart from a deadly touch.
  agent.GetEntity().SetLayer(c.layer);
  Spikes& spikes = MakeSpikes(true);
  if (c.wonBefore) machine->Push<WinState>();
  if (c.lostBefore) machine->Push<LoseState>();
  spikes.OnTriggerEnter(*agent.GetEntity().GetComponent<Collider>());
  // After a loss the expected 1 is the state pushed above, not one added by the spikes.
  EXPECT_EQ(machine->Count<LoseState>(), c.lostBefore ? 1 : 0);
  EXPECT_FALSE(impact->IsActiveSelf());
  EXPECT_FALSE(bloodEffect->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(OtherBodiesAndTouchesAfterTheEnd, SpikesTouchTest,
                         ::testing::Values(TouchCase{"OnAnotherLayer", 0, false, false},
                                           TouchCase{"AfterAWin", kPlayerLayer, true, false},
                                           TouchCase{"AfterALoss", kPlayerLayer, false, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SpikesTest, WithoutAPlayerUnitTheTouchIsReportedAndNothingBreaks) {
  // This body is on the player's layer, so the touch counts and the impact shows, but with no
  // Player to be found the level is not lost.
  Rigidbody& body = MakeBody("Stray", {0, 0, 2}, false, kPlayerLayer);
  Spikes& spikes = MakeSpikes(true);
  EXPECT_NO_THROW(spikes.OnTriggerEnter(*body.GetEntity().GetComponent<Collider>()));
  EXPECT_TRUE(impact->IsActiveSelf());
  EXPECT_EQ(machine->Count<LoseState>(), 0);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Spikes: no player unit for Spikes!"));
}

}  // namespace
}  // namespace pelorin::testing

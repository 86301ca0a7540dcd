#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/GameProgressionDatabase.h"
#include "core/GameStateMachine.h"
#include "engine/assets/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/store/Stores.h"
#include "framework/PlayerColliderMark.h"
#include "player/Player.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {

/// A running level with its progress database and an agent: a weightless ball carrying the player unit
/// and a player collider mark, sent through the level objects by its velocity.
class PlayerScene : public ::testing::Test {
 protected:
  PlayerScene() {
    Entity& m = world.Create("Machine");
    m.SetActive(false);
    machine = &m.AddComponent<GameStateMachine>();
    machine->_startState = CommonGameState::Running;
    m.SetActive(true);
    db = &world.Create("Database").AddComponent<GameProgressionDatabase>();
    RoutineRunner::Of(world.engine);
  }

  /// The agent at `at`; `velocity` sends it along.
  Entity& Agent(Vector3 at, Vector3 velocity = Vector3(0.0f)) {
    Entity& agent = world.Create("Agent");
    agent.SetActive(false);
    agent.GetTransform().SetPosition(at);
    auto& body = agent.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    agent.AddComponent<SphereCollider>().SetRadius(0.3f);
    agent.AddComponent<PlayerColliderMark>();
    player = &agent.AddComponent<Player>();
    agent.SetActive(true);
    body.SetVelocity(velocity);
    return agent;
  }

  /// The shipped player rig at `at`, floating (no gravity) at `velocity`; returns its agent.
  Entity& Rig(Vector3 at, Vector3 velocity) {
    Entity& rig = Instantiate("PlayerRig", at, Quaternion(1, 0, 0, 0));
    Entity& agent = rig.GetTransform().FindChild("Agent")->GetEntity();
    player = agent.GetComponent<Player>();
    auto& body = *agent.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity(velocity);
    return agent;
  }

  /// A static box (a trigger when asked) at `at`, left inactive so components can go on it first.
  Entity& Fixture(const std::string& name, Vector3 at, Vector3 size, bool trigger) {
    Entity& e = world.Create(name);
    e.SetActive(false);
    e.GetTransform().SetPosition(at);
    auto& box = e.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return e;
  }

  Preferences& Prefs() { return Stores::Of(world.engine).GetPreferences(); }

  TestWorld world;
  GameStateMachine* machine = nullptr;
  GameProgressionDatabase* db = nullptr;
  Player* player = nullptr;
};

/// A still agent at (0, 5, 0) and a rock that is not the player, for the behaviours that react to the
/// player entering.
class AgentAndRockScene : public PlayerScene {
 protected:
  AgentAndRockScene() {
    agent = &Agent({0, 5, 0});
    rock = &world.Create("Rock");
    rock->AddComponent<SphereCollider>();
  }
  Collider& AgentCollider() { return *agent->GetComponent<SphereCollider>(); }

  Entity* agent = nullptr;
  Entity* rock = nullptr;
};

}  // namespace pelorin::testing

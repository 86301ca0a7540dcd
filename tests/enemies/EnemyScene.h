#pragma once
// A small scene for the puppet-enemy tests: gameplay settings with one record per enemy kind and one
// weapon record, a running state machine, the agent (a player unit with its collider mark on the player
// layer), and helpers that build enemies, weapons and contacts in code.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameStateMachine.h"
#include "core/GameplaySettings.h"
#include "core/LoseState.h"
#include "enemies/CollisionDetector.h"
#include "enemies/Enemy.h"
#include "enemies/ShootingEnemy.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/Puppet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/PlayerColliderMark.h"
#include "grabbables/Weapon.h"
#include "player/Player.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {

constexpr int kPlayerLayer = 8;
constexpr float kPatrolHealth = 2.0f;
constexpr float kImmunity = 0.5f;
constexpr float kSpeed = 2.0f;
constexpr float kRotateTime = 0.2f;
constexpr float kWeaponDamage = 1.0f;
constexpr float kVelocityToDamage = 4.0f;  // a squared speed: 2 units per second

/// What an enemy built in code is wired to.
struct EnemyParts {
  Entity* root = nullptr;
  Entity* movable = nullptr;
  Puppet* puppet = nullptr;
  Animator* animator = nullptr;
  Canvas* canvas = nullptr;
  Slider* bar = nullptr;
  Image* fill = nullptr;
  CollisionDetector* detector = nullptr;
};

class EnemyScene : public ::testing::Test {
 protected:
  EnemyScene() {
    settings = GameplaySettings::Instance();
    if (!settings) throw std::runtime_error("the tests need the shipped GameplaySettings asset");
    settings->PlayerLayerID = kPlayerLayer;
    settings->EnemyParams = {EnemyParam{EnemyType::Patrol, kPatrolHealth, kImmunity, kSpeed, kRotateTime},
                             EnemyParam{EnemyType::Patrol, 99, 9, 9, 9},
                             EnemyParam{EnemyType::Shooting, 1, kImmunity, 5, kRotateTime}};
    settings->WeaponParams = {WeaponParam{WeaponType::Box, kWeaponDamage, kVelocityToDamage, 0, 0.1f}};
    Physics::SetGravity({0, 0, 0});
    PhysicsWorld::Of(world.GetEngine());

    machine = &world.Create("GameStateMachine").AddComponent<GameStateMachine>();
    machine->_startState = CommonGameState::Running;

    Entity& unit = world.Create("Player");
    unit.SetActive(false);
    player = &unit.AddComponent<Player>();
    agent = &world.Create("Agent", unit);
    agent->SetLayer(kPlayerLayer);
    agent->AddComponent<PlayerColliderMark>();
    unit.SetActive(true);
    world.Frame();
  }
  ~EnemyScene() override { GameplaySettings::Forget(); }

  /// An enemy of class E: a movable child, a bar canvas with its slider and fill, a puppet without
  /// muscles (its reports are driven by hand), an animator, a body part with a collision detector, and
  /// path points at the given world positions.
  template <class E = Enemy>
  EnemyParts MakeEnemy(const std::string& name, EnemyType type, const std::vector<Vector3>& path = {},
                       Vector3 position = {0, 0, 0}) {
    EnemyParts p;
    p.root = &world.Create(name);
    p.root->SetActive(false);
    p.movable = &world.Create(name + "Movable", *p.root);
    p.movable->GetTransform().SetPosition(position);
    p.animator = &p.movable->AddComponent<Animator>();
    Entity& bar = world.Create(name + "Bar", *p.movable);
    p.canvas = &bar.AddComponent<Canvas>();
    p.canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
    p.bar = &bar.AddComponent<Slider>();
    p.bar->SetValue(1.0f);
    p.fill = &world.Create(name + "Fill", bar).AddComponent<Image>();
    p.fill->SetColor(Color(0.2f, 0.9f, 0.3f, 1.0f));
    p.puppet = &p.root->AddComponent<Puppet>();
    Entity& part = world.Create(name + "Torso", *p.movable);
    p.detector = &part.AddComponent<CollisionDetector>();
    auto& enemy = p.root->AddComponent<E>();
    enemy._type = type;
    enemy._healBarCanvas = Ref<Canvas>(p.canvas);
    enemy._healthBar = Ref<Slider>(p.bar);
    enemy._fillSlider = Ref<Image>(p.fill);
    enemy._movableObject = Ref<Transform>(&p.movable->GetTransform());
    if constexpr (std::is_same_v<E, Enemy>) {
      enemy._puppet = Ref<Puppet>(p.puppet);
      enemy._animator = Ref<Animator>(p.animator);
      for (std::size_t i = 0; i < path.size(); ++i) {
        Entity& point = world.Create(name + "Point" + std::to_string(i));
        point.GetTransform().SetPosition(path[i]);
        enemy._pathPoints.emplace_back(&point.GetTransform());
      }
    }
    p.root->SetActive(true);
    return p;
  }

  template <class E = Enemy>
  E& Of(const EnemyParts& p) {
    return *p.root->GetComponent<E>();
  }

  /// A loose box weapon moving at `velocity`.
  Entity& MakeWeapon(const Vector3& velocity) {
    Entity& e = world.Create("Box" + std::to_string(++_weapons));
    e.SetActive(false);
    e.GetTransform().SetPosition({0, 50.0f * static_cast<float>(_weapons), 0});
    e.AddComponent<BoxCollider>();
    e.AddComponent<Rigidbody>().SetUseGravity(false);
    e.AddComponent<Weapon>()._type = WeaponType::Box;
    e.SetActive(true);
    e.GetComponent<Rigidbody>()->SetVelocity(velocity);
    return e;
  }

  /// What the engine hands a collider that `other` touched.
  static Contact ContactWith(Entity& other) {
    Contact c;
    c.entity = Ref<Entity>(&other);
    c.rigidbody = Ref<Rigidbody>(other.GetComponent<Rigidbody>());
    return c;
  }

  void RunSeconds(float seconds) { world.Frames(static_cast<int>(std::lround(seconds / TestWorld::kFrame))); }

  TestWorld world;
  GameplaySettings* settings = nullptr;
  GameStateMachine* machine = nullptr;
  Player* player = nullptr;
  Entity* agent = nullptr;

 private:
  int _weapons = 0;
};

}  // namespace pelorin::testing

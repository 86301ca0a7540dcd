#pragma once
// A small scene for the level-object tests: gameplay settings with known layers and speeds, no gravity,
// and helpers that build throwable enemies, weapons and the player's body in code.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/GameplaySettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "grabbables/ThrowableEnemy.h"
#include "grabbables/Weapon.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {

constexpr int kPlayerLayer = 8;
constexpr float kPlatformSpeed = 3.0f;
constexpr float kMoveTime = 0.5f;

class LevelObjectScene : public ::testing::Test {
 protected:
  LevelObjectScene() {
    settings = GameplaySettings::Instance();
    if (!settings) throw std::runtime_error("the tests need the shipped GameplaySettings asset");
    settings->PlayerLayerID = kPlayerLayer;
    settings->HookTargetLayerID = 13;
    settings->TempLayerID = 14;
    settings->playerExplosiveRadius = 5.0f;
    settings->partDestroyTime = 1.0f;
    settings->PlatformSpeed = kPlatformSpeed;
    settings->MoveTime = kMoveTime;
    Physics::SetGravity({0, 0, 0});
  }
  ~LevelObjectScene() override { GameplaySettings::Forget(); }

  /// A throwable enemy with one limb; raising the limb's OnDrop is the end of a throw, which kills it.
  struct Enemy {
    ThrowableEnemy* enemy = nullptr;
    Weapon* limb = nullptr;
    void Kill() const { limb->OnDrop.Raise(); }
  };
  Enemy MakeEnemy(const std::string& name) {
    Entity& root = world.Create(name);
    root.SetActive(false);
    Entity& arm = world.Create(name + "Arm", root);
    arm.AddComponent<Rigidbody>().SetKinematic(true);
    Enemy e;
    e.limb = &arm.AddComponent<Weapon>();
    e.enemy = &root.AddComponent<ThrowableEnemy>();
    root.SetActive(true);
    return e;
  }

  /// A free body with a box collider, and a Weapon on it when asked.
  Rigidbody& MakeBody(const std::string& name, const Vector3& at, bool weapon, int layer = 0) {
    Entity& e = world.Create(name);
    e.SetActive(false);
    e.SetLayer(layer);
    e.GetTransform().SetPosition(at);
    auto& body = e.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    e.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    if (weapon) e.AddComponent<Weapon>();
    e.SetActive(true);
    return body;
  }

  pelorin::testing::TestWorld world;
  GameplaySettings* settings = nullptr;
};

}  // namespace pelorin::testing

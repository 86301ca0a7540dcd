#pragma once
// A small scene for the grabbable tests: gameplay settings with a hook-target and a temporary layer and
// one weapon record, no gravity, and helpers that build weapons, piece bodies and walls in code.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/GameplaySettings.h"
#include "engine/cable/CableShape.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "grabbables/Weapon.h"
#include "player/HookTarget.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {

using pelorin::engine::Vector3;

constexpr int kHookLayer = 13;
constexpr int kTempLayer = 14;
constexpr float kOffCollisionTime = 0.5f;

class GrabbableScene : public ::testing::Test {
 protected:
  GrabbableScene() {
    settings = GameplaySettings::Instance();
    if (!settings) throw std::runtime_error("the tests need the shipped GameplaySettings asset");
    settings->HookTargetLayerID = kHookLayer;
    settings->TempLayerID = kTempLayer;
    settings->playerExplosiveRadius = 5.0f;
    settings->partDestroyTime = 1.0f;
    settings->ParticleDestrpyDelay = 2.0f;
    settings->WeaponParams = {WeaponParam{WeaponType::Shuriken, 5, 0, 100, 0.1f},
                              WeaponParam{WeaponType::Box, 1, 0, 400, kOffCollisionTime},
                              WeaponParam{WeaponType::Box, 9, 0, 900, 9.0f}};
    Physics::SetGravity({0, 0, 0});
  }
  ~GrabbableScene() override { GameplaySettings::Forget(); }

  /// A loose weapon as the templates make one: a body, a collider, a cable shape and a Prop hook target,
  /// with a child so layer changes can be seen on the subtree.
  template <class W = Weapon>
  W& MakeWeapon(const std::string& name, const Vector3& position, Entity* parent = nullptr) {
    Entity& e = parent ? world.Create(name, *parent) : world.Create(name);
    e.SetActive(false);
    e.GetTransform().SetPosition(position);
    e.AddComponent<Rigidbody>().SetUseGravity(false);
    e.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    e.AddComponent<CableShape>();
    e.AddComponent<HookTarget>()._type = HookTargetType::Prop;
    W& weapon = e.AddComponent<W>();
    weapon._type = WeaponType::Box;
    world.Create(name + "Skin", e);
    e.SetActive(true);
    return weapon;
  }

  /// A switched-off parent of `count` piece bodies in a row along z, below `owner`.
  Entity& MakeDust(Entity& owner, int count) {
    Entity& dust = world.Create(owner.GetName() + "Dust", owner);
    dust.SetActive(false);
    for (int i = 0; i < count; ++i) {
      Entity& piece = world.Create("Piece" + std::to_string(i), dust);
      piece.GetTransform().SetLocalPosition({0, 0, 0.2f * static_cast<float>(i) - 0.2f});
      piece.AddComponent<Rigidbody>().SetUseGravity(false);
      piece.AddComponent<BoxCollider>().SetSize({0.1f, 0.1f, 0.1f});
    }
    return dust;
  }

  ParticleSystem& MakeEffect(Entity& owner) {
    Entity& e = world.Create(owner.GetName() + "Effect", owner);
    auto& effect = e.AddComponent<ParticleSystem>();
    effect._playOnAwake = false;
    return effect;
  }

  Entity& MakeWall(const std::string& name, const Vector3& position) {
    Entity& e = world.Create(name);
    e.GetTransform().SetPosition(position);
    e.AddComponent<BoxCollider>().SetSize({4, 4, 0.5f});
    return e;
  }

  pelorin::testing::TestWorld world;
  GameplaySettings* settings = nullptr;
};

}  // namespace pelorin::testing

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

namespace GrabbableTests {

using Pelorin::Vector3;

constexpr int kHookLayer = 13;
constexpr int kTempLayer = 14;
constexpr float kOffCollisionTime = 0.5f;

class GrabbableScene : public ::testing::Test {
 protected:
  GrabbableScene() {
    settings = Qorra::Gameplay::GameplaySettings::Instance();
    if (!settings) throw std::runtime_error("the tests need the shipped GameplaySettings asset");
    settings->HookTargetLayerID = kHookLayer;
    settings->TempLayerID = kTempLayer;
    settings->playerExplosiveRadius = 5.0f;
    settings->partDestroyTime = 1.0f;
    settings->ParticleDestrpyDelay = 2.0f;
    settings->WeaponParams = {Qorra::Gameplay::WeaponParam{Qorra::WeaponType::Shuriken, 5, 0, 100, 0.1f},
                              Qorra::Gameplay::WeaponParam{Qorra::WeaponType::Box, 1, 0, 400, kOffCollisionTime},
                              Qorra::Gameplay::WeaponParam{Qorra::WeaponType::Box, 9, 0, 900, 9.0f}};
    Pelorin::Physics::SetGravity({0, 0, 0});
  }
  ~GrabbableScene() override { Qorra::Gameplay::GameplaySettings::Forget(); }

  /// A loose weapon as the templates make one: a body, a collider, a cable shape and a Prop hook target,
  /// with a child so layer changes can be seen on the subtree.
  template <class W = Qorra::Weapon>
  W& MakeWeapon(const std::string& name, const Vector3& position, Pelorin::Entity* parent = nullptr) {
    Pelorin::Entity& e = parent ? world.Create(name, *parent) : world.Create(name);
    e.SetActive(false);
    e.GetTransform().SetPosition(position);
    e.AddComponent<Pelorin::Rigidbody>().SetUseGravity(false);
    e.AddComponent<Pelorin::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    e.AddComponent<Pelorin::CableShape>();
    e.AddComponent<Player::HookTarget>()._type = Player::HookTargetType::Prop;
    W& weapon = e.AddComponent<W>();
    weapon._type = Qorra::WeaponType::Box;
    world.Create(name + "Skin", e);
    e.SetActive(true);
    return weapon;
  }

  /// A switched-off parent of `count` piece bodies in a row along z, below `owner`.
  Pelorin::Entity& MakeDust(Pelorin::Entity& owner, int count) {
    Pelorin::Entity& dust = world.Create(owner.GetName() + "Dust", owner);
    dust.SetActive(false);
    for (int i = 0; i < count; ++i) {
      Pelorin::Entity& piece = world.Create("Piece" + std::to_string(i), dust);
      piece.GetTransform().SetLocalPosition({0, 0, 0.2f * static_cast<float>(i) - 0.2f});
      piece.AddComponent<Pelorin::Rigidbody>().SetUseGravity(false);
      piece.AddComponent<Pelorin::BoxCollider>().SetSize({0.1f, 0.1f, 0.1f});
    }
    return dust;
  }

  Pelorin::ParticleSystem& MakeEffect(Pelorin::Entity& owner) {
    Pelorin::Entity& e = world.Create(owner.GetName() + "Effect", owner);
    auto& effect = e.AddComponent<Pelorin::ParticleSystem>();
    effect._playOnAwake = false;
    return effect;
  }

  Pelorin::Entity& MakeWall(const std::string& name, const Vector3& position) {
    Pelorin::Entity& e = world.Create(name);
    e.GetTransform().SetPosition(position);
    e.AddComponent<Pelorin::BoxCollider>().SetSize({4, 4, 0.5f});
    return e;
  }

  Pelorin::Testing::TestWorld world;
  Qorra::Gameplay::GameplaySettings* settings = nullptr;
};

}  // namespace GrabbableTests

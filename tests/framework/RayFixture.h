#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace Qorra::Testing {

/// A physics world with an eye at the origin looking along +z and unit boxes put on layers around it.
class RayFixture : public ::testing::Test {
 protected:
  static constexpr int kWall = 8;
  static constexpr int kGlass = 9;
  static constexpr Pelorin::LayerMask Mask(int layer) { return Pelorin::LayerMask{1} << layer; }

  RayFixture() : physics(world.engine.AddModule<Pelorin::PhysicsWorld>(Pelorin::PhysicsLayers())) {}

  Pelorin::Entity& Box(const std::string& name, Pelorin::Vector3 position, int layer, bool trigger = false) {
    Pelorin::Entity& e = world.Create(name);
    e.SetLayer(layer);
    e.GetTransform().SetPosition(position);
    auto& box = e.AddComponent<Pelorin::BoxCollider>();
    box.SetSize(Pelorin::Vector3(1.0f));
    box.SetTrigger(trigger);
    return e;
  }

  Pelorin::Testing::TestWorld world;
  Pelorin::PhysicsWorld& physics;
  Pelorin::Entity& eye = world.Create("eye");
};

}  // namespace Qorra::Testing

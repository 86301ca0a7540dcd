#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {

/// A physics world with an eye at the origin looking along +z and unit boxes put on layers around it.
class RayFixture : public ::testing::Test {
 protected:
  static constexpr int kWall = 8;
  static constexpr int kGlass = 9;
  static constexpr pelorin::engine::LayerMask Mask(int layer) { return pelorin::engine::LayerMask{1} << layer; }

  RayFixture() : physics(world.engine.AddModule<pelorin::engine::PhysicsWorld>(pelorin::engine::PhysicsLayers())) {}

  pelorin::engine::Entity& Box(const std::string& name, pelorin::engine::Vector3 position, int layer, bool trigger = false) {
    pelorin::engine::Entity& e = world.Create(name);
    e.SetLayer(layer);
    e.GetTransform().SetPosition(position);
    auto& box = e.AddComponent<pelorin::engine::BoxCollider>();
    box.SetSize(pelorin::engine::Vector3(1.0f));
    box.SetTrigger(trigger);
    return e;
  }

  pelorin::testing::TestWorld world;
  pelorin::engine::PhysicsWorld& physics;
  pelorin::engine::Entity& eye = world.Create("eye");
};

}  // namespace pelorin::testing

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
  static constexpr LayerMask Mask(int layer) { return LayerMask{1} << layer; }

  RayFixture() : physics(world.engine.AddModule<PhysicsWorld>(PhysicsLayers())) {}

  Entity& Box(const std::string& name, Vector3 position, int layer, bool trigger = false) {
    Entity& e = world.Create(name);
    e.SetLayer(layer);
    e.GetTransform().SetPosition(position);
    auto& box = e.AddComponent<BoxCollider>();
    box.SetSize(Vector3(1.0f));
    box.SetTrigger(trigger);
    return e;
  }

  pelorin::testing::TestWorld world;
  PhysicsWorld& physics;
  Entity& eye = world.Create("eye");
};

}  // namespace pelorin::testing

#pragma once
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {

/// A test world with a physics world and helpers that build the usual bodies.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : physics(world.engine.AddModule<PhysicsWorld>(PhysicsLayers())) {}

  Entity& Box(const std::string& name, Vector3 position, Vector3 size = Vector3(1.0f), int layer = 0) {
    Entity& e = world.Create(name);
    e.SetLayer(layer);
    e.GetTransform().SetPosition(position);
    e.AddComponent<BoxCollider>().SetSize(size);
    return e;
  }
  Entity& Ground(float top = 0.0f) { return Box("ground", Vector3(0, top - 0.5f, 0), Vector3(50, 1, 50)); }
  Entity& Ball(const std::string& name, Vector3 position, float radius = 0.5f, float mass = 1.0f) {
    Entity& e = world.Create(name);
    e.GetTransform().SetPosition(position);
    e.AddComponent<SphereCollider>().SetRadius(radius);
    e.AddComponent<Rigidbody>().SetMass(mass);
    return e;
  }
  /// Physics steps of 0.02 s each (three frames of 1/150 s would split them unevenly; 0.02 s frames don't).
  void Steps(int n) { world.Frames(n, Time::kFixedDeltaTime); }

  TestWorld world;
  PhysicsWorld& physics;
};

}  // namespace pelorin::testing

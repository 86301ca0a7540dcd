#pragma once
#include "engine/assets/Reflection.h"
#include "engine/physics/Rigidbody.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A designer's tool: Install sets one collision-detection mode on every rigidbody of its active
/// descendants (its own entity included).
class SetCollisionDetectionForChildren : public SmartScript {
 public:
  void Install();

  static void Reflect(engine::TypeBuilder<SetCollisionDetectionForChildren>& t) {
    PELORIN_FIELD(t, _collisionDetection);
    t.Method("Install", &SetCollisionDetectionForChildren::Install);
  }

  engine::CollisionDetectionMode _collisionDetection = engine::CollisionDetectionMode::Discrete;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SetCollisionDetectionForChildren, "Qorra.SetCollisionDetectionForChildren");

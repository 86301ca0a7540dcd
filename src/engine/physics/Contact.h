#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pelorin::engine {

class Collider;
class Rigidbody;
class Entity;

/// One point where two colliders touch.
struct ContactPoint {
  Vector3 point{0.0f};
  /// Unit normal at the point, pointing from the other collider towards this one.
  Vector3 normal{0.0f, 1.0f, 0.0f};
  /// Negative when the colliders overlap, world units.
  float separation = 0.0f;
};

/// Two colliders started touching. Handed to OnContact of the components on one side; "other" is the
/// far side.
struct Contact {
  /// This side's collider.
  Ref<Collider> thisCollider;
  /// The collider touched.
  Ref<Collider> collider;
  /// The rigidbody the touched collider belongs to; empty for a static one.
  Ref<Rigidbody> rigidbody;
  /// The touched thing's entity: its rigidbody's entity if it has one, else its collider's.
  Ref<Entity> entity;
  std::vector<ContactPoint> points;
  /// Velocity of the other side minus this side's as the step began (the speed of impact), world units
  /// per second.
  Vector3 relativeVelocity{0.0f};
  /// Total impulse the solver applied between the two in the step they met, newton seconds.
  float impulse = 0.0f;
};

}  // namespace pelorin::engine

#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pelorin::engine {

class Collider;
class Rigidbody;
class Transform;

/// What a ray met.
struct RaycastHit {
  Vector3 point{0.0f};
  /// Unit surface normal at the point, facing the ray's origin side.
  Vector3 normal{0.0f};
  /// From the ray's origin to the point, world units.
  float distance = 0.0f;
  Ref<Collider> collider;
  /// The rigidbody the collider belongs to; empty for a static collider.
  Ref<Rigidbody> rigidbody;

  /// The rigidbody's transform, or the collider's own when it belongs to none; nullptr once gone.
  Transform* GetTransform() const;
};

/// Whether ray casts see trigger colliders.
enum class QueryTriggerInteraction { Ignore = 0, Collide = 1 };

}  // namespace pelorin::engine

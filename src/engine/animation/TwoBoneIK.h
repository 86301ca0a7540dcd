#pragma once
#include "engine/core/Math.h"

namespace pelorin::engine {

class Transform;

/// Analytic inverse kinematics of a limb of two bones (shoulder, elbow, hand), closed form, no
/// iterations. The limb bends in the plane through the root, the target and the hint, the elbow on the
/// hint's side. A target out of reach is reached for along the line to it with the limb straight; one
/// nearer than the bones can fold gets as close as they fold. A target at the root, or a hint on the
/// line, still gives finite joints: the limb then keeps the direction and bend plane it falls back on.
class TwoBoneIK {
 public:
  struct Joints {
    Vector3 elbow{0.0f};
    Vector3 hand{0.0f};
    /// Whether the hand is at the target (within the float precision of the lengths).
    bool reached = false;
  };

  /// Joint positions for a limb rooted at `root` with bone lengths `upper` and `lower` (world units,
  /// both > 0). `fallback` is the direction to reach in when the target is at the root, and the side to
  /// bend to when the hint is on the line; it need not be unit length.
  static Joints Solve(const Vector3& root, float upper, float lower, const Vector3& target, const Vector3& hint,
                      const Vector3& fallback = Vector3(0.0f, -1.0f, 0.0f));

  /// Turns the two bones of a posed limb (`upper` at the shoulder, `lower` at the elbow, `end` at the
  /// hand) so the hand moves `weight` (0..1) of the way from where the pose holds it to the target. The
  /// bone lengths are the distances between the joints as posed. Each bone turns by the shortest arc, so
  /// the pose's twist about the bone is kept. Returns where the hand ends up.
  static Vector3 Apply(Transform& upper, Transform& lower, const Transform& end, const Vector3& target,
                       const Vector3& hint, float weight);
};

}  // namespace pelorin::engine

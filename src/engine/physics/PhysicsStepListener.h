#pragma once

class btRigidBody;

namespace Pelorin {

/// Something that keeps Bullet constraints between bodies (joints, cables). Registered with the
/// PhysicsWorld while enabled.
class PhysicsStepListener {
 public:
  virtual ~PhysicsStepListener() = default;
  /// Runs before each step, after the bodies have taken their transforms' poses: (re)build
  /// constraints, move attachment points, change lengths.
  virtual void BeforePhysicsStep(float dt) = 0;
  /// A body is about to leave the world: drop every constraint that uses it, now.
  virtual void OnBodyLeaving(btRigidBody& body) = 0;
};

}  // namespace Pelorin

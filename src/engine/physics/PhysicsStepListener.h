#pragma once

class btRigidBody;

namespace pelorin::engine {

/// Something that keeps Bullet constraints between bodies (joints, cables). Registered with the
/// PhysicsWorld while enabled.
class PhysicsStepListener {
 public:
  virtual ~PhysicsStepListener() = default;
  /// Runs before each step, after the bodies have taken their transforms' poses: (re)build
  /// constraints, move attachment points, change lengths.
  virtual void BeforePhysicsStep(float dt) = 0;
  /// Runs after each step, before the bodies write their poses back, a few passes over every listener:
  /// correct what the solver left (each pass sees the previous one's corrections).
  virtual void AfterPhysicsStep(float) {}
  /// Whether AfterPhysicsStep has anything to do this step; while no listener has, the correction
  /// passes are skipped.
  virtual bool WantsCorrection() const { return false; }
  /// A body is about to leave the world: drop every constraint that uses it, now.
  virtual void OnBodyLeaving(btRigidBody& body) = 0;
};

}  // namespace pelorin::engine

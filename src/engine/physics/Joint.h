#pragma once
#include <memory>

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsStepListener.h"

class btTypedConstraint;
class btRigidBody;
class btTransform;

namespace pelorin::engine {

class Rigidbody;

/// Ties the rigidbody on this entity to another body (or to the world). The constraint is built at the
/// first step after both bodies are in the world, from their poses then: `anchor` and `axis` are in this
/// body's local frame, and the connected side keeps whatever pose it has at that moment relative to it.
/// It is rebuilt after a field changes, dropped while either body is out of the world, and gone when
/// the component is disabled.
class Joint : public Component, public PhysicsStepListener {
 public:
  Joint();
  ~Joint() override;

  /// The other body; none ties this body to its place in the world.
  Rigidbody* GetConnectedBody() const { return _connected.Get(); }
  void SetConnectedBody(Rigidbody* body);
  /// Local point of this body the joint holds, local units.
  const Vector3& GetAnchor() const { return _anchor; }
  void SetAnchor(const Vector3& anchor);
  /// Local axis of the joint (hinge axis, twist axis), unit length.
  const Vector3& GetAxis() const { return _axis; }
  void SetAxis(const Vector3& axis);
  /// Whether the two bodies still collide with each other.
  bool GetEnableCollision() const { return _enableCollision; }
  void SetEnableCollision(bool enable);

  /// Whether the constraint exists in the world now.
  bool IsBuilt() const { return _constraint != nullptr; }
  /// How far apart the two anchors may be after a step, world units; past that the bodies are moved
  /// together (the lighter one more) and stop parting. 0 leaves the joint to the solver alone.
  float GetProjectionDistance() const { return _projectionDistance; }
  void SetProjectionDistance(float distance);
  /// Distance between this body's anchor and the connected side's, world units; 0 while not built.
  float GetSeparation() const;

  static void Reflect(TypeBuilder<Joint>& t);

  void OnEnable() override;
  void OnDisable() override;
  void BeforePhysicsStep(float dt) override;
  void AfterPhysicsStep(float dt) override;
  bool WantsCorrection() const override { return _constraint && _projectionDistance > 0.0f; }
  void OnBodyLeaving(btRigidBody& body) override;
  /// Keeps a file's projection distance non-negative.
  void OnValidate() override;

 protected:
  /// Makes the Bullet constraint; frames have their x axis along `axis` and their origin at the anchor.
  virtual std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                    const btTransform& frameB) const = 0;
  /// Fields changed: rebuilt at the next step.
  void Invalidate();

 private:
  void Drop();
  Ref<Rigidbody> _connected;
  /// Local units.
  Vector3 _anchor{0.0f};
  /// Local direction; need not be unit length.
  Vector3 _axis{1.0f, 0.0f, 0.0f};
  bool _enableCollision = false;
  /// World units; 0 is off.
  float _projectionDistance = 0.0f;
  std::unique_ptr<btTypedConstraint> _constraint;
  /// The anchor in each body's frame as built (the connected side's in the world when it is none).
  Vector3 _pivotA{0.0f}, _pivotB{0.0f};
  btRigidBody* _bodyA = nullptr;
  btRigidBody* _bodyB = nullptr;
};

/// Holds the two bodies in their relative pose.
class FixedJoint final : public Joint {
 public:
  static void Reflect(TypeBuilder<FixedJoint>& t) { t.Base<Joint>(); }

 protected:
  std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                            const btTransform& frameB) const override;
};

/// A ball and socket: the anchors stay together, any turn is free.
class BallJoint final : public Joint {
 public:
  static void Reflect(TypeBuilder<BallJoint>& t) { t.Base<Joint>(); }

 protected:
  std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                            const btTransform& frameB) const override;
};

/// Turns about `axis` only, optionally between two angles (degrees, from the pose at build time).
class HingeJoint final : public Joint {
 public:
  bool GetUseLimits() const { return _useLimits; }
  float GetMinAngle() const { return _min; }
  float GetMaxAngle() const { return _max; }
  void SetLimits(bool use, float minDegrees = 0.0f, float maxDegrees = 0.0f);

  /// Puts file limits in order (min below max).
  void OnValidate() override;
  static void Reflect(TypeBuilder<HingeJoint>& t);

 protected:
  std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                            const btTransform& frameB) const override;

 private:
  bool _useLimits = false;
  /// Degrees.
  float _min = 0.0f, _max = 0.0f;
};

/// A limb joint: swings within a cone about `axis` and twists about it within limits, degrees.
class ConeTwistJoint final : public Joint {
 public:
  void SetLimits(float swing1Degrees, float swing2Degrees, float twistDegrees);
  float GetSwing1() const { return _swing1; }
  float GetSwing2() const { return _swing2; }
  float GetTwist() const { return _twist; }

  /// Keeps file limits positive.
  void OnValidate() override;
  static void Reflect(TypeBuilder<ConeTwistJoint>& t);

 protected:
  std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                            const btTransform& frameB) const override;

 private:
  /// Degrees.
  float _swing1 = 45.0f, _swing2 = 45.0f, _twist = 30.0f;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::BallJoint, "Pelorin.BallJoint");
PELORIN_CONTENT_NAME(pelorin::engine::ConeTwistJoint, "Pelorin.ConeTwistJoint");
PELORIN_CONTENT_NAME(pelorin::engine::FixedJoint, "Pelorin.FixedJoint");
PELORIN_CONTENT_NAME(pelorin::engine::HingeJoint, "Pelorin.HingeJoint");

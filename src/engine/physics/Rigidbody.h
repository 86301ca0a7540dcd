#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyPool.h"

class btRigidBody;
class btCompoundShape;

namespace pelorin::engine {

class Collider;
class PhysicsWorld;

/// How AddForce and AddTorque act (the numbering of the original engine).
enum class ForceMode {
  Force = 0,           ///< newtons, spread over the next step: changes velocity by F·dt/m
  Impulse = 1,         ///< newton seconds, at once: changes velocity by F/m
  VelocityChange = 2,  ///< metres per second, at once, whatever the mass
  Acceleration = 5,    ///< metres per second², over the next step, whatever the mass
};

/// How a body is kept from tunnelling through thin things. The continuous modes sweep a sphere inside
/// the body along its motion each step (Bullet's swept test).
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

/// Axes along which a body may not move or about which it may not turn; flags to combine.
namespace RigidbodyConstraints {
constexpr std::uint32_t None = 0;
constexpr std::uint32_t FreezePositionX = 2, FreezePositionY = 4, FreezePositionZ = 8;
constexpr std::uint32_t FreezeRotationX = 16, FreezeRotationY = 32, FreezeRotationZ = 64;
constexpr std::uint32_t FreezePosition = 14, FreezeRotation = 112, FreezeAll = 126;
}  // namespace RigidbodyConstraints

/// A body moved by the physics world. Its colliders are the ones on its entity and on descendants that
/// have no rigidbody of their own; its frame is the entity's (the centre of mass sits at the entity's
/// origin). A dynamic body writes its pose to the transform after each step; moving the transform
/// teleports it. A kinematic body is moved by its transform or by MovePosition / MoveRotation and pushes
/// dynamic bodies without being pushed.
///
/// Velocities and forces may be set at any time; they take effect in the next step.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  /// Kilograms, above zero.
  float GetMass() const { return _mass; }
  void SetMass(float mass);
  /// Linear drag, 1/second: each second the speed shrinks as v / (1 + drag·dt) per step.
  float GetDrag() const { return _drag; }
  void SetDrag(float drag);
  /// Angular drag, 1/second, like drag.
  float GetAngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  bool GetUseGravity() const { return _useGravity; }
  void SetUseGravity(bool use);
  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool kinematic);
  std::uint32_t GetConstraints() const { return _constraints; }
  /// RigidbodyConstraints flags.
  void SetConstraints(std::uint32_t constraints);
  /// Locks turning on top of the constraints while set, leaving them as they are (a cable holds a prop
  /// this way).
  void SetHeldRotation(bool held);
  CollisionDetectionMode GetCollisionDetectionMode() const { return _detection; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);
  /// Ceiling on the angular speed, radians per second.
  float GetMaxAngularVelocity() const { return _maxAngularVelocity; }
  void SetMaxAngularVelocity(float limit) { _maxAngularVelocity = limit; }

  /// Below these speeds (metres per second, radians per second) for long enough, the body falls asleep
  /// (0.05 each by default, lower than Bullet's own, so slow swings and slow reeling stay awake).
  float GetLinearSleepThreshold() const { return _linearSleepThreshold; }
  float GetAngularSleepThreshold() const { return _angularSleepThreshold; }
  void SetSleepThresholds(float linear, float angular);

  /// World units per second.
  Vector3 GetVelocity() const;
  void SetVelocity(const Vector3& velocity);
  /// Radians per second about each world axis.
  Vector3 GetAngularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);
  /// Velocity of the body's material at a world point.
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  /// The body's pose as the physics world holds it.
  Vector3 GetPosition() const;
  Quaternion GetRotation() const;
  /// Moves a kinematic body to a pose over the next step, so it pushes what lies in the way; a dynamic
  /// body is simply placed there.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
  /// A blast at `center`: the force falls off linearly from `force` at the centre to nothing at `radius`
  /// (nothing at all beyond it; a radius of 0 means no falloff), and pushes along the line from the centre
  /// to the body's nearest surface point; `upwardsModifier` lowers the centre by that much, so the push
  /// lifts.
  void AddExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  /// Keeps file values in range, as the setters do.
  void OnValidate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

  static void Reflect(TypeBuilder<Rigidbody>& t);

  // Plumbing for the physics world, colliders, joints and cables.
  /// The Bullet body while the rigidbody is in the world, else nullptr.
  btRigidBody* NativeBody() const { return _inWorld ? _body.get() : nullptr; }
  const std::vector<Collider*>& Colliders() const { return _colliders; }

 private:
  friend class PhysicsWorld;
  friend class Collider;
  void ApplyMassProperties();
  void ApplyFlags();
  void ApplyDamping();
  void ApplySleepThresholds();
  float InverseMass() const { return _isKinematic ? 0.0f : 1.0f / _mass; }

  /// Kilograms, above zero.
  float _mass = 1.0f;
  /// Linear drag, 1/second.
  float _drag = 0.0f;
  /// Angular drag, 1/second.
  float _angularDrag = 0.05f;
  /// Radians per second.
  float _maxAngularVelocity = 50.0f;
  /// Metres per second.
  float _linearSleepThreshold = 0.05f;
  /// Radians per second.
  float _angularSleepThreshold = 0.05f;
  bool _useGravity = true;
  bool _isKinematic = false;
  bool _rotationHeld = false;
  /// RigidbodyConstraints flags.
  std::uint32_t _constraints = RigidbodyConstraints::None;
  CollisionDetectionMode _detection = CollisionDetectionMode::Discrete;

  // World-side state, kept by PhysicsWorld.
  PooledBody _body;
  std::unique_ptr<btCompoundShape> _compound;
  std::vector<Collider*> _colliders;
  bool _inWorld = false;
  bool _shapeDirty = true;
  bool _hasCompoundChildren = false;
  /// The velocity it had as the last step began, kept here when it leaves the world.
  Vector3 _stepStartVelocity{0.0f};
  std::optional<Vector3> _movePosition;
  std::optional<Quaternion> _moveRotation;
  /// Its entry in the world's list of bodies while in the world.
  std::size_t _worldSlot = 0;
};

}  // namespace pelorin::engine

PELORIN_ENUM_NAMES(pelorin::engine::CollisionDetectionMode, "Pelorin.CollisionDetectionMode",
                   {{"Discrete", 0}, {"Continuous", 1}, {"ContinuousDynamic", 2}, {"ContinuousSpeculative", 3}});

PELORIN_CONTENT_NAME(pelorin::engine::Rigidbody, "Pelorin.Rigidbody");

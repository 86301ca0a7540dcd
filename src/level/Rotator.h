#pragma once
#include "engine/assets/Range.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "framework/SmartScript.h"
#include "framework/UpdateType.h"
#include "presentation/Axis.h"

namespace pelorin::game {

/// Spins its entity about one axis at a speed drawn at creation: through its rigidbody's kinematic
/// rotation move, by adding to the world Euler angles (`_isLocal`), or about its own axes.
class Rotator : public SmartScript {
 public:
  /// The range the speed is drawn from: `_speed` when `isRandom`, else `speed` to `speed`.
  engine::FloatRange Speed() const { return isRandom ? _speed : engine::FloatRange{speed, speed}; }
  /// Degrees per second, before `speedFactor`.
  float CalculatedSpeed() const { return _calculatedSpeed; }

  /// Draws the speed from Speed(); with `_randomizeSign`, turns it either way with equal chance.
  void RecalculateSpeed();
  /// The unit vector of `_axis`.
  void InitTorqueVector();
  /// Flips `isRandom` (an inspector command); the speed is drawn again by RecalculateSpeed only.
  void SwitchRandomness() { isRandom = !isRandom; }

  void OnCreate() override;
  void OnFrameTick() override;
  void OnPhysicsTick() override;
  void OnLateFrameTick() override;

  static void Reflect(engine::TypeBuilder<Rotator>& t) {
    PELORIN_FIELD(t, _speed);
    PELORIN_FIELD(t, speed);
    PELORIN_FIELD(t, _randomizeSign);
    PELORIN_FIELD(t, _isLocal);
    PELORIN_FIELD(t, _axis);
    PELORIN_FIELD(t, _updateType);
    PELORIN_FIELD(t, _useRigidbody);
    PELORIN_FIELD(t, speedFactor);
    PELORIN_FIELD(t, isRandom);
    t.Method("RecalculateSpeed", &Rotator::RecalculateSpeed);
  }

  /// Degrees per second, the range drawn from when `isRandom`.
  engine::FloatRange _speed;
  /// Degrees per second, when not `isRandom`.
  float speed = 0.0f;
  /// Spin either way with equal chance.
  bool _randomizeSign = false;
  /// Add the turn to the world Euler angles instead of turning about the entity's own axes.
  bool _isLocal = false;
  Axis _axis = Axis::Z;
  /// The tick that turns the entity.
  UpdateType _updateType = UpdateType::FrameTick;
  /// Turn the rigidbody on the entity through the physics world (for kinematic bodies that push).
  bool _useRigidbody = false;
  /// A multiplier other code may change (1: the drawn speed).
  float speedFactor = 1.0f;
  /// Draw the speed from `_speed` instead of using `speed`.
  bool isRandom = false;

 private:
  void Turn(UpdateType tick);

  float _calculatedSpeed = 0.0f;
  engine::Vector3 _torqueVector{0.0f, 0.0f, 1.0f};
  engine::Ref<engine::Rigidbody> _rigidbody;
  /// The world Euler angles last set with `_isLocal`, and the rotation they gave.
  engine::Vector3 _keptEuler{0.0f};
  engine::Quaternion _keptRotation = engine::IdentityRotation();
  bool _keepsEuler = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Rotator, "Qorra.Common.Rotator");

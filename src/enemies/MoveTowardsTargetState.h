#pragma once
#include <functional>
#include <string>

#include "enemies/AIState.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"

namespace pelorin::game {

/// Runs a unit towards a target (direction 1) or away from it (-1), turning it about the vertical to
/// face its way, with a character controller (which walks and falls) or a rigidbody. The target and the
/// run speed are chosen on entry and kept until the state is left; a lost target is looked up again on
/// the next tick.
class MoveTowardsTargetState final : public AIState {
 public:
  static constexpr const char* kFaceToYourself = "Face to yourself!";
  using TargetFunction = std::function<engine::Transform*()>;

  /// `runSpeedRange`: minimum and maximum, units per second.
  MoveTowardsTargetState(engine::Transform& transform, engine::CharacterController* cc, TargetFunction getNearestTarget,
                         engine::Vector2 runSpeedRange, int direction, std::string commentary = {});
  MoveTowardsTargetState(engine::Transform& transform, engine::Rigidbody* rb, TargetFunction getNearestTarget,
                         engine::Vector2 runSpeedRange, int direction);

  /// The character controller's velocity if there is one, else the rigidbody's (zero without either).
  engine::Vector3 Velocity() const;
  /// With a character controller, a simple move at that velocity (gravity applies); else the rigidbody's
  /// velocity is set.
  void Velocity(const engine::Vector3& velocity);

  engine::Transform* Target() const { return _target.Get(); }
  float RunSpeed() const { return _runSpeed; }

  /// Takes a target from the target function and draws a run speed from the range.
  void OnEnter() override;
  /// Faces the target and runs along the unit's forward at the run speed. Fails with kFaceToYourself when
  /// the target is the unit itself or stands where it stands.
  void Tick() override;
  /// Stops the unit.
  void OnExit() override;

 private:
  void FaceTarget(engine::Transform& unit, const engine::Transform& target) const;

  engine::Ref<engine::Transform> _transform;
  engine::Ref<engine::CharacterController> _cc;
  engine::Ref<engine::Rigidbody> _rb;
  TargetFunction _getNearestTarget;
  /// Units per second: minimum, maximum.
  engine::Vector2 _runSpeedRange{0.0f};
  /// 1 runs towards the target, -1 away from it.
  int _direction = 1;
  engine::Ref<engine::Transform> _target;
  /// Units per second.
  float _runSpeed = 0.0f;
};

}  // namespace pelorin::game

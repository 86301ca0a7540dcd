/*
 * Steers a unit by turning it and then driving it along its own forward. OnEnter picks the target
 * and speed, Tick faces the target and sets the velocity, and OnExit sets it to zero. Both
 * constructors feed the same code, since the Velocity pair picks whichever body is present.
 */
#include "enemies/MoveTowardsTargetState.h"

#include <utility>

#include "engine/core/Failure.h"
#include "framework/QMath.h"

namespace pelorin::game {

MoveTowardsTargetState::MoveTowardsTargetState(engine::Transform& transform, engine::CharacterController* cc,
                                               TargetFunction getNearestTarget, engine::Vector2 runSpeedRange,
                                               int direction, std::string commentary)
    : _transform(&transform),
      _cc(cc),
      _getNearestTarget(std::move(getNearestTarget)),
      _runSpeedRange(runSpeedRange),
      _direction(direction) {
  SetCommentary(std::move(commentary));
}

MoveTowardsTargetState::MoveTowardsTargetState(engine::Transform& transform, engine::Rigidbody* rb,
                                               TargetFunction getNearestTarget, engine::Vector2 runSpeedRange,
                                               int direction)
    : _transform(&transform),
      _rb(rb),
      _getNearestTarget(std::move(getNearestTarget)),
      _runSpeedRange(runSpeedRange),
      _direction(direction) {}

engine::Vector3 MoveTowardsTargetState::Velocity() const {
  if (const engine::CharacterController* cc = _cc.Get()) return cc->GetVelocity();
  if (const engine::Rigidbody* rb = _rb.Get()) return rb->GetVelocity();
  return engine::Vector3(0.0f);
}

void MoveTowardsTargetState::Velocity(const engine::Vector3& velocity) {
  if (engine::CharacterController* cc = _cc.Get()) cc->SimpleMove(velocity);
  else if (engine::Rigidbody* rb = _rb.Get()) rb->SetVelocity(velocity);
}

void MoveTowardsTargetState::OnEnter() {
  _target = _getNearestTarget ? _getNearestTarget() : nullptr;
  _runSpeed = QMath::RandomFloat(_runSpeedRange);
}

void MoveTowardsTargetState::Tick() {
  if (!_target) {
    // Looking the target up again also draws a new run speed. If there is still none, this tick
    // sets no velocity.
    OnEnter();
    if (!_target) return;
  }
  engine::Transform* unit = _transform.Get();
  if (!unit) return;
  // Must come before the velocity, which is taken from the new forward.
  FaceTarget(*unit, *_target);
  Velocity(unit->Forward() * _runSpeed);
}

void MoveTowardsTargetState::FaceTarget(engine::Transform& unit, const engine::Transform& target) const {
  engine::Vector3 d = unit.GetPosition() - target.GetPosition();
  // Measured with the height included, so a target 2 units straight overhead passes.
  if (&unit == &target || glm::length(d) < 0.01f) throw engine::Failure(kFaceToYourself);
  // From a unit at the origin and a target at (3, 1, 0), d becomes (-3, 0, 0): direction 1 looks
  // at (3, 0, 0), and -1 at (-3, 0, 0).
  d.y = 0.0f;
  // Straight above or below, there is no way to turn: the unit keeps its facing (LookAt leaves it).
  unit.LookAt(unit.GetPosition() - d * static_cast<float>(_direction));
}

void MoveTowardsTargetState::OnExit() { Velocity(engine::Vector3(0.0f)); }

}  // namespace pelorin::game

/*
 * Supplies the move tween and, in half mode, shifts the target and doubles the trip before the
 * first play. The destination is shared state: worked out at each build, except while a half is
 * applied.
 */
#include "presentation/MovementAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::MovementAnimation);

namespace pelorin::game {

using engine::Vector3;

MovementAnimation& MovementAnimation::SetEndPoint(const Vector3& position) {
  _destination = position;
  isEndPointModee = true;
  _isCustomDestination = true;
  return *this;
}

Vector3 MovementAnimation::FreshDestination() {
  if (_isCustomDestination) return _destination;
  if (!isEndPointModee) return OnAxis(_axis, CalculatedTo());
  return isRandomnessSupported ? QMath::RandomPointInsideBox(_endPoint, _endPoint2) : _endPoint;
}

engine::TweenRef MovementAnimation::CreateTween() {
  // A fresh destination here would lose the doubled one set by half mode.
  if (!_halfApplied) _destination = FreshDestination();
  engine::Transform& target = Target();
  const float seconds = CalculatedDuration();
  if (_isLocal) return engine::Tweens::LocalMove(target, _destination, seconds);
  return engine::Tweens::Move(target, _destination, seconds);
}

// Example for a relative move with destination x = 2 in 1 second: a target at x = 5 is put back to
// 3, then travels 4 in 2 seconds to 7, passing 5 on the way.
void MovementAnimation::OnBeforeFirstPlayAndInit() {
  if (!_isHalf || _halfApplied) return;
  const Vector3 destination = FreshDestination();
  engine::Transform& target = Target();
  if (_isLocal) target.SetLocalPosition(target.GetLocalPosition() - destination);
  else target.SetPosition(target.GetPosition() - destination);
  _destination = destination * 2.0f;
  // Saved first, because SetDuration sets the flag; with it set, InitAnimation keeps the doubled
  // duration.
  _customDurationBeforeHalf = _isCustomDuration;
  SetDuration(CalculatedDuration() * 2.0f);
  _halfApplied = true;
}

void MovementAnimation::OnReset() {
  if (!_halfApplied) return;
  _halfApplied = false;
  // If this restores false, the next InitAnimation discards the doubled duration and a new one is
  // drawn.
  _isCustomDuration = _customDurationBeforeHalf;
  if (_isCustomDestination) _destination *= 0.5f;
}

}  // namespace pelorin::game

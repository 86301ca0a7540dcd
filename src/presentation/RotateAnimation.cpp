/*
 * Picks the destination angles when a tween is built and turns the target there in local or world
 * space.
 */
#include "presentation/RotateAnimation.h"

#include "engine/tween/Tweens.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::RotateAnimation);

namespace pelorin::game {

RotateAnimation& RotateAnimation::SetEndPoint(const engine::Vector3& eulerAngles) {
  _destination = eulerAngles;
  isEndPointMode = true;
  // Without this flag CreateTween would overwrite the given angles with the designer's values.
  _isCustomDestination = true;
  return *this;
}

engine::TweenRef RotateAnimation::CreateTween() {
  if (!_isCustomDestination) {
    // Randomness is tested first, so it overrides end-point mode; each rebuilt tween draws a new
    // point.
    if (isRandomnessSupported) _destination = QMath::RandomPointInsideBox(_endPoint, _endPoint2);
    else if (isEndPointMode) _destination = _endPoint;
    else _destination = OnAxis(_axis, CalculatedTo());
  }
  const auto mode = engine::RotateMode::FastBeyond360;
  if (_isLocal) return engine::Tweens::LocalRotate(Target(), _destination, CalculatedDuration(), mode);
  return engine::Tweens::Rotate(Target(), _destination, CalculatedDuration(), mode);
}

}  // namespace pelorin::game

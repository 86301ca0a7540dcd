#include "presentation/RotateAnimation.h"

#include "engine/tween/Tweens.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(Qorra::Animations::RotateAnimation);

namespace Qorra::Animations {

RotateAnimation& RotateAnimation::SetEndPoint(const Pelorin::Vector3& eulerAngles) {
  _destination = eulerAngles;
  isEndPointMode = true;
  _isCustomDestination = true;
  return *this;
}

Pelorin::TweenRef RotateAnimation::CreateTween() {
  if (!_isCustomDestination) {
    if (isRandomnessSupported) _destination = Utilities::QMath::RandomPointInsideBox(_endPoint, _endPoint2);
    else if (isEndPointMode) _destination = _endPoint;
    else _destination = Common::OnAxis(_axis, CalculatedTo());
  }
  const auto mode = Pelorin::RotateMode::FastBeyond360;
  if (_isLocal) return Pelorin::Tweens::LocalRotate(Target(), _destination, CalculatedDuration(), mode);
  return Pelorin::Tweens::Rotate(Target(), _destination, CalculatedDuration(), mode);
}

}  // namespace Qorra::Animations

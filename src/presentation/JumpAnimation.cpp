#include "presentation/JumpAnimation.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(Qorra::JumpAnimation);

namespace Qorra {

using Utilities::QMath;

JumpAnimation& JumpAnimation::SetEndPoint(const Pelorin::Vector3& position) {
  _currentEndPoint = position;
  _isCustomEndPoint = true;
  ReInit(false);
  return *this;
}

Pelorin::TweenRef JumpAnimation::CreateTween() {
  if (!_isCustomEndPoint) {
    if (isRandomnessSupported) {
      _currentEndPoint = QMath::RandomPointInsideBox(_endPoint, _endPoint2);
      GetEngine().GetLog().Info("to");
    } else {
      _currentEndPoint = _endPoint;
    }
  }
  const Pelorin::FloatRange powerRange = Ranged(_power, power);
  const Pelorin::IntRange stepsRange = isRandomnessSupported ? _steps : Pelorin::IntRange{steps, steps};
  const float jumpPower = Draw(powerRange);
  const int jumps = QMath::RandomInt(
      Pelorin::Vector2(static_cast<float>(stepsRange.min), static_cast<float>(stepsRange.max)));
  return Pelorin::Tweens::Jump(Target(), _currentEndPoint, jumpPower, jumps, CalculatedDuration(), _isLocal);
}

}  // namespace Qorra

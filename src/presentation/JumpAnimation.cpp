/*
 * Builds the hop tween for QAnimation, which asks for one through InitAnimation; end point, power
 * and jump count are settled anew at each build.
 */
#include "presentation/JumpAnimation.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::JumpAnimation);

namespace pelorin::game {

JumpAnimation& JumpAnimation::SetEndPoint(const engine::Vector3& position) {
  _currentEndPoint = position;
  _isCustomEndPoint = true;
  // Comes after the flag: ReInit reaches CreateTween, which would otherwise overwrite the point
  // just given.
  ReInit(false);
  return *this;
}

engine::TweenRef JumpAnimation::CreateTween() {
  if (!_isCustomEndPoint) {
    if (isRandomnessSupported) {
      _currentEndPoint = QMath::RandomPointInsideBox(_endPoint, _endPoint2);
      GetEngine().GetLog().Info("to");
    } else {
      _currentEndPoint = _endPoint;
    }
  }
  const engine::FloatRange powerRange = Ranged(_power, power);
  // Without randomness both ends are equal: steps = 3 gives the range 3 to 3.
  const engine::IntRange stepsRange = isRandomnessSupported ? _steps : engine::IntRange{steps, steps};
  const float jumpPower = Draw(powerRange);
  const int jumps =
      QMath::RandomInt(engine::Vector2(static_cast<float>(stepsRange.min), static_cast<float>(stepsRange.max)));
  return engine::Tweens::Jump(Target(), _currentEndPoint, jumpPower, jumps, CalculatedDuration(), _isLocal);
}

}  // namespace pelorin::game

#include "presentation/ScaleAnimation.h"

#include "engine/tween/Tweens.h"

PELORIN_REGISTER_COMPONENT(Qorra::Animations::ScaleAnimation);

namespace Qorra::Animations {

Pelorin::TweenRef ScaleAnimation::CreateTween() {
  Pelorin::Transform& target = Target();
  if (!_isFrom) return Pelorin::Tweens::Scale(target, CalculatedTo(), CalculatedDuration());
  auto tween = Pelorin::Tweens::Scale(target, target.GetLocalScale().x, CalculatedDuration());
  tween->From(Pelorin::Vector3(CalculatedTo()));
  return tween;
}

}  // namespace Qorra::Animations

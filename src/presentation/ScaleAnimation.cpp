/*
 * Builds the tween that scales the target towards the drawn value or back from it.
 */
#include "presentation/ScaleAnimation.h"

#include "engine/tween/Tweens.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::ScaleAnimation);

namespace pelorin::game {

engine::TweenRef ScaleAnimation::CreateTween() {
  engine::Transform& target = Target();
  if (!_isFrom) return engine::Tweens::Scale(target, CalculatedTo(), CalculatedDuration());
  // The current scale must be read before From applies the start value.
  auto tween = engine::Tweens::Scale(target, target.GetLocalScale().x, CalculatedDuration());
  tween->From(engine::Vector3(CalculatedTo()));
  return tween;
}

}  // namespace pelorin::game

/*
 * Blends the position weight with a tween and copies the transform and the weights into the
 * animator when the IK pass asks. The two sides meet only in positionWeight, so a pass in
 * mid-blend uses whatever value the tween has reached.
 */
#include "player/IKTarget.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::IKTarget);

namespace pelorin::game {

void IKTarget::TweenPositionWeight(float weight, float duration) {
  // Two running blends would both write positionWeight, so the old one ends first.
  if (_blend) _blend->Kill();
  // The callbacks hold a reference they test on each call, so they do nothing once the target is
  // gone.
  engine::Ref<IKTarget> self(this);
  auto blend = engine::Tweens::To<float>([self] { return self ? self->positionWeight : 0.0f; },
                                         [self](const float& w) {
                                           if (self) self->positionWeight = w;
                                         },
                                         weight, duration);
  blend->SetTarget(engine::Ref<engine::Object>(this));
  _blend = blend;
}

void IKTarget::UpdateGoal(engine::Animator& animator) const {
  const engine::Transform& t = GetTransform();
  animator.SetIKPosition(goal, t.GetPosition());
  animator.SetIKRotation(goal, t.GetRotation());
  animator.SetIKPositionWeight(goal, positionWeight);
  animator.SetIKRotationWeight(goal, rotationWeight);
}

void IKTarget::UpdateLook(engine::Animator& animator) const {
  animator.SetLookAtPosition(GetTransform().GetPosition());
  animator.SetLookAtWeight(positionWeight);
}

void IKTarget::OnDestroy() {
  if (_blend) _blend->Kill();
  _blend.reset();
}

}  // namespace pelorin::game

/*
 * Aims a marker and pops an entity in by scale, each on request; `_tween` carries the last pop
 * over to the next one and to destruction, and both kill it.
 */
#include "player/LookAtZ.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::LookAtZ);

namespace pelorin::game {

void LookAtZ::Reflect(engine::TypeBuilder<LookAtZ>& t) {
  PELORIN_FIELD(t, _target);
  PELORIN_FIELD(t, _axis);
  PELORIN_FIELD(t, _scaleWeb);
  PELORIN_FIELD(t, _ease);
  PELORIN_FIELD(t, _scaleFrom);
  PELORIN_FIELD(t, _scaleTo);
  PELORIN_FIELD(t, _duration);
  t.Method("UpdateLookAt", &LookAtZ::UpdateLookAt);
  t.Method("PlayAnimation", &LookAtZ::PlayAnimation);
}

void LookAtZ::UpdateLookAt() {
  if (!_target) return;
  GetTransform().LookAt(_target->GetPosition(), _axis);
}

void LookAtZ::PlayAnimation() {
  // The old pop ends even when `_scaleWeb` is unset; left running, it would fight the new one over
  // the same scale.
  if (_tween) _tween->Kill();
  _tween.reset();
  if (!_scaleWeb) return;
  engine::Transform& web = _scaleWeb->GetTransform();
  web.SetLocalScale(engine::Vector3(_scaleFrom));
  auto tween = engine::Tweens::Scale(web, _scaleTo, _duration);
  tween->SetEase(_ease);
  _tween = tween;
}

void LookAtZ::OnDestroy() {
  // A pop still running ends here instead of outliving the marker that started it.
  if (_tween) _tween->Kill();
  _tween.reset();
}

}  // namespace pelorin::game

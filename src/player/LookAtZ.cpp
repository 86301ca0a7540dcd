#include "player/LookAtZ.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"

PELORIN_REGISTER_COMPONENT(Qorra::Utils::LookAtZ);

namespace Qorra::Utils {

void LookAtZ::Reflect(Pelorin::TypeBuilder<LookAtZ>& t) {
  t.Field("_target", &LookAtZ::_target);
  t.Field("_axis", &LookAtZ::_axis);
  t.Field("_scaleWeb", &LookAtZ::_scaleWeb);
  t.Field("_ease", &LookAtZ::_ease);
  t.Field("_scaleFrom", &LookAtZ::_scaleFrom);
  t.Field("_scaleTo", &LookAtZ::_scaleTo);
  t.Field("_duration", &LookAtZ::_duration);
  t.Method("UpdateLookAt", &LookAtZ::UpdateLookAt);
  t.Method("PlayAnimation", &LookAtZ::PlayAnimation);
}

void LookAtZ::UpdateLookAt() {
  if (!_target) return;
  GetTransform().LookAt(_target->GetPosition(), _axis);
}

void LookAtZ::PlayAnimation() {
  if (_tween) _tween->Kill();
  _tween.reset();
  if (!_scaleWeb) return;
  Pelorin::Transform& web = _scaleWeb->GetTransform();
  web.SetLocalScale(Pelorin::Vector3(_scaleFrom));
  auto tween = Pelorin::Tweens::Scale(web, _scaleTo, _duration);
  tween->SetEase(_ease);
  _tween = tween;
}

void LookAtZ::OnDestroy() {
  if (_tween) _tween->Kill();
  _tween.reset();
}

}  // namespace Qorra::Utils

#include "presentation/PunchAnimation.h"

#include "engine/tween/Tweens.h"
#include "presentation/TweenSugar.h"

PELORIN_REGISTER_COMPONENT(Qorra::PunchAnimation);

namespace Qorra {

Pelorin::TweenRef PunchAnimation::CreateTween() {
  if (_lastPunch) _lastPunch->Kill();
  Pelorin::Transform& own = GetTransform();
  if (!_hasStartScale) {
    _startScale = own.GetLocalScale();
    _hasStartScale = true;
  }
  own.SetLocalScale(_startScale);
  if (_isPunchUI) _lastPunch = Utilities::TweenSugar::PunchUI(Target());
  else
    _lastPunch = Pelorin::Tweens::PunchScale(Target(), Pelorin::Vector3(CalculatedTo()), CalculatedDuration(),
                                             _vibratio, _elasity);
  return _lastPunch;
}

}  // namespace Qorra

/*
 * Builds scale punches, keeping a handle on the latest so that the next build can end it.
 */
#include "presentation/PunchAnimation.h"

#include "engine/tween/Tweens.h"
#include "presentation/TweenSugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::PunchAnimation);

namespace pelorin::game {

engine::TweenRef PunchAnimation::CreateTween() {
  if (_lastPunch) _lastPunch->Kill();
  engine::Transform& own = GetTransform();
  // Taken at the first build only: a later one may find the scale in mid-punch, and restoring that
  // would let the size drift.
  if (!_hasStartScale) {
    _startScale = own.GetLocalScale();
    _hasStartScale = true;
  }
  own.SetLocalScale(_startScale);
  if (_isPunchUI) _lastPunch = TweenSugar::PunchUI(Target());
  else
    _lastPunch = engine::Tweens::PunchScale(Target(), engine::Vector3(CalculatedTo()), CalculatedDuration(), _vibratio,
                                            _elasity);
  return _lastPunch;
}

}  // namespace pelorin::game

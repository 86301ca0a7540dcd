#pragma once
#include <cstdint>

#include "presentation/QAnimation.h"

namespace Qorra {

/// Punches its target's scale: by CalculatedTo on every axis with its own vibrato and elasticity, or
/// with the interface preset of the tween settings (`_isPunchUI`). Each new punch first kills the last
/// one and puts the component's own transform back to the scale it started with.
class PunchAnimation : public Animations::QAnimation {
 public:
  static void Reflect(Pelorin::TypeBuilder<PunchAnimation>& t) {
    t.Base<Animations::QAnimation>();
    t.Field("_isPunchUI", &PunchAnimation::_isPunchUI);
    t.Field("_vibratio", &PunchAnimation::_vibratio);
    t.Field("_elasity", &PunchAnimation::_elasity);
  }

  /// Use the tween settings' UIPunch instead of this component's values.
  bool _isPunchUI = false;
  /// Swings over the duration.
  std::int32_t _vibratio = 10;
  /// 0..1: how far each swing goes back past the start.
  float _elasity = 1.0f;

 protected:
  Pelorin::TweenRef CreateTween() override;

 private:
  Pelorin::TweenRef _lastPunch;
  Pelorin::Vector3 _startScale{1.0f};
  bool _hasStartScale = false;
};

}  // namespace Qorra

#pragma once
#include <cstdint>

#include "presentation/QAnimation.h"

namespace pelorin::game {

/// Punches its target's scale: by CalculatedTo on every axis with its own vibrato and elasticity, or
/// with the interface preset of the tween settings (`_isPunchUI`). Each new punch first kills the last
/// one and puts the component's own transform back to the scale it started with.
class PunchAnimation : public QAnimation {
 public:
  static void Reflect(engine::TypeBuilder<PunchAnimation>& t) {
    t.Base<QAnimation>();
    PELORIN_FIELD(t, _isPunchUI);
    PELORIN_FIELD(t, _vibratio);
    PELORIN_FIELD(t, _elasity);
  }

  /// Use the tween settings' UIPunch instead of this component's values.
  bool _isPunchUI = false;
  /// Swings over the duration.
  std::int32_t _vibratio = 10;
  /// 0..1: how far each swing goes back past the start.
  float _elasity = 1.0f;

 protected:
  engine::TweenRef CreateTween() override;

 private:
  engine::TweenRef _lastPunch;
  engine::Vector3 _startScale{1.0f};
  bool _hasStartScale = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::PunchAnimation, "Qorra.PunchAnimation");

#pragma once
#include <cstdint>

#include "presentation/QAnimation.h"

namespace Qorra {

/// Hops its target's world (or local, with `_isLocal`) position to an end point in a number of arcs:
/// `_endPoint`, a point drawn in the box of `_endPoint` and `_endPoint2` with randomness, or the point
/// SetEndPoint gave. Jump power and the number of jumps are ranged values too.
class JumpAnimation : public Animations::QAnimation {
 public:
  /// Uses the point unchanged from now on and builds a new tween at once (ReInit without a kill).
  JumpAnimation& SetEndPoint(const Pelorin::Vector3& position) override;
  const Pelorin::Vector3& EndPoint() const { return _currentEndPoint; }

  static void Reflect(Pelorin::TypeBuilder<JumpAnimation>& t) {
    t.Base<Animations::QAnimation>();
    t.Field("power", &JumpAnimation::power);
    t.Field("_power", &JumpAnimation::_power);
    t.Field("steps", &JumpAnimation::steps);
    t.Field("_steps", &JumpAnimation::_steps);
    t.Field("_endPoint", &JumpAnimation::_endPoint);
    t.Field("_endPoint2", &JumpAnimation::_endPoint2);
  }

  /// Height of each arc, world units.
  float power = 1.0f;
  Pelorin::FloatRange _power{1.0f, 1.0f};
  /// Number of arcs.
  std::int32_t steps = 1;
  Pelorin::IntRange _steps{1, 1};
  Pelorin::Vector3 _endPoint{0.0f};
  Pelorin::Vector3 _endPoint2{0.0f};

 protected:
  Pelorin::TweenRef CreateTween() override;

 private:
  Pelorin::Vector3 _currentEndPoint{0.0f};
  bool _isCustomEndPoint = false;
};

}  // namespace Qorra

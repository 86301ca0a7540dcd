#pragma once
#include "presentation/Axis.h"
#include "presentation/QAnimation.h"

namespace Qorra::Animations {

/// Moves its target's world (or, with `_isLocal`, local) position to a destination: `_endPoint` (or a
/// point drawn in the box of `_endPoint` and `_endPoint2` with randomness) in end-point mode,
/// CalculatedTo along `_axis` otherwise, or the point SetEndPoint gave. Half mode starts the target
/// back by the destination and runs twice as far in twice the time, so it swings through its place.
class MovementAnimation : public QAnimation {
 public:
  /// Uses the point unchanged from now on (end-point mode).
  MovementAnimation& SetEndPoint(const Pelorin::Vector3& position) override;
  /// The destination of the newest tween.
  const Pelorin::Vector3& Destination() const { return _destination; }

  static void Reflect(Pelorin::TypeBuilder<MovementAnimation>& t) {
    t.Base<QAnimation>();
    t.Field("_axis", &MovementAnimation::_axis);
    t.Field("_endPoint", &MovementAnimation::_endPoint);
    t.Field("_endPoint2", &MovementAnimation::_endPoint2);
    t.Field("_isHalf", &MovementAnimation::_isHalf);
    t.Field("isEndPointModee", &MovementAnimation::isEndPointModee);
  }

  /// Axis mode: the axis the distance CalculatedTo is taken along.
  Common::Axis _axis = Common::Axis::X;
  /// End-point mode: the destination, or one corner of the box drawn in with randomness.
  Pelorin::Vector3 _endPoint{0.0f};
  Pelorin::Vector3 _endPoint2{0.0f};
  bool _isHalf = false;
  /// True: end-point mode; false: axis mode.
  bool isEndPointModee = true;

 protected:
  Pelorin::TweenRef CreateTween() override;
  void OnBeforeFirstPlayAndInit() override;
  void OnReset() override;

 private:
  Pelorin::Vector3 FreshDestination();

  Pelorin::Vector3 _destination{0.0f};
  bool _isCustomDestination = false;
  // Half mode holds the doubled destination and duration until the next reset.
  bool _halfApplied = false;
  bool _customDurationBeforeHalf = false;
};

}  // namespace Qorra::Animations

#pragma once
#include "presentation/Axis.h"
#include "presentation/QAnimation.h"

namespace pelorin::game {

/// Moves its target's world (or, with `_isLocal`, local) position to a destination: `_endPoint` (or a
/// point drawn in the box of `_endPoint` and `_endPoint2` with randomness) in end-point mode,
/// CalculatedTo along `_axis` otherwise, or the point SetEndPoint gave. Half mode starts the target
/// back by the destination and runs twice as far in twice the time, so it swings through its place.
class MovementAnimation : public QAnimation {
 public:
  /// Uses the point unchanged from now on (end-point mode).
  MovementAnimation& SetEndPoint(const engine::Vector3& position) override;
  /// The destination of the newest tween.
  const engine::Vector3& Destination() const { return _destination; }

  static void Reflect(engine::TypeBuilder<MovementAnimation>& t) {
    t.Base<QAnimation>();
    PELORIN_FIELD(t, _axis);
    PELORIN_FIELD(t, _endPoint);
    PELORIN_FIELD(t, _endPoint2);
    PELORIN_FIELD(t, _isHalf);
    PELORIN_FIELD(t, isEndPointModee);
  }

  /// Axis mode: the axis the distance CalculatedTo is taken along.
  Axis _axis = Axis::X;
  /// End-point mode: the destination, or one corner of the box drawn in with randomness.
  engine::Vector3 _endPoint{0.0f};
  engine::Vector3 _endPoint2{0.0f};
  bool _isHalf = false;
  /// True: end-point mode; false: axis mode.
  bool isEndPointModee = true;

 protected:
  engine::TweenRef CreateTween() override;
  void OnBeforeFirstPlayAndInit() override;
  void OnReset() override;

 private:
  engine::Vector3 FreshDestination();

  engine::Vector3 _destination{0.0f};
  bool _isCustomDestination = false;
  // Half mode holds the doubled destination and duration until the next reset.
  bool _halfApplied = false;
  bool _customDurationBeforeHalf = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::MovementAnimation, "Qorra.Animations.MovementAnimation");

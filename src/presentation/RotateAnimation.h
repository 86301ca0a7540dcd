#pragma once
#include "presentation/Axis.h"
#include "presentation/QAnimation.h"

namespace pelorin::game {

/// Turns its target's world (or local, with `_isLocal`) rotation to Euler angles: CalculatedTo about
/// `_axis`, `_endPoint` in end-point mode, a point in the box of `_endPoint` and `_endPoint2` with
/// randomness (in either mode), or the angles SetEndPoint gave. Angles are not reduced: 720 spins twice.
class RotateAnimation : public QAnimation {
 public:
  /// Uses the angles unchanged from now on (end-point mode).
  RotateAnimation& SetEndPoint(const engine::Vector3& eulerAngles) override;
  const engine::Vector3& Destination() const { return _destination; }

  static void Reflect(engine::TypeBuilder<RotateAnimation>& t) {
    t.Base<QAnimation>();
    PELORIN_FIELD(t, _axis);
    PELORIN_FIELD(t, _endPoint);
    PELORIN_FIELD(t, _endPoint2);
    PELORIN_FIELD(t, isEndPointMode);
  }

  Axis _axis = Axis::Z;
  /// Euler angles, degrees.
  engine::Vector3 _endPoint{0.0f};
  engine::Vector3 _endPoint2{0.0f};
  bool isEndPointMode = true;

 protected:
  engine::TweenRef CreateTween() override;

 private:
  engine::Vector3 _destination{0.0f};
  bool _isCustomDestination = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::RotateAnimation, "Qorra.Animations.RotateAnimation");

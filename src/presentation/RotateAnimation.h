#pragma once
#include "presentation/Axis.h"
#include "presentation/QAnimation.h"

namespace Qorra::Animations {

/// Turns its target's world (or local, with `_isLocal`) rotation to Euler angles: CalculatedTo about
/// `_axis`, `_endPoint` in end-point mode, a point in the box of `_endPoint` and `_endPoint2` with
/// randomness (in either mode), or the angles SetEndPoint gave. Angles are not reduced: 720 spins twice.
class RotateAnimation : public QAnimation {
 public:
  /// Uses the angles unchanged from now on (end-point mode).
  RotateAnimation& SetEndPoint(const Pelorin::Vector3& eulerAngles) override;
  const Pelorin::Vector3& Destination() const { return _destination; }

  static void Reflect(Pelorin::TypeBuilder<RotateAnimation>& t) {
    t.Base<QAnimation>();
    t.Field("_axis", &RotateAnimation::_axis);
    t.Field("_endPoint", &RotateAnimation::_endPoint);
    t.Field("_endPoint2", &RotateAnimation::_endPoint2);
    t.Field("isEndPointMode", &RotateAnimation::isEndPointMode);
  }

  Common::Axis _axis = Common::Axis::Z;
  /// Euler angles, degrees.
  Pelorin::Vector3 _endPoint{0.0f};
  Pelorin::Vector3 _endPoint2{0.0f};
  bool isEndPointMode = true;

 protected:
  Pelorin::TweenRef CreateTween() override;

 private:
  Pelorin::Vector3 _destination{0.0f};
  bool _isCustomDestination = false;
};

}  // namespace Qorra::Animations

#pragma once
#include <cstdint>

#include "presentation/QAnimation.h"

namespace pelorin::game {

/// Hops its target's world (or local, with `_isLocal`) position to an end point in a number of arcs:
/// `_endPoint`, a point drawn in the box of `_endPoint` and `_endPoint2` with randomness, or the point
/// SetEndPoint gave. Jump power and the number of jumps are ranged values too.
class JumpAnimation : public QAnimation {
 public:
  /// Uses the point unchanged from now on and builds a new tween at once (ReInit without a kill).
  JumpAnimation& SetEndPoint(const engine::Vector3& position) override;
  const engine::Vector3& EndPoint() const { return _currentEndPoint; }

  static void Reflect(engine::TypeBuilder<JumpAnimation>& t) {
    t.Base<QAnimation>();
    PELORIN_FIELD(t, power);
    PELORIN_FIELD(t, _power);
    PELORIN_FIELD(t, steps);
    PELORIN_FIELD(t, _steps);
    PELORIN_FIELD(t, _endPoint);
    PELORIN_FIELD(t, _endPoint2);
  }

  /// Height of each arc, world units.
  float power = 1.0f;
  engine::FloatRange _power{1.0f, 1.0f};
  /// Number of arcs.
  std::int32_t steps = 1;
  engine::IntRange _steps{1, 1};
  engine::Vector3 _endPoint{0.0f};
  engine::Vector3 _endPoint2{0.0f};

 protected:
  engine::TweenRef CreateTween() override;

 private:
  engine::Vector3 _currentEndPoint{0.0f};
  bool _isCustomEndPoint = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::JumpAnimation, "Qorra.JumpAnimation");

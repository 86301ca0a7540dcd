#pragma once
#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"

namespace pelorin::game {

/// A designer curve over a range of input values. Inside the range `factor` scales the curve's input;
/// outside it scales the curve's output (kept as designed).
struct RangeCurve {
  float factor = 1.0f;                ///< multiplier, no unit
  engine::AnimationCurve curve;       ///< a float function of a float: {"keys": [{"time": .., "value": ..}]}
  engine::Vector2 range{0.0f, 1.0f};  ///< the two bounds, in either order

  float Min() const { return std::min(range.x, range.y); }
  float Max() const { return std::max(range.x, range.y); }
  float Compute(float value) const {
    if (value < Min()) return curve.Evaluate(0.0f) * factor;
    if (value > Max()) return curve.Evaluate(1.0f) * factor;
    // A range of zero width would divide by zero; its one inside point is the curve's start.
    const float width = Max() - Min();
    return curve.Evaluate((width > 0.0f ? (value - Min()) / width : 0.0f) * factor);
  }

  static void Reflect(engine::TypeBuilder<RangeCurve>& t) {
    PELORIN_FIELD(t, factor);
    PELORIN_FIELD(t, curve);
    PELORIN_FIELD(t, range);
  }
};

}  // namespace pelorin::game

#pragma once
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"

namespace pelorin::game {

/// One stop of a colour gradient.
struct GradientKey {
  /// Where the stop sits, 0..1.
  float time = 0.0f;
  engine::Color color{1, 1, 1, 1};

  static void Reflect(engine::TypeBuilder<GradientKey>& t) {
    PELORIN_FIELD(t, time);
    PELORIN_FIELD(t, color);
  }
};

/// A designer's colour ramp: stops blended linearly, alpha included. Before the first stop and after
/// the last it holds the end colours; without stops it is white.
class ColorGradient {
 public:
  /// The stops, in any order; they are sorted by time when evaluated.
  std::vector<GradientKey> keys;

  /// The colour at t (clamped to 0..1).
  engine::Color Evaluate(float t) const;

  static void Reflect(engine::TypeBuilder<ColorGradient>& t) { PELORIN_FIELD(t, keys); }
};

}  // namespace pelorin::game

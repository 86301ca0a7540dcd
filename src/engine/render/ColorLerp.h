#pragma once
#include "engine/core/Math.h"

namespace pelorin::engine {

/// The colour a fraction t (0..1, not clamped) of the way from a to b, alpha included.
inline Color LerpColor(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace pelorin::engine

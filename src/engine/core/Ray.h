#pragma once
#include "engine/core/Math.h"

namespace pelorin::engine {

/// A half-line: where it starts and which way it goes (unit length when built by the engine).
struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};
  /// The point `distance` units along the ray.
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace pelorin::engine

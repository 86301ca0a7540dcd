#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace pelorin::engine {

/// An axis-aligned rectangle, y up: `min` is the bottom-left corner, `max` the top-right.
struct Rect {
  Vector2 min{0.0f};
  Vector2 max{0.0f};

  static Rect FromPositionSize(Vector2 position, Vector2 size) { return {position, position + size}; }

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vector2 Size() const { return max - min; }
  Vector2 Center() const { return (min + max) * 0.5f; }
  /// Edges count as inside, so neighbouring rects never leave a gap between them.
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// The overlap; empty (size 0) when there is none.
  Rect Intersect(const Rect& o) const {
    const Vector2 lo = glm::max(min, o.min);
    return {lo, glm::max(lo, glm::min(max, o.max))};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace pelorin::engine

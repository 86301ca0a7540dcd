#pragma once
#include <cstdint>

namespace pelorin::engine {

/// A designer's (minimum, maximum) pair of floats. Written as [min, max] or {"min": .., "max": ..}.
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
  friend constexpr bool operator==(const FloatRange&, const FloatRange&) = default;
};

/// A designer's (minimum, maximum) pair of 32-bit integers, written like FloatRange.
struct IntRange {
  std::int32_t min = 0;
  std::int32_t max = 0;
  friend constexpr bool operator==(const IntRange&, const IntRange&) = default;
};

}  // namespace pelorin::engine

#include "engine/core/Random.h"

#include <cmath>

namespace Pelorin {

Random& Random::Global() {
  static Random random;
  return random;
}

float Random::Range(float min, float max) {
  // generate_canonical is [0, 1); dividing a 24-bit draw by 2^24 - 1 reaches 1 as well, so the upper
  // bound is a possible result, as promised.
  const std::uint32_t bits = _engine() >> 8;
  const float unit = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
  return min + (max - min) * unit;
}

}  // namespace Pelorin

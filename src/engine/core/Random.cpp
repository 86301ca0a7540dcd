#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace pelorin::engine {

Random& Random::Global() {
  if (Engine* engine = Engine::Current()) return engine->GetRandom();
  static Random outsideEngines;
  return outsideEngines;
}

float Random::Range(float min, float max) {
  // generate_canonical is [0, 1); dividing a 24-bit draw by 2^24 - 1 reaches 1 as well, so the upper
  // bound is a possible result, as promised.
  constexpr std::uint32_t kTop = (1u << 24) - 1u;
  const std::uint32_t bits = _engine() >> 8;
  ++_draws;
  // The top draw is the bound itself: min + (max - min) can round to either side of max.
  if (bits == kTop) return max;
  const float unit = static_cast<float>(bits) / static_cast<float>(kTop);
  // And a draw just below the top can still round one ulp past it.
  return std::clamp(min + (max - min) * unit, std::min(min, max), std::max(min, max));
}

}  // namespace pelorin::engine

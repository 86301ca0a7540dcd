/*
 * Stateless linear remap that clamps the input's fraction before scaling the output.
 */
#include "grabbables/InputToOutputRange.h"

#include <algorithm>

namespace pelorin::game {

float InputToOutputRange::InputToOutput(float input) const {
  const float span = inputRange.max - inputRange.min;
  float fraction;
  if (span == 0.0f) fraction = input < inputRange.min ? 0.0f : 1.0f;
  else fraction = std::clamp((input - inputRange.min) / span, 0.0f, 1.0f);
  // The output may descend: input 5 over 0..10 gives 0.5, so 8..2 yields 5.
  return outputRange.min + (outputRange.max - outputRange.min) * fraction;
}

}  // namespace pelorin::game

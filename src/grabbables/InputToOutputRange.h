#pragma once
#include "engine/assets/Range.h"
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// A linear remap of one range onto another, clamped at both ends: speeds to explosion forces, powers to
/// forces. Shared by the weapons, the breakable props and the destructible windows.
struct InputToOutputRange {
  engine::FloatRange inputRange{0.0f, 1.0f};
  engine::FloatRange outputRange{0.0f, 1.0f};

  /// `input` clamped into inputRange, taken as a fraction of it, and that fraction of outputRange. An
  /// empty input range (minimum equal to maximum) gives the output minimum below it and the maximum from
  /// it on, instead of dividing by zero.
  float InputToOutput(float input) const;

  static void Reflect(engine::TypeBuilder<InputToOutputRange>& t) {
    PELORIN_FIELD(t, inputRange);
    PELORIN_FIELD(t, outputRange);
  }
};

}  // namespace pelorin::game

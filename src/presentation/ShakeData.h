#pragma once
#include <cstdint>

#include "presentation/TweenData.h"

namespace pelorin::game {

/// A position shake: shakes per second and how far each new direction may turn, degrees.
struct ShakeData : TweenData {
  std::int32_t vibrato = 0;
  float randomness = 0.0f;

  static void Reflect(engine::TypeBuilder<ShakeData>& t) {
    t.Base<TweenData>();
    PELORIN_FIELD(t, vibrato);
    PELORIN_FIELD(t, randomness);
  }
};

}  // namespace pelorin::game

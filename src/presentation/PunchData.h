#pragma once
#include <cstdint>

#include "presentation/TweenData.h"

namespace pelorin::game {

/// A scale punch: swings per duration and how far each swing goes back past the start.
struct PunchData : TweenData {
  std::int32_t vibrato = 10;
  /// 0..1.
  float elasticity = 1.0f;

  static void Reflect(engine::TypeBuilder<PunchData>& t) {
    t.Base<TweenData>();
    PELORIN_FIELD(t, vibrato);
    PELORIN_FIELD(t, elasticity);
  }
};

}  // namespace pelorin::game

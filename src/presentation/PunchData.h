#pragma once
#include <cstdint>

#include "presentation/TweenData.h"

namespace Qorra::Animations {

/// A scale punch: swings per duration and how far each swing goes back past the start.
struct PunchData : TweenData {
  std::int32_t vibrato = 10;
  /// 0..1.
  float elasticity = 1.0f;

  static void Reflect(Pelorin::TypeBuilder<PunchData>& t) {
    t.Base<TweenData>();
    t.Field("vibrato", &PunchData::vibrato);
    t.Field("elasticity", &PunchData::elasticity);
  }
};

}  // namespace Qorra::Animations

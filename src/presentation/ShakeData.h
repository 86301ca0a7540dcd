#pragma once
#include <cstdint>

#include "presentation/TweenData.h"

namespace Qorra::Animations {

/// A position shake: shakes per second and how far each new direction may turn, degrees.
struct ShakeData : TweenData {
  std::int32_t vibrato = 0;
  float randomness = 0.0f;

  static void Reflect(Pelorin::TypeBuilder<ShakeData>& t) {
    t.Base<TweenData>();
    t.Field("vibrato", &ShakeData::vibrato);
    t.Field("randomness", &ShakeData::randomness);
  }
};

}  // namespace Qorra::Animations

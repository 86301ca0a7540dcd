#pragma once
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// One camera shake: the noise gains it starts with, how long it fades and when it starts.
class ShakeProfile {
 public:
  /// Noise frequency gain for the whole shake.
  float frequency = 1.0f;
  /// Noise amplitude gain at the start; it falls to 0 over `time`.
  float intensity = 1.0f;
  /// Seconds (scaled) the shake lasts.
  float time = 0.5f;
  /// Seconds (scaled) before it starts.
  float delay = 0.0f;

  static void Reflect(engine::TypeBuilder<ShakeProfile>& t) {
    PELORIN_FIELD(t, frequency);
    PELORIN_FIELD(t, intensity);
    PELORIN_FIELD(t, time);
    PELORIN_FIELD(t, delay);
  }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::ShakeProfile, "ShakeProfile");

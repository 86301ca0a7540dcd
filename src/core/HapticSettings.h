#pragma once
#include <cstdint>

#include "core/SingletonData.h"
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// The three haptic strengths. One asset, "HapticSettings".
class HapticSettings : public SingletonData<HapticSettings> {
 public:
  std::int32_t lightAmplitude = 0;   ///< 1..255, the platform's amplitude scale
  std::int32_t lightDuration = 0;    ///< milliseconds
  std::int32_t mediumAmplitude = 0;  ///< 1..255, the platform's amplitude scale
  std::int32_t mediumDuration = 0;   ///< milliseconds
  std::int32_t heavyAmplitude = 0;   ///< 1..255, the platform's amplitude scale
  std::int32_t heavyDuration = 0;    ///< milliseconds

  static void Reflect(engine::TypeBuilder<HapticSettings>& t) {
    PELORIN_FIELD(t, lightAmplitude);
    PELORIN_FIELD(t, lightDuration);
    PELORIN_FIELD(t, mediumAmplitude);
    PELORIN_FIELD(t, mediumDuration);
    PELORIN_FIELD(t, heavyAmplitude);
    PELORIN_FIELD(t, heavyDuration);
  }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::HapticSettings, "Qorra.Utilities.HapticSettings");

#pragma once
#include <cstdint>

#include "core/SingletonData.h"
#include "engine/assets/Reflection.h"

namespace Qorra::Utilities {

/// The three haptic strengths. One asset, "HapticSettings".
class HapticSettings : public SingletonData<HapticSettings> {
 public:
  std::int32_t lightAmplitude = 0;   ///< 1..255, the platform's amplitude scale
  std::int32_t lightDuration = 0;    ///< milliseconds
  std::int32_t mediumAmplitude = 0;  ///< 1..255, the platform's amplitude scale
  std::int32_t mediumDuration = 0;   ///< milliseconds
  std::int32_t heavyAmplitude = 0;   ///< 1..255, the platform's amplitude scale
  std::int32_t heavyDuration = 0;    ///< milliseconds

  static void Reflect(Pelorin::TypeBuilder<HapticSettings>& t) {
    t.Field("lightAmplitude", &HapticSettings::lightAmplitude);
    t.Field("lightDuration", &HapticSettings::lightDuration);
    t.Field("mediumAmplitude", &HapticSettings::mediumAmplitude);
    t.Field("mediumDuration", &HapticSettings::mediumDuration);
    t.Field("heavyAmplitude", &HapticSettings::heavyAmplitude);
    t.Field("heavyDuration", &HapticSettings::heavyDuration);
  }
};

}  // namespace Qorra::Utilities

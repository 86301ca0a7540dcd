#pragma once
#include <cstdint>

namespace pelorin::game {

/// One vibration of the phone at the strengths of the haptic settings (HapticSettings), through the
/// running engine's haptics. The vibration switch is not consulted here: callers that honour the
/// player's choice go through VibrationController. Without settings, engine or haptics nothing happens.
class QHaptic {
 public:
  /// `lightDuration` milliseconds at `lightAmplitude`.
  static void HapticLight();
  /// `mediumDuration` milliseconds at `mediumAmplitude`.
  static void HapticMedium();
  /// `heavyDuration` milliseconds at `heavyAmplitude`.
  static void HapticHard();
  /// One vibration of `d` milliseconds at amplitude `a` (1..255).
  static void Haptic(std::int32_t d, std::int32_t a);
};

}  // namespace pelorin::game

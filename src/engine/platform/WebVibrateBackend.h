#pragma once
#include "engine/haptics/HapticsBackend.h"

namespace pelorin::engine {

/// Vibration through the browser's navigator.vibrate, where the browser has it (Android's; iOS has none,
/// and then nothing vibrates). The browser takes only a length: amplitudes and the kinds map to lengths.
class WebVibrateBackend final : public HapticsBackend {
 public:
  bool IsSupported() override;
  void Play(HapticType type) override;
  void Vibrate(int milliseconds, int amplitude) override;

  /// How long each kind vibrates, milliseconds; 0 for None.
  static int MillisecondsFor(HapticType type);
};

}  // namespace pelorin::engine

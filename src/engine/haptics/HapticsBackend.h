#pragma once
#include "engine/haptics/HapticType.h"

namespace pelorin::engine {

/// A device that can vibrate: a phone's motor, a game controller's rumble, or a recorder for tests.
class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  /// Whether the device can vibrate at all right now.
  virtual bool IsSupported() = 0;
  /// One haptic of a kind; None does nothing.
  virtual void Play(HapticType type) = 0;
  /// One vibration of `milliseconds` (above 0) at `amplitude` (1..255).
  virtual void Vibrate(int milliseconds, int amplitude) = 0;
};

}  // namespace pelorin::engine

#pragma once
#include "engine/haptics/HapticsBackend.h"

struct _SDL_GameController;

namespace pelorin::engine {

/// Vibration through the rumble of the first attached game controller, for playing on a desktop.
/// Controllers are looked for on each request, so one plugged in mid-game is picked up.
class SdlRumbleBackend final : public HapticsBackend {
 public:
  SdlRumbleBackend();
  ~SdlRumbleBackend() override;
  SdlRumbleBackend(const SdlRumbleBackend&) = delete;
  SdlRumbleBackend& operator=(const SdlRumbleBackend&) = delete;

  bool IsSupported() override;
  void Play(HapticType type) override;
  void Vibrate(int milliseconds, int amplitude) override;

 private:
  /// The controller to rumble, opened on demand; nullptr when none can rumble.
  _SDL_GameController* Controller();
  void Rumble(float low, float high, int milliseconds);

  _SDL_GameController* _controller = nullptr;
  bool _initialised = false;
};

}  // namespace pelorin::engine

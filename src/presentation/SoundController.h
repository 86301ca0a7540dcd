#pragma once
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// The player's sound switch, beside the vibration switch: persisted in the preferences store under
/// "SoundEnabled" (1 on, 0 off; on when nothing is stored) and applied to the engine's mixer, which keeps
/// every source playing but silent while the switch is off. Each controller reads the stored choice at
/// its creation and applies it, so a run that starts in any scene with a controller honours it.
class SoundController : public SmartScript {
 public:
  static constexpr const char* kSoundEnabledKey = "SoundEnabled";

  static bool soundEnabled() { return _soundEnabled; }
  /// Flips the switch, stores it as 1 or 0 and applies it to the running engine's mixer.
  static void toggleSound();

  void OnCreate() override;

  static void Reflect(engine::TypeBuilder<SoundController>&) {}

 private:
  static void Apply(engine::Engine& engine);

  static inline bool _soundEnabled = true;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SoundController, "SoundController");

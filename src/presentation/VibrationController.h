#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/haptics/HapticType.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// The player's vibration switch and the one way play asks for a haptic. The switch lives in static
/// state for the whole run and is persisted in the preferences store under "VibrationsEnabled" (1 on,
/// 0 off); each controller reloads it at its creation. Before any controller exists both flags are true.
class VibrationController : public SmartScript {
 public:
  static constexpr const char* kVibrationsEnabledKey = "VibrationsEnabled";

  /// The last created controller, or none.
  static VibrationController* instance() { return _instance.Get(); }
  static bool vibrationsEnabled() { return _vibrationsEnabled; }
  static bool supportsVibrations() { return _supportsVibrations; }

  /// Flips the switch and stores it as 1 or 0.
  static void toggleVibrations();

  /// Plays one haptic of that type, only when the device supports haptics and the switch is on.
  void playVibration(engine::HapticType type);

  /// Becomes the instance; reads the device's support and the stored switch (by default on where
  /// haptics are supported, off where they are not).
  void OnCreate() override;

  static void Reflect(engine::TypeBuilder<VibrationController>&) {}

 private:
  static inline engine::Ref<VibrationController> _instance;
  static inline bool _vibrationsEnabled = true;
  static inline bool _supportsVibrations = true;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::VibrationController, "VibrationController");

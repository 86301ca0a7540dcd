/*
 * Keeps the vibration switch in static state, loaded when a controller is created and written back
 * on each toggle. Playing needs a controller instance, toggling does not.
 */
#include "presentation/VibrationController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/haptics/Haptics.h"
#include "engine/store/Stores.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::VibrationController);

namespace pelorin::game {

void VibrationController::OnCreate() {
  _instance = engine::Ref<VibrationController>(this);
  engine::Haptics* haptics = engine::Haptics::Of(GetEngine());
  _supportsVibrations = haptics && haptics->IsSupported();
  engine::Preferences& preferences = engine::Stores::Of(GetEngine()).GetPreferences();
  // Only a stored 1 reads as on; any other number is off.
  _vibrationsEnabled = preferences.GetInt(kVibrationsEnabledKey, _supportsVibrations ? 1 : 0) == 1;
}

void VibrationController::toggleVibrations() {
  _vibrationsEnabled = !_vibrationsEnabled;
  engine::Engine* engine = engine::Engine::Current();
  // The flag has already flipped, so without an engine the change holds in memory but is not
  // stored.
  if (!engine) return;
  engine::Stores::Of(*engine).GetPreferences().SetInt(kVibrationsEnabledKey, _vibrationsEnabled ? 1 : 0);
}

void VibrationController::playVibration(engine::HapticType type) {
  if (!_supportsVibrations || !_vibrationsEnabled) return;
  if (engine::Haptics* haptics = engine::Haptics::Of(GetEngine())) haptics->Play(type);
}

}  // namespace pelorin::game

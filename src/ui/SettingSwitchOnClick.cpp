/*
 * Flips one of two player settings through its controller's static functions and redraws the label
 * from the controller's state, keeping no copy here.
 */
#include "ui/SettingSwitchOnClick.h"

#include "engine/assets/ComponentRegistry.h"
#include "presentation/SoundController.h"
#include "presentation/VibrationController.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::SettingSwitchOnClick);

namespace pelorin::game {

void SettingSwitchOnClick::OnStart() { Show(); }

bool SettingSwitchOnClick::IsOn() const {
  // Any value but Sound counts as Vibration, as in OnClick.
  return _setting == SettingSwitch::Sound ? SoundController::soundEnabled() : VibrationController::vibrationsEnabled();
}

void SettingSwitchOnClick::OnClick() {
  if (_setting == SettingSwitch::Sound) {
    SoundController::toggleSound();
  } else {
    VibrationController::toggleVibrations();
    // Tested after the toggle, so switching off stays still; without an instance the setting has
    // flipped anyway.
    if (VibrationController* vibrations = VibrationController::instance();
        vibrations && VibrationController::vibrationsEnabled())
      vibrations->playVibration(engine::HapticType::Selection);
  }
  Show();
}

void SettingSwitchOnClick::Show() {
  if (engine::Text* label = _label.Get()) label->SetText(IsOn() ? _onText : _offText);
}

}  // namespace pelorin::game

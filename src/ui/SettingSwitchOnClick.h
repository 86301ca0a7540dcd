#pragma once
#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/ButtonListener.h"
#include "ui/SettingSwitch.h"

namespace pelorin::game {

/// A settings button: each click flips the player's sound or vibration switch (SoundController,
/// VibrationController, both persisted) and `_label` shows the switch as it now stands, from the first
/// frame on. Switching vibrations on buzzes once, so the player feels what was chosen.
class SettingSwitchOnClick : public ButtonListener {
 public:
  void OnStart() override;
  /// Whether the switch this button flips is on.
  bool IsOn() const;

  static void Reflect(engine::TypeBuilder<SettingSwitchOnClick>& t) {
    t.Base<ButtonListener>();
    PELORIN_FIELD(t, _setting);
    PELORIN_FIELD(t, _label);
    PELORIN_FIELD(t, _onText);
    PELORIN_FIELD(t, _offText);
  }

  SettingSwitch _setting = SettingSwitch::Sound;
  engine::Ref<engine::Text> _label;
  std::string _onText = "ON";
  std::string _offText = "OFF";

 protected:
  void OnClick() override;

 private:
  void Show();
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SettingSwitchOnClick, "Qorra.UI.SettingSwitchOnClick");

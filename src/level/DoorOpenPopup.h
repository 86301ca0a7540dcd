#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "level/KillTaskDoor.h"

namespace pelorin::game {

/// Flashes a message when a door opens: 0.7 s (real time) after Opened its text label shows (alpha 1), its
/// transform gets the interface punch, and half a second later its graphic fades out over 0.7 s. Without a
/// door of its own it listens to the scene's.
class DoorOpenPopup : public SmartScript {
 public:
  static constexpr const char* kNoDoor = "DoorOpenPopup: no door for ";
  /// Real seconds from Opened to the flash.
  static constexpr float kShowDelay = 0.7f;
  /// Real seconds from the flash to the start of the fade.
  static constexpr float kFadeDelay = 0.5f;
  /// Real seconds the fade takes.
  static constexpr float kFadeDuration = 0.7f;

  /// Finds the door when none is set and listens to it.
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<DoorOpenPopup>& t) { PELORIN_FIELD(t, _door); }

  /// The door heard; the scene's when left empty.
  engine::Ref<KillTaskDoor> _door;

 private:
  void OnOpened();
  void Show();
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::DoorOpenPopup, "Qorra.DoorOpenPopup");

#pragma once
#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// The overlay shown before play: the first frame in which any key or the primary pointer is held
/// confirms it.
class Tutorial : public GameStateMachineUser {
 public:
  /// Starts play (a new RunningState) and destroys the overlay's entity; once the level is won or lost
  /// it only destroys the overlay.
  void Confirm();

  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<Tutorial>&) {}
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Tutorial, "Qorra.UI.Tutorial");

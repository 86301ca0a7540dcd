#pragma once
#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"

namespace pelorin::game {

/// Fades every mesh of its entity and of its children to `_color` when the level is lost: the agent's
/// body greys as a killed enemy's does, so a defeat reads at a glance before the lose window opens.
/// Each mesh gets a material of its own for the fade.
class DeathFade : public GameStateMachineUser {
 public:
  void OnGameLose() override;

  static void Reflect(engine::TypeBuilder<DeathFade>& t) {
    PELORIN_FIELD(t, _color);
    PELORIN_FIELD(t, _delay);
    PELORIN_FIELD(t, _duration);
  }

  /// The colour the meshes end in, 0..1 per channel (alpha too).
  engine::Color _color{0.55f, 0.55f, 0.58f, 1.0f};
  /// Seconds of scaled time from the loss to the start of the fade.
  float _delay = 0.0f;
  /// Seconds of scaled time the fade takes.
  float _duration = 0.4f;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::DeathFade, "DeathFade");

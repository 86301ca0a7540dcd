#pragma once
#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// Moves on by itself after a win: `_delay` seconds of real time later it loads the level's next level.
/// For levels without a finish window (the headless flow demo, test levels); a level with the window
/// leaves this out and lets the claim or the next-level button decide.
class AdvanceOnWin : public GameStateMachineUser {
 public:
  void OnGameWin() override;

  static void Reflect(engine::TypeBuilder<AdvanceOnWin>& t) { PELORIN_FIELD(t, _delay); }

  /// Seconds of real time between the win and the load.
  float _delay = 1.0f;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::AdvanceOnWin, "Qorra.Gameplay.AdvanceOnWin");

#pragma once
#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"

namespace Qorra::Gameplay {

/// Moves on by itself after a win: `_delay` seconds of real time later it loads the level's next level.
/// For levels without a finish window (the headless flow demo, test levels); a level with the window
/// leaves this out and lets the claim or the next-level button decide.
class AdvanceOnWin : public Core::GameStateMachineUser {
 public:
  void OnGameWin() override;

  static void Reflect(Pelorin::TypeBuilder<AdvanceOnWin>& t) { t.Field("_delay", &AdvanceOnWin::_delay); }

  /// Seconds of real time between the win and the load.
  float _delay = 1.0f;
};

}  // namespace Qorra::Gameplay

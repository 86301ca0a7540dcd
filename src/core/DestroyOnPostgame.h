#pragma once
#include "core/GameStateMachineUser.h"

namespace Qorra {

/// Destroys its own entity `_delay` seconds of game time after a win or a loss.
class DestroyOnPostgame : public Core::GameStateMachineUser {
 public:
  void OnGameWin() override { DestroySelf(); }
  void OnGameLose() override { DestroySelf(); }

  /// Seconds of scaled game time. Set in the scene.
  float _delay = 0.0f;

 private:
  void DestroySelf() { GetEngine().Destroy(GetEntity(), _delay); }
};

}  // namespace Qorra

#pragma once
#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"

namespace Qorra {

/// Destroys its own entity `_delay` seconds of game time after a win or a loss.
class DestroyOnPostgame : public Core::GameStateMachineUser {
 public:
  void OnGameWin() override { DestroySelf(); }
  void OnGameLose() override { DestroySelf(); }

  static void Reflect(Pelorin::TypeBuilder<DestroyOnPostgame>& t) { t.Field("_delay", &DestroyOnPostgame::_delay); }

  /// Seconds of scaled game time. Set in the scene.
  float _delay = 0.0f;

 private:
  void DestroySelf() { GetEngine().Destroy(GetEntity(), _delay); }
};

}  // namespace Qorra

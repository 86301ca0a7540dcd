#pragma once
#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// Destroys its own entity `_delay` seconds of game time after a win or a loss.
class DestroyOnPostgame : public GameStateMachineUser {
 public:
  void OnGameWin() override { DestroySelf(); }
  void OnGameLose() override { DestroySelf(); }

  static void Reflect(engine::TypeBuilder<DestroyOnPostgame>& t) { PELORIN_FIELD(t, _delay); }

  /// Seconds of scaled game time. Set in the scene.
  float _delay = 0.0f;

 private:
  void DestroySelf() { GetEngine().Destroy(GetEntity(), _delay); }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::DestroyOnPostgame, "Qorra.DestroyOnPostgame");

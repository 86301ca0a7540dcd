#pragma once
#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "presentation/JumpAnimation.h"

namespace pelorin::game {

/// A small celebratory prop. When it appears it jumps to a random point near where it stands, sends a
/// flying coin to the money counter and plays its animations; a cube that appears on the player is
/// removed. When the level is won it bursts: its burst effect replays and the cube disappears.
class Cube : public GameStateMachineUser {
 public:
  /// The appearance: jump, flying coin, animations, and the removal of a cube on the player.
  void OnStart() override;
  /// The burst: `_dust` restarts where the cube stands, the cube switches off, and HookProp is pushed.
  void OnGameWin() override;

  static void Reflect(engine::TypeBuilder<Cube>& t) {
    PELORIN_FIELD(t, _jump);
    PELORIN_FIELD(t, _dust);
  }

  /// The hop out, played towards a random point within 3 units on each axis.
  engine::Ref<JumpAnimation> _jump;
  /// The burst effect, restarted on a win.
  engine::Ref<engine::Entity> _dust;

 private:
  void SendFlyingCoin(const engine::Vector3& worldPosition);
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Cube, "Qorra.Cube");
